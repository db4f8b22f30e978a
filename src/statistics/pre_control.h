// Pre-control: each reading falls in the red, yellow or green zone of its specification, the zones
// are counted, and the counts judge a machine setting or a running process.
#pragma once

#include <optional>

#include "statistics/tolerance.h"

namespace spc {

enum class PreControlZone { kRed, kYellow, kGreen };

struct PreControlRule {
  Tolerance tolerance;
  // The two-sided zones in sixths of the tolerance instead of quarters.
  bool sixths = false;
  // Readings in a machine setting. With two, the sixths variant's green zone is the middle third.
  int setting_count = 0;
};

// A reading on a limit is yellow, one on a pre-control line green. Lower-only green runs from the
// lower quarter line upwards, upper-only green up to the middle of the tolerance; neither tests
// the other side. Nothing for unknown sides.
std::optional<PreControlZone> ZoneOf(double reading, const PreControlRule& rule);

// The zone counts since the last reset, and whether the machine setting stands approved.
struct PreControlZoneCounts {
  int RedCount = 0;
  int YellowCount = 0;
  int GreenCount = 0;
  bool SettingApproved = false;

  void Count(PreControlZone zone);
  void ResetCounts() { RedCount = YellowCount = GreenCount = 0; }
};

struct PreControlJudgement {
  const char* caption;
  bool approved;  // The setting is approved, or the process may continue.
};

// Any red stops, one yellow repeats the setting, two or more ask for an adjustment, and exactly
// five greens approve it. Nothing for other counts.
std::optional<PreControlJudgement> JudgeSetting(const PreControlZoneCounts& counts);

// Any red stops the process, two or more yellows ask for an adjustment, and otherwise a green lets
// it continue. Nothing without a green.
std::optional<PreControlJudgement> JudgeRun(const PreControlZoneCounts& counts);

}  // namespace spc
