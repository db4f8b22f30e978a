#include "statistics/chi_square_test.h"

#include <algorithm>
#include <vector>

#include "platform/rounding.h"
#include "statistics/histogram_classes.h"
#include "statistics/standardised.h"

namespace spc {
namespace {

constexpr float kFewestExpected = 5;

struct Classes {
  double low = 0;  // The smallest z.
  double high = 0;
  int count = 0;
  double Width() const { return (high - low) / count; }
};

// Expected readings per class. Bounds are rounded to two decimals, as the table is addressed;
// the last class ends at the largest z.
std::vector<float> ExpectedCounts(const Classes& classes, const NormalTable& table, std::size_t n) {
  const auto phi = [&](double z) { return table.Lookup(z).value_or(0); };
  const double w = classes.Width();
  std::vector<float> expected;
  for (int i = 0; i < classes.count; ++i) {
    const double lower = RoundTo(classes.low + i * w, 2);
    const double upper =
        RoundHalfEvenTo(i == classes.count - 1 ? classes.high : classes.low + (i + 1) * w, 2);
    expected.push_back(static_cast<float>((phi(upper) - phi(lower)) * static_cast<double>(n)));
  }
  return expected;
}

bool EnoughExpected(const std::vector<float>& expected) {
  return std::ranges::all_of(expected, [](float e) { return e >= kFewestExpected; });
}

// A z beyond the last computed bound counts in the last class.
std::vector<float> ObservedCounts(std::span<const double> z, const Classes& classes) {
  std::vector<float> observed(classes.count, 0);
  const double w = classes.Width();
  for (const double value : z) {
    int j = 1;
    while (j < classes.count && !(classes.low + j * w > value)) ++j;
    ++observed[j - 1];
  }
  return observed;
}

}  // namespace

ChiSquareOutcome ChiSquareTest(std::span<const double> readings, double sigma,
                               const NormalTable& table, const std::map<int, double>& critical) {
  ChiSquareOutcome outcome;
  if (readings.empty()) return outcome;
  outcome.mean = MeanOf(readings);
  const std::vector<double> z = Standardised(readings, outcome.mean, sigma);
  const auto [low, high] = std::ranges::minmax(z);
  Classes classes{low, high, ClassCountFor(static_cast<std::int64_t>(readings.size()))};
  std::vector<float> expected;
  for (; classes.count >= 1; --classes.count) {
    expected = ExpectedCounts(classes, table, readings.size());
    if (EnoughExpected(expected)) break;
  }
  if (classes.count == 0) return outcome;
  const std::vector<float> observed = ObservedCounts(z, classes);
  for (int i = 0; i < classes.count; ++i) {
    const double e = expected[i];
    if (e != 0) outcome.statistic += (observed[i] - e) * (observed[i] - e) / e;
  }
  outcome.classes = classes.count;
  outcome.degrees_of_freedom = classes.count - 1;
  const auto value = critical.find(outcome.degrees_of_freedom);
  if (value == critical.end()) return outcome;
  outcome.result = value->second < outcome.statistic ? Normality::kNotNormal : Normality::kNormal;
  return outcome;
}

}  // namespace spc
