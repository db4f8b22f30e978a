// The control-chart constants of one subgroup size.
#pragma once

namespace spc {

// All 0 for a subgroup size that the database has no constants for.
struct StatsConstantsRow {
  int SampleSize = 0;
  double A2 = 0;        // X-bar limits from R-bar.
  double D3 = 0;        // Lower range and moving-range limit.
  double D4 = 0;        // Upper range and moving-range limit.
  double D2 = 0;        // Sigma as R-bar / d2.
  double B3 = 0;        // Lower S limit.
  double B4 = 0;        // Upper S limit.
  double E2 = 0;        // Individuals limits from the mean moving range.
  double A3 = 0;        // X-bar limits from S-bar.
  double A2Median = 0;  // Median limits from R-bar.
};

}  // namespace spc
