// A sample that its last reading has completed: its statistics and its row, and every figure of its
// parameter worked out again from the rows that count and stored with it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"
#include "recalculation/index_write_back.h"

namespace spc {

struct CompletedSampleRow {
  int sample_no = 0;
  double mean = 0;
  double range = 0;
  double std_deviation = 0;
};

// From the sample's readings in the database, which the caller's transaction has just completed:
// its statistics over its readings that are not NULL, rounded to `decimals`. Nothing when the
// sample has no readings.
std::optional<CompletedSampleRow> SampleOfReadings(const ParameterKey& key, int sample_no,
                                                   int decimals);

struct SampleRowOrigin {
  QDateTime at;            // When the sample was taken.
  bool automatic = false;  // From an instrument.
};

// The JobSample row.
void InsertSampleRow(const ParameterKey& key, const JobHeader& job, const CompletedSampleRow& row,
                     const SampleRowOrigin& origin);

// The figures of a completed sample's parameter as they are stored.
struct SampleFigures {
  ParameterInWork work;
  LastSamples last;
  // The loaded samples that count are those of the database: no other station or the engine has
  // homogenised or deleted one, left a reading out or changed a setting or a limit since the load.
  bool samples_current = true;
};

// In the caller's transaction, after the sample's row: every figure of `loaded` worked out from
// the rows that count (WorkOutFigures), and stored with the fault marks: of the sample `row` that
// was completed while the control limits stay, otherwise of every sample; without `row`, the
// last sample that counts is judged as the sample a save completes. The spread takes
// the loaded readings where `loaded_current` says that they are those the database holds, and
// otherwise reads them; a parameter whose settings or limits changed since the load is loaded
// again first. Throws, the caller's transaction going on, when a figure cannot be stored.
SampleFigures StoreFiguresOfSample(const JobRecord& job, const ParameterRecord& loaded,
                                   const std::optional<CompletedSampleRow>& row, ChartCode chart,
                                   bool loaded_current);

// After the commit: the sample, if any, and the stored figures into the record, with what follows
// from them.
void TakeSampleFigures(const SampleFigures& figures, ParameterRecord& parameter,
                       const std::optional<CompletedSampleRow>& row, const QDateTime& at);

}  // namespace spc
