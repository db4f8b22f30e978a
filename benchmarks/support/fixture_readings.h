// The readings that every benchmark's jobs are made of.
#pragma once

#include <vector>

#include "shared/sql.h"

namespace spc {

// `count` readings that wander between 9.5 and 10.5, the same in every run.
std::vector<double> WanderingReadings(int count);

// Job `job`, parameter "P", sampled in fives, holding `readings` wandering readings; `columns` set
// more of the parameter's columns.
void AddWanderingJob(int job, int readings, const Columns& columns = {});

}  // namespace spc
