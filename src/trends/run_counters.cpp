/*
 * Loads and saves the run counters and recounts a run from sample values. Reading takes all eight
 * columns at once, while saving touches one rule's pair, so rules can be saved independently.
 * WalkBack does no database work: it steps from the newest value to older ones until the run
 * breaks or `counter` is reached.
 */
#include "trends/run_counters.h"

#include <algorithm>

#include "shared/query.h"
#include "trends/trend_job.h"

namespace spc {
namespace {

// The position is the index into RunCounters, and rule r owns columns 2r and 2r + 1, so rule 2
// saves the fifth and sixth.
constexpr std::array<SqlName, 8> kCounterColumns = {
    "UpMeanRuns",          "DownMeanRuns",      "UpRangeRuns",          "DownRangeRuns",
    "GreaterThanMeanRuns", "LessThanMeansRuns", "GreaterThanRangeRuns", "LessThanRangeRuns"};

bool Continues(Walk walk, double newer, double older) {
  return walk == Walk::kRising ? newer > older : newer < older;
}

int WalkMonotone(std::span<const std::optional<double>> values, Walk walk, int counter) {
  if (values.size() < 2 || !values.back()) return 0;
  int count = 1;
  double current = *values.back();
  // Rising values 5, 3, 4, 6 with counter 5 give 3: 6 > 4 and 4 > 3 hold, 3 > 5 does not. With
  // counter 2 the walk also reaches 3 and is cut back to 2.
  for (auto older = values.rbegin() + 1; count <= counter && older != values.rend(); ++older) {
    if (!*older || !Continues(walk, current, **older)) break;
    ++count;
    current = **older;
  }
  return count == 1 ? 0 : std::min(count, counter);
}

int WalkSide(std::span<const std::optional<double>> values, Walk walk, double centre, int counter) {
  int count = 0;
  // Above a centre of 10, the values 11, 9, 12, 13 give 2, because 9 ends the walk; a missing
  // value or exactly 10 would end it too.
  for (auto value = values.rbegin(); count < counter && value != values.rend(); ++value) {
    const bool beyond = *value && (walk == Walk::kAbove ? **value > centre : **value < centre);
    if (!beyond) break;
    ++count;
  }
  return count;
}

}  // namespace

std::optional<RunCounters> ReadRunCounters(const Columns& key) {
  const std::optional<Record> row =
      FirstRow(Sql("select {} from TrendForXBar where {}", Join(kCounterColumns), AllEqual(key)));
  if (!row) return std::nullopt;
  RunCounters counters{};
  for (size_t i = 0; i < counters.size(); ++i) counters[i] = (*row)[static_cast<int>(i)].Int();
  return counters;
}

void SaveRunCounters(const Columns& key, int rule, const RunCounters& counters) {
  const size_t first = 2 * static_cast<size_t>(rule);
  const Columns pair = {{kCounterColumns[first], counters[first]},
                        {kCounterColumns[first + 1], counters[first + 1]}};
  InTransaction([&] {
    if (FirstRow(Sql("select * from TrendForXBar where {}", AllEqual(key)))) {
      Execute(Update(Sql("TrendForXBar"), pair, AllEqual(key)));
    } else {
      Columns row = key;
      row.insert(row.end(), pair.begin(), pair.end());
      Execute(InsertInto(Sql("TrendForXBar"), row));
    }
  });
}

int WalkBack(std::span<const std::optional<double>> values, Walk walk, double centre, int counter) {
  // A single value gives 0 even for an above or below run that it would satisfy.
  if (values.size() < 2) return 0;
  return walk == Walk::kRising || walk == Walk::kFalling ? WalkMonotone(values, walk, counter)
                                                         : WalkSide(values, walk, centre, counter);
}

}  // namespace spc
