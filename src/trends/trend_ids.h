// The numbered trend rules that corrective-action rows carry, and the groups that the charts read.
#pragma once

#include <array>

namespace spc {

// A reading accepted beyond its limits, written by reading entry.
inline constexpr int kAcceptedReadingTrend = 0;
inline constexpr int kMeanBeyondSpecificationTrend = 1;
inline constexpr int kMeanBeyondControlTrend = 2;
inline constexpr int kRangeBeyondControlTrend = 3;
// 4 to 11 are the runs; 12 and 13 the middle thirds; 14 to 25 the zones.
inline constexpr int kFirstRunTrend = 4;
inline constexpr int kLastRunTrend = 11;
inline constexpr int kMeanMiddleThirdTrend = 12;
inline constexpr int kRangeMiddleThirdTrend = 13;
inline constexpr int kPpkBelowLimitTrend = 26;
inline constexpr int kMessageOnlyTrend = 27;  // No rule raises it.
inline constexpr int kCpkBelowLimitTrend = 28;

inline constexpr std::array kAverageGroupTrends = {1, 2, 4, 5, 8, 9, 12, 14, 15, 16, 17, 18, 19};
inline constexpr std::array kRangeGroupTrends = {3, 6, 7, 10, 11, 13, 20, 21, 22, 23, 24, 25};

inline constexpr bool IsRunTrend(int trend) {
  return trend >= kFirstRunTrend && trend <= kLastRunTrend;
}

// One line of an analysis pass's result: a trend raised at its level.
struct RaisedTrend {
  int level = 0;
  int trend = 0;
  bool operator==(const RaisedTrend&) const = default;
};

}  // namespace spc
