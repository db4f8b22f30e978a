// Defects per million of a parameter, with the standard normal probabilities of the quality
// database's table.
#pragma once

#include <optional>

namespace spc {

// The parts per million beyond either limit of a normal process of `mean` and `sigma`; 0 for a
// sigma of 0. A limit that a one-sided tolerance lacks adds nothing. Reads the table once; a z
// that it lacks, or whose probability is empty, is computed. A failed read is reported and the
// tails are computed.
double DefectPerMillion(std::optional<float> usl, std::optional<float> lsl, double mean,
                        double sigma);

}  // namespace spc
