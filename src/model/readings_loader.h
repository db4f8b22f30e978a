// The readings of each loaded parameter, and the limits of its individuals and moving-range
// charts.
#pragma once

#include <optional>
#include <vector>

#include "statistics/chart_constants.h"
#include "model/job_record.h"
#include "model/stored_reading.h"

namespace spc {

// Reads the readings that count, in the order of sample and serial number, with their moving
// ranges and sums, and sets the individuals and moving-range limits by the recalculation setting.
// Returns every reading of the first job's first parameter, homogenised ones too, in that order;
// none is yet told whether its sample is kept.
std::vector<StoredReading> GetReadings(std::vector<JobRecord>& jobs, bool history);

// The last reading with a value before `position`, with which the reading there makes its moving
// range; none when there is none.
std::optional<double> ReadingBefore(const ParameterRecord& parameter, size_t position);

// The individuals and moving-range limits of a parameter whose readings are loaded, from the
// window of readings that its recalculation setting names, or its stored limits.
void UpdateIndividualsLimits(ParameterRecord& parameter, const ChartConstants& constants);

}  // namespace spc
