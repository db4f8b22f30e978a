// The shape of a distribution of readings: skewness, excess kurtosis and the share of the
// readings in each one-sigma band about the mean.
#pragma once

#include <span>

namespace spc {

// z = (reading - centre) / sigma to the power; 0 when sigma is 0.
double StandardisedPower(double reading, double centre, double sigma, int power);

// Each term is StandardisedPower of a reading. Both are rounded to `decimals`,
// and are 0 when there are too few readings for a divisor, or none.
double SampleSkewness(std::span<const double> readings, double centre, double sigma, int decimals);
// With sigma 0 only the count term is left: -3 (n - 1)^2 / ((n - 2)(n - 3)).
double SampleExcessKurtosis(std::span<const double> readings, double centre, double sigma,
                            int decimals);

// Percent of the readings in each band, rounded to `decimals`: plus1 holds mean < x <= mean + s,
// plus2 mean + s < x <= mean + 2s, and the minus bands the mirror, closed away from the mean. A
// reading equal to the mean lies in no band. All 0 for no readings.
struct SigmaBands {
  double plus1 = 0;
  double plus2 = 0;
  double plus3 = 0;
  double minus1 = 0;
  double minus2 = 0;
  double minus3 = 0;
};
SigmaBands SigmaBandsOf(std::span<const double> readings, double mean, double sigma, int decimals);

}  // namespace spc
