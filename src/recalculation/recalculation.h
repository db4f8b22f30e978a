// The starting limits of the parameter in work, and its figures into its record.
#pragma once

#include "model/parameter_in_work.h"
#include "model/parameter_record.h"

namespace spc {

// The limits to start from while too few samples count: the specified ones for "S", from the
// tolerance for "C" (all of it with "S", 75 % with "C") about the nominal value, or about the
// middle of the tolerance without one; nothing for any other indicator. Nothing from a tolerance
// that lacks a limit either: the user is told once the work is stored.
void SetStartingLimits(ParameterInWork& work);

// The sums, count, limits and indices of the working values, into the parameter's record.
void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record);

}  // namespace spc
