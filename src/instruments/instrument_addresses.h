// The last reading numbers of the instruments that measure at several addresses.
#pragma once

#include <vector>

#include "model/job_record.h"
#include "entry/parameter_table.h"

namespace spc {

// Each row's parameter gets the last reading number that its instrument holds at its address, from
// LastReadingNo; an address without a row there gets one that starts at 0. A parameter without an
// instrument has no number.
void UpdateInstrumentAddress(const std::vector<JobRecord>& jobs, ParameterEntryTable& table);

}  // namespace spc
