#include "recalculation/moving_range_update.h"

#include <cmath>

#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "model/readings_loader.h"

namespace spc {
namespace {

enum class LimitAction { kKeep, kStored, kWindow };

struct ReadingRun {
  size_t first = 0;
  size_t count = 0;
};

// Which action the recalculation setting takes with k complete samples and c readings of an
// unfinished one, and over which readings.
struct Choice {
  LimitAction action = LimitAction::kKeep;
  ReadingRun run;
};

Choice Choose(const ParameterRecord& parameter, size_t n) {
  const size_t size = parameter.SampleSize;
  const size_t k = n / size;
  const size_t c = n % size;
  const int block = parameter.RecalcLimitAfterSamples;
  if (block < 0) return {};
  const size_t window = static_cast<size_t>(block) * size;
  if (parameter.RepetativeReCalc == u"Y") {
    // Without a block there is no boundary to recalculate at.
    if (block == 0 || c != 0) return {};
    if (k % block == 0) return {LimitAction::kWindow, {n - window, window}};
    return k < static_cast<size_t>(block) ? Choice{LimitAction::kStored, {}} : Choice{};
  }
  if (parameter.RepetativeReCalc == u"N") {
    if (block == 0 || k < static_cast<size_t>(block)) return {LimitAction::kStored, {}};
    if (c == 0 && k % block == 0) return {LimitAction::kWindow, {0, window}};
  }
  return {};
}

// Divides by the readings, not by their differences: stored limits were computed this way.
void LimitsOver(ParameterRecord& parameter, const ChartConstants& constants, ReadingRun run) {
  double readings = 0;
  double ranges = 0;
  int count = 0;
  for (size_t i = run.first; i < run.first + run.count; ++i) {
    if (!parameter.Readings[i]) continue;
    readings += *parameter.Readings[i];
    ranges += parameter.MovingRanges[i];
    ++count;
  }
  if (count == 0) return;
  const int decimals = parameter.PrecisionInd + 1;
  const double mr_bar = RoundTo(ranges / count, decimals);
  const double mean = RoundTo(readings / count, decimals);
  const MovingRangeLimits limits = MovingRangeLimitsOf(mean, mr_bar, constants);
  parameter.UCLx = RoundTo(limits.individuals.upper, decimals);
  parameter.LCLx = RoundTo(limits.individuals.lower, decimals);
  parameter.UCLmr = RoundTo(limits.moving_range.upper, decimals);
  parameter.LCLmr = RoundTo(limits.moving_range.lower, decimals);
}

}  // namespace

void UpdateValuesForXMR(ParameterRecord& parameter, const ChartConstants& constants) {
  const size_t n = parameter.Readings.size();
  parameter.MovingRanges.resize(n, 0.0);
  if (n == 0) return;
  // The last reading pairs with the one before it that has a value.
  const std::optional<double>& last = parameter.Readings[n - 1];
  const std::optional<double> before = ReadingBefore(parameter, n - 1);
  parameter.MovingRanges[n - 1] = last && before ? std::abs(*before - *last) : 0.0;
  // Without a sample size there are no samples to take the limits over.
  if (parameter.SampleSize <= 0) return;

  const Choice choice = Choose(parameter, n);
  if (choice.action == LimitAction::kStored) {
    parameter.UCLx = parameter.UCLXBar;
    parameter.LCLx = parameter.LCLXBar;
    parameter.UCLmr = parameter.UCLr;
    parameter.LCLmr = parameter.LCLr;
  } else if (choice.action == LimitAction::kWindow) {
    LimitsOver(parameter, constants, choice.run);
  }
}

}  // namespace spc
