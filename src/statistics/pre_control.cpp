/*
 * Places a reading in a zone by the sides of its tolerance, tallies zones and turns the tallies
 * into a verdict. A zone from ZoneOf goes to Count, and the counts then go to JudgeSetting or
 * JudgeRun. Both judges test red first, then yellow, then green, so the worst zone decides.
 */
#include "statistics/pre_control.h"

#include <array>

#include "platform/rounding.h"

namespace spc {
namespace {

constexpr int kApprovingGreens = 5;

// The sixth lines from the lower limit, each a rounded sixth above the one before, until one
// reaches the upper limit. A tolerance too small for rounding to advance the lines gets the exact
// sixths instead.
std::array<double, 8> SixthLines(double lower, double upper) {
  // Six sixths need seven lines; the eighth is for steps rounded down. From 0 to 2 the step rounds
  // to 0.333, the seventh line is 1.998, still below 2, and the eighth, 2.331, ends the loop.
  std::array<double, 8> lines{};
  lines[0] = lower;
  const double sixth = (upper - lower) / 6;
  for (std::size_t i = 1; lines[i - 1] < upper; ++i) {
    // Stops before writing past the array; the exact sixths then replace every line.
    if (i == lines.size()) {
      for (std::size_t k = 0; k < lines.size(); ++k) lines[k] = lower + k * sixth;
      break;
    }
    lines[i] = RoundHalfEvenTo(lines[i - 1] + sixth, 3);
  }
  return lines;
}

bool InSixthsGreen(double reading, const PreControlRule& rule) {
  const std::array<double, 8> lines = SixthLines(rule.tolerance.lower, rule.tolerance.upper);
  // With limits 0 and 6 the lines are the whole numbers, so a setting of two readings is green
  // from 2 to 4.
  if (rule.setting_count == 2 && reading < lines[2]) return false;
  return reading <= lines[4];
}

PreControlZone TwoSided(double r, const PreControlRule& rule) {
  const double lower = rule.tolerance.lower;
  const double upper = rule.tolerance.upper;
  if (r > upper || r < lower) return PreControlZone::kRed;
  const double lower_quarter = (upper - lower) / 4 + lower;
  const double upper_quarter = upper - (upper - lower) / 4;
  if (r < lower_quarter || r > upper_quarter) return PreControlZone::kYellow;
  // The quarter test has already passed here, so the sixths can only narrow the green zone, never
  // widen it.
  if (rule.sixths && !InSixthsGreen(r, rule)) return PreControlZone::kYellow;
  return PreControlZone::kGreen;
}

}  // namespace

std::optional<PreControlZone> ZoneOf(double reading, const PreControlRule& rule) {
  const double lower = rule.tolerance.lower;
  const double upper = rule.tolerance.upper;
  switch (rule.tolerance.sides) {
    case Sides::kBoth: return TwoSided(reading, rule);
    case Sides::kLowerOnly:
      if (reading < lower) return PreControlZone::kRed;
      return reading >= (upper - lower) / 4 + lower ? PreControlZone::kGreen
                                                    : PreControlZone::kYellow;
    case Sides::kUpperOnly:
      if (reading > upper) return PreControlZone::kRed;
      return reading <= (lower + upper) / 2 ? PreControlZone::kGreen : PreControlZone::kYellow;
    case Sides::kUnknown:
    case Sides::kNone: break;
  }
  // No zone exists for these sides, so a caller has to test the result before passing it to Count.
  return std::nullopt;
}

void PreControlZoneCounts::Count(PreControlZone zone) {
  switch (zone) {
    case PreControlZone::kRed: ++RedCount; break;
    case PreControlZone::kYellow: ++YellowCount; break;
    case PreControlZone::kGreen: ++GreenCount; break;
  }
}

// Greens do not offset a yellow: four greens and one yellow still give "Repeat Setting".
std::optional<PreControlJudgement> JudgeSetting(const PreControlZoneCounts& counts) {
  if (counts.RedCount > 0) return PreControlJudgement{"Stop", false};
  if (counts.YellowCount == 1) return PreControlJudgement{"Repeat Setting", false};
  if (counts.YellowCount >= 2) return PreControlJudgement{"Adjust", false};
  if (counts.GreenCount == kApprovingGreens) return PreControlJudgement{"Setting Approved", true};
  return std::nullopt;
}

// One yellow is tolerated beside a green, but a single yellow alone gives no judgement.
std::optional<PreControlJudgement> JudgeRun(const PreControlZoneCounts& counts) {
  if (counts.RedCount > 0) return PreControlJudgement{"Stop The Process", false};
  if (counts.YellowCount >= 2) return PreControlJudgement{"Adjust the process", false};
  if (counts.GreenCount >= 1) return PreControlJudgement{"Continue", true};
  return std::nullopt;
}

}  // namespace spc
