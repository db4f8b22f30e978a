/*
 * Finds the largest bar value and samples the normal curve across the tolerance range in 40 equal
 * steps.
 */
#include "engine/histogram_curve.h"

#include "platform/error.h"
#include "platform/number_text.h"
#include "statistics/normal_density.h"

namespace spc {

float MaxOfArray(std::span<const float> values) {
  if (values.empty()) throw Error(ErrorNumber::kOutOfRange);
  float largest = values.front();
  // The bound leaves out the spare slot: {3, 8, 9} gives 8, and a lone value gives itself.
  for (std::size_t i = 1; i + 1 < values.size(); ++i) largest = std::max(largest, values[i]);
  return largest;
}

void CalculateNormalCurve(const ChartLimits& limits, HistogramValues& histogram) {
  constexpr int kSteps = 40;
  histogram.NormalCurve.resize(kSteps + 1);
  histogram.IncrementValue = GeneralText((histogram.UpperTol - histogram.LowerTol) / kSteps);
  // An unreadable text gives a step of 0, which computes every point at LowerTol.
  const double step = ParseNumber(histogram.IncrementValue).value_or(0);
  double x = histogram.LowerTol;
  for (float& point : histogram.NormalCurve) {
    point = static_cast<float>(NormalCurvePoint(limits.Mean, limits.StdDev, x));
    x += step;
  }
}

}  // namespace spc
