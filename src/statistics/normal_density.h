// The density of the normal distribution, as the histogram overlays it.
#pragma once

namespace spc {

// Takes 6.284 for two pi, as the curves on every printed histogram so far were drawn with it: at
// the mean with sigma 1 this gives 0.398916 against the exact 0.398942. Throws for a sigma of 0.
double NormalCurvePoint(double mean, double sigma, double x);

}  // namespace spc
