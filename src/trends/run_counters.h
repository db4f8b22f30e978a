// The eight run counters of a job parameter, kept per station in TrendForXBar, and the walks that
// re-derive them from the stored samples.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "shared/sql.h"

namespace spc {

// Pairs of counters, each pair one run rule's: rising and falling means, rising and falling ranges,
// means above and below the centre, ranges above and below it.
using RunCounters = std::array<int, 8>;
inline constexpr int kRunRuleCount = 4;

// The stored counters under `key`; none without a row. A NULL counter reads as 0.
std::optional<RunCounters> ReadRunCounters(const Columns& key);

// Writes the counters of rule `rule`: updates the row under `key`, or inserts it with the key and
// this pair alone.
void SaveRunCounters(const Columns& key, int rule, const RunCounters& counters);

enum class Walk { kRising, kFalling, kAbove, kBelow };

// How many of the newest values (the last of `values`) still belong to a run that was `counter`
// long, never more than `counter`. A rising or falling run counts the value it starts from, so it
// is 0 or at least 2; an above or below run counts values strictly beyond `centre`.
int WalkBack(std::span<const std::optional<double>> values, Walk walk, double centre, int counter);

}  // namespace spc
