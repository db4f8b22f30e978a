// A running sum that carries the low-order digits each addition drops, so that the sum of many
// readings of like size is as exact as a double can hold it.
#pragma once

#include <cmath>

namespace spc {

class CompensatedSum {
 public:
  void Add(double value) {
    const double total = sum_ + value;
    lost_ += std::abs(sum_) >= std::abs(value) ? (sum_ - total) + value : (value - total) + sum_;
    sum_ = total;
  }

  double Total() const { return sum_ + lost_; }

 private:
  double sum_ = 0;
  double lost_ = 0;
};

}  // namespace spc
