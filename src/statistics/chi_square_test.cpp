#include "statistics/chi_square_test.h"

#include <algorithm>
#include <iterator>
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

// Expected readings per class. Bounds are rounded to two decimals, as the table is addressed; the
// first and last classes take the open tails below and above them.
std::vector<float> ExpectedCounts(const Classes& classes, const NormalTable& table, std::size_t n) {
  const auto phi = [&](double z) { return table.Phi(z); };
  const double w = classes.Width();
  const int last = classes.count - 1;
  std::vector<float> expected;
  for (int i = 0; i <= last; ++i) {
    const double lower = i == 0 ? 0 : phi(RoundTo(classes.low + i * w, 2));
    const double upper = i == last ? 1 : phi(RoundHalfEvenTo(classes.low + (i + 1) * w, 2));
    expected.push_back(static_cast<float>((upper - lower) * static_cast<double>(n)));
  }
  return expected;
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

struct ClassCount {
  float expected = 0;
  float observed = 0;
};

// The sparsest class joins the one of its neighbours that expects fewer readings, until every class
// expects 5 or one class is left.
void PoolSparseClasses(std::vector<ClassCount>& classes) {
  while (classes.size() > 1) {
    const auto sparsest = std::ranges::min_element(classes, {}, &ClassCount::expected);
    if (sparsest->expected >= kFewestExpected) return;
    auto neighbour = sparsest == classes.begin() ? std::next(sparsest) : std::prev(sparsest);
    if (sparsest != classes.begin() && std::next(sparsest) != classes.end() &&
        std::next(sparsest)->expected < neighbour->expected) {
      neighbour = std::next(sparsest);
    }
    neighbour->expected += sparsest->expected;
    neighbour->observed += sparsest->observed;
    classes.erase(sparsest);
  }
}

}  // namespace

ChiSquareOutcome ChiSquareTest(std::span<const double> readings, double sigma,
                               const NormalTable& table, const std::map<int, double>& critical) {
  ChiSquareOutcome outcome;
  if (readings.empty()) return outcome;
  outcome.mean = MeanOf(readings);
  const std::vector<double> z = Standardised(readings, outcome.mean, sigma);
  const auto [low, high] = std::ranges::minmax(z);
  const Classes cut{low, high, ClassCountFor(static_cast<std::int64_t>(readings.size()))};
  const std::vector<float> expected = ExpectedCounts(cut, table, readings.size());
  const std::vector<float> observed = ObservedCounts(z, cut);
  std::vector<ClassCount> classes;
  for (std::size_t i = 0; i < expected.size(); ++i) classes.push_back({expected[i], observed[i]});
  PoolSparseClasses(classes);
  if (classes.front().expected < kFewestExpected) return outcome;
  for (const auto& [e, o] : classes) {
    if (e != 0) outcome.statistic += (o - e) * (o - e) / e;
  }
  outcome.classes = static_cast<int>(classes.size());
  // The mean and the deviation are estimated from the readings.
  constexpr int kEstimated = 2;
  outcome.degrees_of_freedom = outcome.classes - 1 - kEstimated;
  const auto value = critical.find(outcome.degrees_of_freedom);
  if (value == critical.end()) return outcome;
  outcome.result = value->second < outcome.statistic ? Normality::kNotNormal : Normality::kNormal;
  return outcome;
}

}  // namespace spc
