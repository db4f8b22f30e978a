#include "trends/run_rules.h"

namespace spc {
namespace {

bool Beyond(std::optional<double> value, bool above, double centre) {
  return value && (above ? *value > centre : *value < centre);
}

// How many of the samples `sample_no` - `run_length` + 1 to `sample_no`, newest first, lie strictly
// above (or below) `centre` without a break.
int WindowCount(std::span<const JudgedSample> samples, RunValue value, int sample_no,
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

// One sample's pass through a run rule: a and b are the counters of its first and second trend.
class RuleStep {
 public:
  RuleStep(const RunRule& rule, const TrendSettings& settings, const RunSample& sample,
           std::span<const JudgedSample> samples, int& a, int& b, RunRuleState& state, int& level)
      : rule_(rule),
        settings_(settings),
        sample_(sample),
        samples_(samples),
        a_(a),
        b_(b),
        state_(state),
        level_(level),
        a1_(settings.On(rule.a1)),
        a2_(settings.On(rule.a2)),
        b1_(settings.On(rule.b1)),
        b2_(settings.On(rule.b2)) {}

  RunOutcome Run() {
    RunOutcome outcome;
    CountFromPrevious();
    if (a1_ || b1_) {
      PutLevelInForce(1);
    } else if (a2_ || b2_) {
      PutLevelInForce(2);
    }
    if (a1_ || a2_ || b1_ || b2_) {
      ChooseLevel();
      Count();
      if (rule_.centre_line) ConfirmByStoredSamples();
      outcome.raised = RaiseAtRunLength();
    }
    DropLoneSamples();
    const int run_limit = state_.run_limit;
    outcome.save = ((a1_ || a2_) && a_ < run_limit) || ((b1_ || b2_) && b_ < run_limit);
    return outcome;
  }

 private:
  // The previous sample starts a run.
  void CountFromPrevious() {
    if (!sample_.starts_from_previous) return;
    if (a_ == 0) a_ = 1;
    if (b_ == 0) b_ = 1;
  }

  // A run that still holds only the previous sample is none.
  void DropLoneSamples() {
    if (!sample_.starts_from_previous) return;
    if (a_ == 1) a_ = 0;
    if (b_ == 1) b_ = 0;
  }

  void PutLevelInForce(int which) {
    state_.run_limit = settings_.*(which == 1 ? rule_.level1_length : rule_.level2_length);
    level_ = which;
    if (sample_.kept_here) state_.level_two_mark = which == 2 ? 2 : 0;
  }

  // Level 2 once a run with a level-2 switch has reached the level-1 length.
  void ChooseLevel() {
    const int run_limit = state_.run_limit;
    if ((a2_ && a_ >= run_limit) || (b2_ && b_ >= run_limit)) {
      PutLevelInForce(2);
    } else if (a1_ || b1_) {
      PutLevelInForce(1);
    }
  }

  // `mine` grows and `other` ends, unless the level-1 switch alone is on and the run already has
  // its length.
  void Grow(bool level1, bool level2, int& mine, int& other) const {
    if (level1 && !level2 && mine == state_.run_limit) return;
    ++mine;
    other = 0;
  }

  void Count() {
    const double v = sample_.value;
    const double p = sample_.previous;
    const double c = sample_.centre;
    const bool centre_line = rule_.centre_line;
    if ((centre_line ? v > c && p > c : p < v) && (a1_ || a2_)) {
      Grow(a1_, a2_, a_, b_);
    } else if ((centre_line ? v < c && p < c : v < p) && (b1_ || b2_)) {
      Grow(b1_, b2_, b_, a_);
    } else if (centre_line ? v < c || (p < c && (!b1_ || !b2_))
                           : (!b1_ && v <= p) || (!b2_ && v < p)) {
      a_ = 0;
    }
    if (centre_line ? v > c || (p > c && (!a1_ || !a2_)) : p < v && (!a1_ || !a2_)) b_ = 0;
  }

  // A full run on one side of the centre counts only what the stored samples show.
  void ConfirmByStoredSamples() {
    const int run_limit = state_.run_limit;
    const auto count = [&](bool above) {
      return WindowCount(samples_, rule_.value, sample_.SampleNo, run_limit, above, sample_.centre);
    };
    if (a_ >= run_limit) a_ = count(true);
    if (b_ >= run_limit) b_ = count(false);
  }

  // The level-2 switch alone raises only at level 2.
  std::optional<RaisedTrend> RaiseAtRunLength() {
    const int run_limit = state_.run_limit;
    const auto raise = [&](bool level1, bool level2, int trend,
                           int& counter) -> std::optional<RaisedTrend> {
      if (!level1 && !(level2 && level_ == 2)) return std::nullopt;
      if (state_.level_two_mark == 2) counter = 0;
      return RaisedTrend{level_, trend};
    };
    if ((a1_ || a2_) && a_ == run_limit) return raise(a1_, a2_, rule_.trend_a, a_);
    if ((b1_ || b2_) && b_ == run_limit) return raise(b1_, b2_, rule_.trend_b, b_);
    return std::nullopt;
  }

  const RunRule& rule_;
  const TrendSettings& settings_;
  const RunSample& sample_;
  std::span<const JudgedSample> samples_;
  int& a_;
  int& b_;
  RunRuleState& state_;
  int& level_;
  const bool a1_, a2_, b1_, b2_;
};

}  // namespace

std::optional<double> ValueOf(const JudgedSample& sample, RunValue value) {
  return value == RunValue::kMean ? sample.XBar : sample.SampleRange;
}

RunOutcome ApplyRunRule(const RunRule& rule, const TrendSettings& settings, const RunSample& sample,
                        std::span<const JudgedSample> samples, int& a, int& b, RunRuleState& state,
                        int& level) {
  return RuleStep(rule, settings, sample, samples, a, b, state, level).Run();
}

}  // namespace spc
