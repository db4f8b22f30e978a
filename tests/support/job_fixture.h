// Puts a job parameter and its readings into the test's database.
//
//   JobFixture().Parameter({{"LSLValue", 9}}).Sample({9.9, 10.0, 10.1}).OpenSample({10.3});
#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

#include "shared/job_tables.h"

namespace spc {

// A reading row of sample `sample_no` of parameter P of job 1 as another station or system stores
// it: its value alone, without mode, date or batch.
void InsertForeignReading(int sample_no, int serial_no, const SqlValue& reading);

class JobFixture {
 public:
  // Creates the parameter with its plan row, and the job and masters unless they exist: work order
  // "WO<job>" of 1 March 2026, batch "B1", part "PART1", process "TURN", machine "M1" in "CELL1",
  // instrument "GAUGE1", unit "MM". The parameter is sampled in threes with precision 2, has the
  // two-sided specification 6 to 16, no control limits yet, and the chart option "1111".
  explicit JobFixture(ParameterKey key = {1, "P"});

  // Each sets columns of the row. PrecisionInd and OneSidedInd of the parameter go to the plan too.
  JobFixture& Job(const Columns& columns);
  JobFixture& Parameter(const Columns& columns);
  JobFixture& Plan(const Columns& columns);

  // When the next sample is taken. The first is at 08:00 on 2 March 2026, the others a minute
  // apart.
  JobFixture& At(const QDateTime& time);
  // The next sample: its readings, and its row with their mean, range and standard deviation.
  JobFixture& Sample(const std::vector<double>& readings);
  // The readings of an unfinished last sample, which has no row.
  JobFixture& OpenSample(const std::vector<double>& readings);
  // As many samples of the parameter's size as the readings fill; the rest are an open sample.
  JobFixture& Readings(const std::vector<double>& readings);
  JobFixture& Homogenise(int sample_no);
  // The capability case worked by hand: specification 9 to 11, X-bar limits 9.793 and 10.407,
  // range limits 0 and 0.772, indices by R-bar / d2 over the last 25 samples, and samples 1 (9.9,
  // 10.0, 10.1) and 2 (10.0, 10.2, 10.4).
  JobFixture& TwoSampleCapabilityCase();

  const ParameterKey& key() const { return key_; }
  const JobHeader& header() const { return header_; }

 private:
  Columns PlanKey() const;
  Columns HeaderColumns() const;
  Columns SampleColumns() const;

  ParameterKey key_;
  JobHeader header_;
  int sample_no_ = 1;
  QDateTime time_{QDate(2026, 3, 2), QTime(8, 0)};
};

// A trend raised on a sample of `job`, with the samples of its run ("1,2,") and the action
// entered for it, in the table of the job's kind.
void RaiseTrend(const JobFixture& job, int sample_no, int trend, std::optional<QString> run,
                std::optional<QString> action = std::nullopt);

}  // namespace spc
