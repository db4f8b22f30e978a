// Brings the last loaded reading of a parameter up to date with the database.
#pragma once

#include "shared/job_tables.h"
#include "model/parameter_record.h"

namespace spc {

// Writes each stored reading of sample `sample_no`, in turn, into the last reading slot, so that
// it ends with the row the database returns last. A sample without readings changes nothing.
// Throws when the parameter has no loaded reading, or a row has no value, date or time.
void UpdateXChartReading(ParameterRecord& parameter, const ParameterKey& key, int sample_no);

}  // namespace spc
