// A station that takes samples of one job parameter and hands each to the trend analyser.
#pragma once

#include <QStringList>

#include <utility>
#include <vector>

#include "trends/trend_hand_off.h"
#include "support/job_fixture.h"

namespace spc {

// The station's row of trend settings; the columns not given stay NULL.
void WriteTrendSettings(const Columns& columns);

// Gives a trend of the trend master its message and root cause.
void WriteTrendMaster(int trend, const QString& message, const QString& root_cause);

class TrendStation {
 public:
  // An unmanned station charting X-bar and range, with the specification 0 to 20, the mean limits
  // 7 to 13, the range limits 0 to 5 and two decimals.
  explicit TrendStation(ParameterKey key = {1, "P"});

  // Stores the next sample with this mean and range, and hands it to analyser 0.
  TrendStation& Take(double mean, double range = 1);
  TrendStation& Take(const std::vector<std::pair<double, double>>& samples);
  // Hands the last stored sample again.
  void HandOff();

  // The rows of the last sample: "trend|level|samples of the run".
  QStringList RaisedOnLastSample() const;

  JobFixture job;
  TrendSample sample;
  TrendAnalysers analysers;
  QStringList signals;
};

}  // namespace spc
