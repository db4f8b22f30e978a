// How many classes a histogram of a number of readings has.
#pragma once

#include <cstdint>

namespace spc {

// 7 classes below 50 readings, 10 below 100, 12 below 250 and 20 from 250 on.
int ClassCountFor(std::int64_t readings);

}  // namespace spc
