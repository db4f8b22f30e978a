/*
 * Judges samples against lines that cut a control band into six equal parts. ZoneTrends picks a
 * visit from a table of cases, then walks the newest samples and moves two counters for each zone
 * switched on, raising a trend when a counter reaches its mark. MiddleThirdTrend instead counts
 * the samples strictly inside the middle of the band. Nothing is kept between calls: each one
 * counts afresh from the samples it is given.
 */
#include "trends/zone_rules.h"

#include <array>
#include <climits>
#include <cmath>

#include "platform/rounding.h"

namespace spc {
namespace {

enum class Compare { kAtOrAbove, kAtOrBelow, kBelow };

// One zone counter: the line it compares with, the window that lets samples in, and the count at
// which it raises its trend.
struct ZoneCounter {
  Compare compare;
  // The k of ZoneLine: 1 is nearest the upper limit, 3 the centre and 5 nearest the lower limit.
  int line;
  // An index into the windows of the chosen case, not a number of samples.
  int window;
  int raise_at;
  int trend;
};

// Two counters under one switch. On a run pair a hit of one ends the other; `exclusive` tests the
// second only when the first misses. Counters that `reset_on_miss` count only unbroken runs.
struct ZoneGroup {
  Switch zone;
  bool run_pair;
  bool exclusive;
  bool reset_on_miss;
  std::array<ZoneCounter, 2> counters;
};

// Where the visit starts and where each window opens, as a distance back from the last sample;
// kAll lets every visited sample in.
constexpr int kAll = -1;
struct WindowCase {
  Switch zone;
  // Both bounds are inclusive and apply to the number of samples given.
  int fewest;
  int most;
  int first;
  std::array<int, 6> windows;
};

// The cases are tried in order and the first that fits wins, so the longest visit has to stand
// first.
struct ZoneTable {
  std::array<ZoneGroup, 3> groups;
  std::span<const WindowCase> cases;
};

// Windows of the means: the last 8, 5 and 3 samples.
constexpr std::array<WindowCase, 3> kMeanCases = {{
    {Switch::kZoneCMean, 8, INT_MAX, 7, {7, 4, 2}},
    {Switch::kZoneBMean, 5, INT_MAX, 4, {kAll, 4, 2}},
    {Switch::kZoneAMean, 3, INT_MAX, 2, {kAll, kAll, 2}},
}};

// Each counter reads as comparison, line, window, mark and trend. Trends 14 and 15 need all of the
// last 8 means on one side of the centre, 16 and 17 need 4 of the last 5, and 18 and 19 need 2 of
// the last 3. The last two pairs do not reset on a miss, which is what lets one sample fall
// outside.
constexpr ZoneTable kMeanTable = {
    {{{Switch::kZoneCMean,
       true,
       false,
       false,
       {{{Compare::kAtOrAbove, 3, 0, 8, 14}, {Compare::kAtOrBelow, 3, 0, 8, 15}}}},
      {Switch::kZoneBMean,
       false,
       false,
       false,
       {{{Compare::kAtOrAbove, 2, 1, 4, 16}, {Compare::kAtOrBelow, 4, 1, 4, 17}}}},
      {Switch::kZoneAMean,
       false,
       false,
       false,
       {{{Compare::kAtOrAbove, 1, 2, 2, 18}, {Compare::kAtOrBelow, 5, 2, 2, 19}}}}}},
    kMeanCases};

// Windows of the ranges, in the order S10, S7, S6, S4, S3, S2.
constexpr std::array<WindowCase, 4> kRangeCases = {{
    {Switch::kZoneCRange, 10, INT_MAX, 9, {10, 7, 6, 4, 3, 2}},
    {Switch::kZoneCRange, 7, 9, 6, {kAll, 7, 6, 4, 3, 2}},
    {Switch::kZoneBRange, 6, INT_MAX, 5, {kAll, kAll, 5, 4, 3, 2}},
    {Switch::kZoneARange, 4, INT_MAX, 3, {kAll, kAll, kAll, 3, kAll, 2}},
}};

constexpr ZoneTable kRangeTable = {
    {{{Switch::kZoneCRange,
       true,
       true,
       false,
       {{{Compare::kAtOrAbove, 3, 1, 7, 20}, {Compare::kAtOrBelow, 3, 0, 10, 21}}}},
      {Switch::kZoneBRange,
       false,
       false,
       true,
       {{{Compare::kAtOrAbove, 2, 4, 3, 22}, {Compare::kAtOrBelow, 4, 2, 6, 23}}}},
      {Switch::kZoneARange,
       false,
       false,
       true,
       {{{Compare::kAtOrAbove, 1, 5, 2, 24}, {Compare::kBelow, 5, 3, 4, 25}}}}}},
    kRangeCases};

bool Meets(std::optional<double> value, Compare compare, double line) {
  // A missing value is a miss: it ends an unbroken run in a group that resets, and leaves the
  // other counts as they are.
  if (!value) return false;
  switch (compare) {
    case Compare::kAtOrAbove: return *value >= line;
    case Compare::kAtOrBelow: return *value <= line;
    case Compare::kBelow: return *value < line;
  }
  return false;
}

struct Visit {
  int first = 1;
  std::array<int, 6> window_starts{};  // 0 lets every visited sample in.
};

// With 20 samples and zone C of the means on, the visit starts at position 13 and the windows open
// at 13, 16 and 18. When no case fits, every sample is visited with all windows open, so two
// samples can already raise trend 18 if only zone A is on.
Visit VisitOf(const ZoneTable& table, int count, const TrendSettings& settings) {
  for (const WindowCase& window_case : table.cases) {
    if (!settings.On(window_case.zone) || count < window_case.fewest || count > window_case.most) {
      continue;
    }
    Visit visit{count - window_case.first, {}};
    for (size_t i = 0; i < visit.window_starts.size(); ++i) {
      const int back = window_case.windows[i];
      visit.window_starts[i] = back == kAll ? 0 : count - back;
    }
    return visit;
  }
  return {};
}

// Moves the group's counters for the sample at `position` and adds the trends they raise.
void CountGroup(const ZoneGroup& group, std::optional<double> value, int position,
                const Visit& visit, const std::array<double, 6>& lines, std::array<int, 2>& counts,
                std::vector<int>& raised) {
  bool hit_before = false;
  for (size_t i = 0; i < 2; ++i) {
    const ZoneCounter& counter = group.counters[i];
    const bool hit = !(group.exclusive && hit_before) &&
                     position >= visit.window_starts[counter.window] &&
                     Meets(value, counter.compare, lines[counter.line]);
    if (hit) {
      ++counts[i];
      // A hit on one side of the centre line ends the run on the other side.
      if (group.run_pair) counts[1 - i] = 0;
    } else if (group.reset_on_miss) {
      counts[i] = 0;
    }
    hit_before = hit;
  }
  // Marks are tested after both counters have moved, since the second of a run pair can still
  // clear the first. A count rises by at most one per sample and is cleared on reaching its mark,
  // so the test for equality cannot be jumped over.
  for (size_t i = 0; i < 2; ++i) {
    if (counts[i] != group.counters[i].raise_at) continue;
    raised.push_back(group.counters[i].trend);
    counts[i] = 0;
  }
}

std::array<double, 6> LinesOf(const ControlBand& band, int precision) {
  std::array<double, 6> lines{};
  // Element 0 stays unused, so the line numbers in the tables index the array directly.
  for (int k = 1; k <= 5; ++k) lines[k] = ZoneLine(band, k, precision);
  return lines;
}

}  // namespace

double ZoneLine(const ControlBand& band, int k, int precision) {
  const double sigma = (band.ucl - band.lcl) / 6;
  return RoundHalfEvenTo(band.ucl - k * sigma, precision);
}

std::vector<int> ZoneTrends(RunValue value, std::span<const JudgedSample> samples,
                            const ControlBand& band, int precision, const TrendSettings& settings) {
  const ZoneTable& table = value == RunValue::kMean ? kMeanTable : kRangeTable;
  const int count = static_cast<int>(samples.size());
  const Visit visit = VisitOf(table, count, settings);
  const std::array<double, 6> lines = LinesOf(band, precision);
  std::array<std::array<int, 2>, 3> counts{};
  std::vector<int> raised;
  // Positions count from 1, hence the `position - 1` below, and an empty span visits nothing.
  for (int position = std::max(visit.first, 1); position <= count; ++position) {
    for (size_t g = 0; g < table.groups.size(); ++g) {
      if (!settings.On(table.groups[g].zone)) continue;
      CountGroup(table.groups[g], ValueOf(samples[position - 1], value), position, visit, lines,
                 counts[g], raised);
    }
  }
  return raised;
}

std::optional<int> MiddleThirdTrend(std::span<const JudgedSample> samples, const ControlBand& means,
                                    const ControlBand& ranges, int precision, int sample_count,
                                    const TrendSettings& settings) {
  if (samples.size() < 4) return std::nullopt;
  // Two thirds of the sample count, rounded to the nearest whole number: 25 gives 16.67 and so 17.
  // A count of 0 gives a target of 0, which the counters never equal because they are raised
  // before the comparison.
  const auto target = static_cast<int>(std::lround(2.0 * sample_count / 3));
  const auto inside = [&](std::optional<double> value, const ControlBand& band) {
    return value && ZoneLine(band, 4, precision) < *value && *value < ZoneLine(band, 2, precision);
  };
  int in_mean = 0;
  int in_range = 0;
  // All the samples count, not just a recent window. The first counter to reach the target decides
  // the result, and the mean goes first when both would reach it at the same sample.
  for (const JudgedSample& sample : samples) {
    if (settings.On(Switch::kMiddleThirdMean) && inside(sample.XBar, means) &&
        ++in_mean == target) {
      return kMeanMiddleThirdTrend;
    }
    if (settings.On(Switch::kMiddleThirdRange) && inside(sample.SampleRange, ranges) &&
        ++in_range == target) {
      return kRangeMiddleThirdTrend;
    }
  }
  return std::nullopt;
}

}  // namespace spc
