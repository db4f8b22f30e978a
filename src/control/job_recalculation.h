// A job parameter's figures worked out again from the database once readings or samples of it are
// gone: counts, limits, centre line, spread and indices, and the indices written back.
#pragma once

#include <optional>

#include "shared/chart_code.h"
#include "limits/last_sample_capability.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"
#include "entry/recalculation.h"

namespace spc {

struct SampleNumbers {
  int counted = 0;        // Samples that are not homogenised.
  int last_complete = 0;  // A sample with readings but no row yet is not complete.
  int homogenised = 0;
};

SampleNumbers CountSamples(const ParameterKey& key);

// The parameter of `job` read from the live tables again. Throws when it is no longer there.
ParameterRecord LoadParameterAgain(const JobRecord& job, const QString& code);

// From `parameter` as it was loaded again after the change. The limits start over while no sample
// that counts is complete; the pre-control chart keeps its indices. With `first_samples` the limits
// are fixed on the first samples that count (see ControlLimitsFromFirstSamples), as after
// homogenising or in the engine's job update; otherwise as after a deletion.
ParameterInWork UpdateJob(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart,
                          bool history, std::optional<LimitsCaller> first_samples = std::nullopt);

// Who writes a recalculation back: the engine keeps the colour on the job parameter as well, and
// its audit row of the sample's update carries the flag "D".
enum class WriteBack { kControl, kEngine };

// What the write-back of a job parameter's indices works from.
struct IndexWriteBack {
  ParameterKey key;  // Of the live tables.
  ChartCode chart = ChartCode::kXBarR;
  WriteBack by = WriteBack::kControl;
  CapabilityIndices current;
  // The window of the last samples.
  int sample_count = 0;
  int last_samples = 0;
  Tolerance tolerance;
  int precision = 0;
  int sample_size = 0;
  // The engine's window of the months since the latest revision, where its limits go by months.
  int month_ctrl_limits = 0;
  Sides month_sides = Sides::kUnknown;
  int month_precision = 0;
  // What judges the colour.
  double lcl_xbar = 0;
  double ucl_xbar = 0;
  bool full_inspection = false;
  // The sample being deleted, 0 for none: its last sample keeps its indices when it lies beyond.
  int deleted_sample = 0;
  // When set, the job parameter must also have this part, process, work order and batch.
  const JobHeader* header = nullptr;
};

// Works out the indices over the last samples into `last`, which keeps them as they stand for the
// charts that have no window of them, then writes the current ones and those to the live job
// parameter and, unless its revision is closed, those and the colour to its last sample.
// `constants` are replaced by those of the sample size.
void WriteIndicesBack(const IndexWriteBack& write, ChartConstants& constants,
                      CapabilityIndices& last);

// The working values into the record, and its indices written back as after a deletion.
void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample);

}  // namespace spc
