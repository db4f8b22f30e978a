#include "trends/run_rules.h"

namespace spc {
namespace {

struct Switches {
  bool a1, a2, b1, b2;
};

void PutLevelInForce(int which, const RunRule& rule, const TrendSettings& settings,
                     const RunSample& sample, RunRuleState& state, int& level) {
  state.run_limit = settings.*(which == 1 ? rule.level1_length : rule.level2_length);
  level = which;
  if (sample.kept_here) state.level_two_mark = which == 2 ? 2 : 0;
}

// Counts a sample on one side: `mine` grows and `other` ends, unless the level-1 switch alone is
// on and the run already has its length.
void Count(bool level1, bool level2, int run_limit, int& mine, int& other) {
  if (level1 && !level2 && mine == run_limit) return;
  ++mine;
  other = 0;
}

bool Beyond(std::optional<double> value, bool above, double centre) {
  return value && (above ? *value > centre : *value < centre);
}

// Whether the counter that reached the run length raises its trend at the level in force.
bool Raises(bool level1, bool level2, int counter, int run_limit, int level) {
  if (counter != run_limit || !(level1 || level2)) return false;
  return level1 || level == 2;
}

}  // namespace

std::optional<double> ValueOf(const StoredSample& sample, RunValue value) {
  return value == RunValue::kMean ? sample.XBar : sample.SampleRange;
}

int WindowCount(std::span<const StoredSample> samples, RunValue value, int sample_no,
                int run_length, bool above, double centre) {
  const int first = sample_no - run_length + 1;
  int count = 0;
  for (auto row = samples.rbegin(); row != samples.rend() && count < run_length; ++row) {
    if (row->SampleNo > sample_no) continue;
    if (row->SampleNo < first || !Beyond(ValueOf(*row, value), above, centre)) break;
    ++count;
  }
  return count;
}

RunOutcome ApplyRunRule(const RunRule& rule, const TrendSettings& settings, const RunSample& sample,
                        std::span<const StoredSample> samples, int& a, int& b, RunRuleState& state,
                        int& level) {
  const Switches on{settings.On(rule.a1), settings.On(rule.a2), settings.On(rule.b1),
                    settings.On(rule.b2)};
  const double v = sample.value;
  const double p = sample.previous;
  const double c = sample.centre;
  RunOutcome outcome;
  if (sample.starts_from_previous) {
    if (a == 0) a = 1;
    if (b == 0) b = 1;
  }
  if (on.a1 || on.b1) {
    PutLevelInForce(1, rule, settings, sample, state, level);
  } else if (on.a2 || on.b2) {
    PutLevelInForce(2, rule, settings, sample, state, level);
  }
  if (on.a1 || on.a2 || on.b1 || on.b2) {
    const int t = state.run_limit;
    if ((on.a2 && a >= t) || (on.b2 && b >= t)) {
      PutLevelInForce(2, rule, settings, sample, state, level);
    } else if (on.a1 || on.b1) {
      PutLevelInForce(1, rule, settings, sample, state, level);
    }
    const int run_limit = state.run_limit;
    const bool a_side = rule.centre_line ? v > c && p > c : p < v;
    const bool b_side = rule.centre_line ? v < c && p < c : v < p;
    if (a_side && (on.a1 || on.a2)) {
      Count(on.a1, on.a2, run_limit, a, b);
    } else if (b_side && (on.b1 || on.b2)) {
      Count(on.b1, on.b2, run_limit, b, a);
    } else if (rule.centre_line ? v < c || (p < c && (!on.b1 || !on.b2))
                                : (!on.b1 && v <= p) || (!on.b2 && v < p)) {
      a = 0;
    }
    if (rule.centre_line ? v > c || (p > c && (!on.a1 || !on.a2)) : p < v && (!on.a1 || !on.a2)) {
      b = 0;
    }
    if (rule.centre_line) {
      if (a >= run_limit) a = WindowCount(samples, rule.value, sample.SampleNo, run_limit, true, c);
      if (b >= run_limit)
        b = WindowCount(samples, rule.value, sample.SampleNo, run_limit, false, c);
    }
    const auto raise = [&](int trend, int& counter) {
      if (state.level_two_mark == 2) counter = 0;
      outcome.raised = RaisedTrend{level, trend};
    };
    if ((on.a1 || on.a2) && a == run_limit) {
      if (Raises(on.a1, on.a2, a, run_limit, level)) raise(rule.trend_a, a);
    } else if ((on.b1 || on.b2) && b == run_limit) {
      if (Raises(on.b1, on.b2, b, run_limit, level)) raise(rule.trend_b, b);
    }
  }
  if (sample.starts_from_previous) {
    if (a == 1) a = 0;
    if (b == 1) b = 0;
  }
  outcome.save =
      ((on.a1 || on.a2) && a < state.run_limit) || ((on.b1 || on.b2) && b < state.run_limit);
  return outcome;
}

}  // namespace spc
