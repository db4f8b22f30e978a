// The four run rules: rising and falling means or ranges, and means or ranges on one side of their
// centre line. One routine applies each, from its description.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "trends/run_counters.h"
#include "trends/trend_ids.h"
#include "trends/trend_job.h"
#include "trends/trend_settings.h"

namespace spc {

enum class RunValue { kMean, kRange };

struct RunRule {
  int trend_a;  // Rising, or above the centre.
  int trend_b;  // Falling, or below it.
  RunValue value;
  bool centre_line;
  Switch a1, a2, b1, b2;  // The level-1 and level-2 switches of each trend.
  int TrendSettings::*level1_length;
  int TrendSettings::*level2_length;
};

// In the order in which a pass applies them, each with its pair of counters (rule i has counters
// 2i and 2i + 1).
inline constexpr std::array<RunRule, kRunRuleCount> kRunRules = {{
    {4, 5, RunValue::kMean, false, Switch::kTrendsUpMean, Switch::kTrendsUpMeanLevel2,
     Switch::kTrendsDownMean, Switch::kTrendsDownMeanLevel2, &TrendSettings::TrendsRuns,
     &TrendSettings::TrendsRunsLevel2},
    {6, 7, RunValue::kRange, false, Switch::kTrendsUpRange, Switch::kTrendsUpRangeLevel2,
     Switch::kTrendsDownRange, Switch::kTrendsDownRangeLevel2, &TrendSettings::TrendsRuns,
     &TrendSettings::TrendsRunsLevel2},
    {8, 9, RunValue::kMean, true, Switch::kGreaterThanMean, Switch::kGreaterThanMeanLevel2,
     Switch::kLessThanMean, Switch::kLessThanMeanLevel2, &TrendSettings::Runs,
     &TrendSettings::RunsLevel2},
    {10, 11, RunValue::kRange, true, Switch::kGreaterThanMeanRange,
     Switch::kGreaterThanMeanRangeLevel2, Switch::kLessThanMeanRange,
     Switch::kLessThanMeanRangeLevel2, &TrendSettings::Runs, &TrendSettings::RunsLevel2},
}};

inline bool AnyOn(const RunRule& rule, const TrendSettings& settings) {
  return settings.AnyOn({rule.a1, rule.a2, rule.b1, rule.b2});
}

// What a rule keeps between samples.
struct RunRuleState {
  int run_limit = 0;       // The run length in force.
  int level_two_mark = 0;  // 2 while level 2 is in force; moves only when the counters stay here.
};

// The sample being judged, against the one before it.
struct RunSample {
  int SampleNo = 0;
  double value = 0;
  double previous = 0;
  double centre = 0;
  bool starts_from_previous = true;  // The previous sample counts in a run.
  bool kept_here = false;            // The counters are not stored, so a raise clears its counter.
};

struct RunOutcome {
  std::optional<RaisedTrend> raised;
  bool save = false;  // The counters changed in a way worth storing.
};

// Moves counters `a` and `b` for the sample and raises a trend once one reaches the run length in
// force. `level` is the analyser's. The centre-line rules confirm a full run by the stored samples
// of the job's machine.
RunOutcome ApplyRunRule(const RunRule& rule, const TrendSettings& settings, const RunSample& sample,
                        std::span<const JudgedSample> samples, int& a, int& b, RunRuleState& state,
                        int& level);

std::optional<double> ValueOf(const JudgedSample& sample, RunValue value);

}  // namespace spc
