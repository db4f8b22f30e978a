// Sums over a run of written samples.
#pragma once

#include <span>

#include "statistics/control_limits.h"
#include "model/sample_detail_record.h"

namespace spc {

SampleSums SumsOf(std::span<const SampleDetailRecord> samples);

}  // namespace spc
