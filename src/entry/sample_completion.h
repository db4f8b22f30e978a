// A sample that its last reading has completed: its statistics, the parameter's running values,
// limits and indices, and its rows.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

struct CompletedSampleRow {
  int sample_no = 0;
  double mean = 0;
  double range = 0;
  double std_deviation = 0;
  QString setfault = "N";  // "Y": the mean lies beyond a specification or control limit.
};

// From the sample's readings in the database, which the caller's transaction has just completed,
// and the loaded readings of the other samples: the sample's statistics over its readings that are
// not NULL, rounded to the parameter's
// PrecisionInd, and the working values brought up to date with them (sums, count, averages, limits
// by the recalculation rule, indices unless `chart` is the pre-control chart). Nothing when the
// sample has no readings.
std::optional<CompletedSampleRow> UpdateSample(ParameterInWork& work,
                                               const ParameterRecord& parameter, int sample_no,
                                               ChartCode chart);

struct SampleRowOrigin {
  QDateTime at;            // When the sample was taken.
  bool automatic = false;  // From an instrument.
};

// The JobSample row.
void InsertSampleRow(const ParameterKey& key, const JobHeader& job, const CompletedSampleRow& row,
                     const SampleRowOrigin& origin);

// After the sample's row is committed: the sample in the record, the limits of a recalculation at
// this count (written to the job parameter and the sample's setfault), the record, the indices over
// the last samples and the status colour, and the job parameter's limits and indices.
void SaveSample(ParameterInWork& work, ParameterRecord& parameter, CompletedSampleRow row,
                const QDateTime& at, ChartCode chart);

}  // namespace spc
