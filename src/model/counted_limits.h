// Which samples that count fix a parameter's control limits, and the limits over them: one rule
// for every road that sets them, the load's X-bar/S chart among them.
#pragma once

#include <vector>

#include "statistics/sample_window.h"
#include "model/counted_samples.h"
#include "model/parameter_in_work.h"

namespace spc {

// How the limits follow from the samples that count.
enum class LimitRule {
  kKeep,    // No block length, the user's stored limits rule, or too few samples for a block
            // under indicators that name no starting limits: the limits stand.
  kStart,   // Fewer samples count than a block: the starting limits.
  kWindow,  // Over the samples at `positions` among those that count, in sample order.
};

struct LimitSamples {
  LimitRule rule = LimitRule::kKeep;
  PositionRange positions;
};

// Fixed once on the first block, or with "Y" over every complete block from the first, or with the
// host's CalCtrlLimit over the last complete block alone. The user's stored limits setting rules
// all but the host's window.
LimitSamples LimitSamplesOf(const ParameterInWork& work);

// Every limit of `work`, worked out over the samples of `window` among `samples` from the exact
// figures of their readings, and rounded to the work's decimals; under full inspection about the
// mean of the window's readings. Samples of one reading take the limits of individuals.
void WorkOutLimitsOver(ParameterInWork& work, const SampleWindow& window,
                       const std::vector<CountedSample>& samples);

}  // namespace spc
