// The settings, limits, stored indices and sums of each loaded parameter, and the chart it shows.
#pragma once

#include <QString>

#include <vector>

#include "model/job_record.h"

namespace spc {

// Refills every parameter of every job. During a deletion, `code` names the parameter that
// changed: for a job without a single instrument the parameters after it keep their values. A
// parameter without its plan or unit row ends the refill with an error that names the row it
// lacks: the parameters before it are refilled, it and those after it keep their values.
void UpdateParameterDetails(std::vector<JobRecord>& jobs, const QString& code,
                            bool deletion_in_progress, bool history);

// Whether the parameter's rows hold the settings and control limits that `parameter` was loaded
// with: another station or the host may have changed them since. False without the rows.
bool SettingsAsLoaded(const ParameterKey& key, const ParameterRecord& parameter);

// The chart that a parameter shows: the pre-control chart when its chart option asks for it, and
// otherwise the chart chosen before, or the user's default for its kind of inspection.
ChartCode ChartChoice(const ParameterRecord& parameter);

}  // namespace spc
