// The stored figures of a parameter worked out by hand from the readings that count: the complete
// samples that are not homogenised for the limits and the centres, and for the spread those and
// the readings of the open sample where the road counts them.
//
// A homogenised sample counts nowhere, also where a road's own rule would take its readings (the
// readings of full inspection). Cpk is centred on the mean of the readings under full inspection
// and on X-double-bar under sampling; Ppk always on X-double-bar.
#pragma once

#include <vector>

namespace spc::hand {

using Readings = std::vector<double>;

struct CountedReadings {
  std::vector<Readings> samples;  // Complete and not homogenised, in sample order.
  Readings open;
  bool full_inspection = false;
  double lsl = 0;
  double usl = 0;
  int decimals = 0;  // Those of the stored figures: the parameter's precision plus one.
};

struct StoredFigures {
  double ucl_xbar = 0;
  double lcl_xbar = 0;
  double ucl_r = 0;
  double lcl_r = 0;
  double ucl_s = 0;
  double lcl_s = 0;
  double cp = 0;
  double cpk = 0;
  double pp = 0;
  double ppk = 0;
};

double Mean(const Readings& readings);
double Range(const Readings& readings);
// With the divisor n - 1.
double StandardDeviation(const Readings& readings);

// Samples of three, the limits over every sample that counts, sigma the standard deviation of the
// readings.
StoredFigures FiguresOf(const CountedReadings& counted);

}  // namespace spc::hand
