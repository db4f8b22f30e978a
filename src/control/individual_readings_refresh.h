// Brings the last loaded reading of a parameter up to date with the database.
#pragma once

#include "shared/job_tables.h"
#include "model/parameter_record.h"

namespace spc {

// Writes the last stored reading with a value of sample `sample_no` into its own place among the
// loaded readings: the rows without a value after it keep their empty places. A sample without
// readings changes nothing. Throws when that reading's place is not loaded, or it has no date or
// time.
void UpdateXChartReading(ParameterRecord& parameter, const ParameterKey& key, int sample_no);

}  // namespace spc
