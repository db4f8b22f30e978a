// The control-chart constants of one subgroup size.
#pragma once

namespace spc {

// One row of the statistical constants table; all 0 where the size has no row.
struct ChartConstants {
  double a2 = 0;
  double d3 = 0;
  double d4 = 0;
  double d2 = 0;
  double a3 = 0;
  double b3 = 0;
  double b4 = 0;
  double e2 = 0;
  double a2_median = 0;
};

}  // namespace spc
