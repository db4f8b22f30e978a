// How the control hands its newest sample to the trend analyser and deals with what was raised:
// an unmanned station gets the corrective actions completed and a status signal, a manned one the
// messages.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "shared/chart_code.h"
#include "shared/job_tables.h"
#include "trends/cls_trend_analysis.h"

namespace spc {

// The control's sample in hand and the settings of its parameter.
struct TrendSample {
  TrendJob job;
  ChartCode chart = ChartCode::kNone;
  int SampleNo = 0;
  bool manned = false;
  double LSL = 0;
  double USL = 0;
  double Mean = 0;
  double Range = 0;
  double XDoubleBar = 0;
  double RBar = 0;
  int SampleCount = 0;
  double UCLx = 0;
  double LCLx = 0;
  double UCLr = 0;
  double LCLr = 0;
  int RecalcLimitAfterSamples = 0;
  QString CentPercentInspInd;
  double LastPpk = 0;
  double LastCpk = 0;
  QDate SampleDate;  // Given to the analyser only for the customer variant that stores them.
  QTime SampleTime;
  int Precision = 0;
  QString Instrument;  // Named in the status signal.
};

// An analyser, with the parameter of its last hand-off.
struct TrendAnalyserSlot {
  std::unique_ptr<ClsTrendAnalysis> analyser;
  std::optional<ParameterKey> last_parameter;
};
using TrendAnalysers = std::array<TrendAnalyserSlot, 2>;

// Element 0 a new analyser, element 1 empty: each loaded job starts its runs afresh.
void CreateTrendAnalysers(TrendAnalysers& analysers);

// Tells an unmanned station's device "OK" or "ERR".
using OperatorSignal = std::function<void(const QString& instrument, const QString& status)>;

// Judges the sample with analyser `index`. Its settings are loaded first at its first hand-off
// and whenever the job or the parameter changes, so that no run carries over to another
// parameter. A percentage chart completes nothing and signals nothing.
void CallTrendClass(TrendAnalysers& analysers, int index, const TrendSample& sample,
                    const OperatorSignal& signal);

}  // namespace spc
