/*
 * Works out control limits and capability values from plain lists of readings, without a database.
 * FiguresOf averages the mean, range and deviation of each sample for the limits, then pools the
 * readings for one sigma behind the capability values. Rounding comes last, so no rounded value
 * enters a further step. At least one sample is needed, none of them with fewer than two readings.
 */
#include "control/counted_readings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace spc::hand {
namespace {

// The published factors for samples of three.
struct Factors {
  double a2, d3, d4, b3, b4;
};
constexpr Factors kThree{.a2 = 1.023, .d3 = 0, .d4 = 2.575, .b3 = 0, .b4 = 2.568};

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;  // Halves away from zero.
}

// Each sample weighs the same, whatever its size.
double MeanOf(const std::vector<Readings>& samples, double (*figure)(const Readings&)) {
  double sum = 0;
  for (const Readings& sample : samples) sum += figure(sample);
  return sum / static_cast<double>(samples.size());
}

}  // namespace

double Mean(const Readings& readings) {
  return std::accumulate(readings.begin(), readings.end(), 0.0) /
         static_cast<double>(readings.size());
}

double Range(const Readings& readings) {
  const auto [low, high] = std::ranges::minmax(readings);
  return high - low;
}

// For 9, 10 and 11 the squares sum to 2, and 2 over n - 1 = 2 gives 1.
double StandardDeviation(const Readings& readings) {
  const double mean = Mean(readings);
  double squares = 0;
  for (const double reading : readings) squares += (reading - mean) * (reading - mean);
  return std::sqrt(squares / static_cast<double>(readings.size() - 1));
}

StoredFigures FiguresOf(const CountedReadings& counted) {
  const double xbarbar = MeanOf(counted.samples, Mean);
  const double rbar = MeanOf(counted.samples, Range);
  const double sbar = MeanOf(counted.samples, StandardDeviation);
  // The open readings enter the pool only, never X-double-bar or the mean range.
  Readings spread = counted.open;
  for (const Readings& sample : counted.samples)
    spread.insert(spread.end(), sample.begin(), sample.end());
  const double sigma = StandardDeviation(spread);
  // Under full inspection every reading is a point of its own, and the readings centre Cpk; Ppk is
  // centred on the samples.
  const double centre = counted.full_inspection ? Mean(spread) : xbarbar;
  const double cp = (counted.usl - counted.lsl) / (6 * sigma);
  // The nearer limit decides: with limits 6 and 16, middle 10 and sigma 1 it is min(4, 6) / 3 =
  // 1.33.
  const auto k = [&](double middle) {
    return std::min(middle - counted.lsl, counted.usl - middle) / (3 * sigma);
  };
  const auto round = [&](double value) { return Rounded(value, counted.decimals); };
  return {.ucl_xbar = round(xbarbar + kThree.a2 * rbar),
          .lcl_xbar = round(xbarbar - kThree.a2 * rbar),
          .ucl_r = round(kThree.d4 * rbar),
          .lcl_r = round(kThree.d3 * rbar),
          .ucl_s = round(kThree.b4 * sbar),
          .lcl_s = round(kThree.b3 * sbar),
          .cp = round(cp),
          .cpk = round(k(centre)),
          .pp = round(cp),
          .ppk = round(k(xbarbar))};
}

}  // namespace spc::hand
