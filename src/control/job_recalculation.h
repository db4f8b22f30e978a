// A job parameter's figures worked out again from the database once readings or samples of it are
// gone: counts, limits, centre line, spread and indices, and the indices written back.
#pragma once

#include <optional>

#include "shared/chart_code.h"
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

// The working values into the record, with the indices over its last samples (for the engine
// where the parameter's limits go by months, over the months since its latest revision), then the
// indices to the live job parameter and, unless its revision is closed, the last sample's colour
// (and its indices over the last samples when the deletion lay at or before it). With a `header`
// the job parameter must also have its part, process, work order and batch.
void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample, WriteBack by = WriteBack::kControl,
                        const JobHeader* header = nullptr);

// The limits, specification and inspection of the parameter as its live job parameter stores them,
// over those of `work`; nothing changes without a row. A homogenisation started from the chart
// judges the colour against them, and the engine keeps them.
void ReloadStoredLimits(ParameterInWork& work);

}  // namespace spc
