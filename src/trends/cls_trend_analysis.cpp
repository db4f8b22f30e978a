/*
 * Tests the current sample against its limits, run rules and zone rules, and gathers the trends
 * raised. LoadSettings fills the settings and marks the run counters as pending; the next Pass
 * reads the stored samples, restores those counters, and applies limit, run and zone rules in that
 * order. Raised trends go through Raise, which sets the level, passes the trend on for a
 * corrective-action row and adds it to the results. Run and zone rules also need the sample
 * numbered one before the current one.
 */
#include "trends/cls_trend_analysis.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "trends/corrective_action_writer.h"
#include "trends/zone_rules.h"

namespace spc {
namespace {

// Trends in these ranges get a corrective-action row without a list of sample numbers. The middle
// test depends on the numeric order of the trend constants.
bool IsShortForm(int trend) {
  return (trend >= 1 && trend <= 3) ||
         (trend >= kMeanMiddleThirdTrend && trend <= kPpkBelowLimitTrend) ||
         trend == kCpkBelowLimitTrend;
}

// Samples without the value keep an empty entry, so positions still match those of `samples`.
std::vector<std::optional<double>> ValuesOf(const std::vector<JudgedSample>& samples,
                                            RunValue value) {
  std::vector<std::optional<double>> values;
  values.reserve(samples.size());
  for (const JudgedSample& sample : samples) values.push_back(ValueOf(sample, value));
  return values;
}

}  // namespace

ClsTrendAnalysis::ClsTrendAnalysis(std::function<QString()> active_form)
    : active_form_(std::move(active_form)) {}

void ClsTrendAnalysis::SetJobStartTime(const QString& text) {
  // A time written 14.30 is kept as 14:30.
  job_.header.JobStartTime = QString(text).replace(u'.', u':');
}

// Takes "true" or "false" in any case, or a number: "2" gives "Y" and "0" gives "N". Manned is
// assigned last, so other text leaves it unchanged.
void ClsTrendAnalysis::SetManned(const QString& text) {
  Reporting("", [&] {
    const QString word = text.trimmed().toLower();
    bool manned = word == u"true";
    if (!manned && word != u"false") {
      const std::optional<double> number = ParseNumber(text);
      if (!number) throw Error(ErrorNumber::kTypeMismatch);
      manned = *number != 0;
    }
    sample_.Manned = manned ? "Y" : "N";
  });
}

// Drops the sample lists only; settings and counters stay, and the next Pass reads the samples
// again.
void ClsTrendAnalysis::Dispose() {
  samples_ = {};
  machine_samples_ = {};
}

bool ClsTrendAnalysis::FormIsActive() const {
  return !form_name_.isEmpty() && active_form_ && form_name_ == active_form_();
}

// Settings -------------------------------------------------------------------------------------

bool ClsTrendAnalysis::RaisingTrendSetting() {
  // A load that fails half-way must not pass for a loaded one.
  if (!Reporting("", [&] { LoadSettings(); })) settings_missing_ = true;
  // True means that no usable settings were loaded.
  return settings_missing_;
}

void ClsTrendAnalysis::LoadSettings() {
  Reporting("", [&] { settings_station_ = ChooseSettingsStation(settings_station_); });
  settings_missing_ = false;
  const QString station = FormIsActive() ? local_host_name_ : settings_station_;
  const std::optional<Record> row =
      FirstRow(Sql("select * from XBarSettings where StationNo = {}", station));
  if (!row) {
    settings_missing_ = true;
    ResetTrendFields();
    return;
  }
  // Unlike a missing row, a row with all rules off leaves the earlier settings, sample and
  // counters in place.
  if (AllRulesOff(*row)) {
    settings_missing_ = true;
    form_name_.clear();
    return;
  }
  // The reset must come before the new values are stored, as it clears settings and counters
  // alike. It spares CpkLimit, which SettingsOf then receives.
  ResetTrendFields();
  counters_pending_ = true;
  settings_ = SettingsOf(*row, settings_.CpkLimit);
  form_name_.clear();
}

void ClsTrendAnalysis::ResetTrendFields() {
  success_ = false;
  mean_limit_ = false;
  sample_ = {};
  settings_ = TrendSettings{.CpkLimit = settings_.CpkLimit};
  settings_station_.clear();
  counters_ = {};
  for (RunRuleState& state : run_states_) state.run_limit = 0;
  previous_mean_ = 0;
  previous_range_ = 0;
  level_ = 0;
}

// The pass --------------------------------------------------------------------------------------

std::vector<RaisedTrend> ClsTrendAnalysis::TrendAnalysis() {
  // Results belong to one pass. If the pass fails, an empty list is returned, even when some
  // trends had been collected.
  results_.clear();
  if (!Reporting("", [&] { Pass(); })) return {};
  return results_;
}

bool ClsTrendAnalysis::LimitsSettled() const {
  // With recalc_after_ 20, sample 19 is not settled and sample 20 is; 0 sets no wait.
  return recalc_after_ == 0 || sample_.SampleNo >= recalc_after_;
}

void ClsTrendAnalysis::Pass() {
  samples_ = ReadStoredSamples(job_);
  // The run rules and the search for the previous sample use this machine's samples alone, while
  // the zone rules use the whole list.
  machine_samples_ = OnMachine(samples_, job_.header.MachineNo);
  // Comes after both lists are filled, because restoring a counter walks back through the
  // machine's samples.
  if (counters_pending_) Reporting("", [&] { TrendSettingsAtFormLoad(); });
  // Such a sample is tested against the Ppk limit and nothing else.
  if (sample_100_percent_ == u"Y" && settings_.RaisesPpk()) {
    RaiseBelowLimit(sample_.PpkValue, settings_.PpkLimit, kPpkBelowLimitTrend);
    return;
  }
  Reporting("", [&] { PointsOutsideLimitForMean(); });
  // The range is tested only when the mean raised nothing, so a sample has at most one limit
  // trend.
  if (!mean_limit_) Reporting("", [&] { PointsOutsideLimitForRange(); });
  // The limit rules above run without settings; the rules below depend on them.
  if (settings_missing_) {
    success_ = false;
    return;
  }
  success_ = true;
  PreviousMeanRange();
  if (!previous_found_) return;
  ApplyRunRules();
  if (LimitsSettled()) ApplyZoneRules();
  if (settings_.RaisesPpk() && sample_100_percent_ == u"N") {
    RaiseBelowLimit(cpk_value_, settings_.CpkLimit, kCpkBelowLimitTrend);
  }
}

// A limit trend is left out of the results while reading_taken_ is not 0, but it still sets the
// level and goes to InsertIntoCorrectiveAction.
void ClsTrendAnalysis::Raise(RaisedTrend trend, bool limit_rule) {
  level_ = trend.level;
  InsertIntoCorrectiveAction(trend.level, trend.trend);
  if (!(limit_rule && reading_taken_ != 0)) results_.push_back(trend);
}

// Limit and capability rules ---------------------------------------------------------------------

void ClsTrendAnalysis::PointsOutsideLimitForMean() {
  mean_limit_ = false;
  const double mean = sample_.Mean;
  // Specification limits come first, so a mean beyond both kinds gets level 2. With specification
  // 9 to 11 and control 9.5 to 10.5, 11.2 is level 2, 10.7 level 1, and 10.5 raises nothing.
  if (mean > sample_.USL || mean < sample_.LSL) {
    mean_limit_ = true;
    Raise({2, kMeanBeyondSpecificationTrend}, true);
  } else if (mean > sample_.UCLx || mean < sample_.LCLx) {
    mean_limit_ = true;
    Raise({1, kMeanBeyondControlTrend}, true);
  }
}

void ClsTrendAnalysis::PointsOutsideLimitForRange() {
  if (sample_.Range > sample_.UCLr || sample_.Range < sample_.LCLr) {
    Raise({1, kRangeBeyondControlTrend}, true);
  }
}

void ClsTrendAnalysis::RaiseBelowLimit(double index, double limit, int trend) {
  if (index < limit) Raise({1, trend});
}

// Run counters and rules -------------------------------------------------------------------------

Columns ClsTrendAnalysis::CounterKey() const {
  return TrendJobKey(job_, Globals().ComputerName.trimmed());
}

void ClsTrendAnalysis::SaveCounters(int rule) {
  // Counters that KeptHere covers stay in this object and are not stored.
  if (KeptHere()) return;
  Reporting("", [&] { SaveRunCounters(CounterKey(), rule, counters_); });
}

// Each rule owns two counters: 2r for rising or above the centre, 2r + 1 for falling or below it.
// A positive stored count is worked out again from the sample history, and the pair is written
// back only if stored counters were found.
void ClsTrendAnalysis::TrendSettingsAtFormLoad() {
  if (!KeptHere()) {
    const std::optional<RunCounters> stored = ReadRunCounters(CounterKey());
    for (int r = 0; r < kRunRuleCount; ++r) {
      const RunRule& rule = kRunRules[r];
      const bool enabled[2] = {settings_.AnyOn({rule.a1, rule.a2}),
                               settings_.AnyOn({rule.b1, rule.b2})};
      const Walk walks[2] = {rule.centre_line ? Walk::kAbove : Walk::kRising,
                             rule.centre_line ? Walk::kBelow : Walk::kFalling};
      const double centre = rule.value == RunValue::kMean ? centre_mean_ : centre_range_;
      const std::vector<std::optional<double>> history = ValuesOf(machine_samples_, rule.value);
      for (int side = 0; side < 2; ++side) {
        int& counter = counters_[2 * r + side];
        // A side that is switched off keeps its present counter.
        if (!enabled[side]) continue;
        counter = stored ? (*stored)[2 * r + side] : 0;
        if (stored && counter > 0) counter = WalkBack(history, walks[side], centre, counter);
      }
      if (stored) SaveCounters(r);
    }
  }
  // For the active form the counters start at 0, whatever was restored above.
  if (FormIsActive()) counters_ = {};
  // Cleared last, so a restore that throws stays pending for the next pass.
  counters_pending_ = false;
}

void ClsTrendAnalysis::PreviousMeanRange() {
  previous_found_ = false;
  for (const JudgedSample& sample : machine_samples_) {
    // Matches by number, not by neighbour: sample 8 needs sample 7 on the same machine, and a gap
    // leaves previous_found_ false.
    if (sample.SampleNo != sample_.SampleNo - 1) continue;
    previous_mean_ = sample.XBar;
    previous_range_ = sample.SampleRange;
    previous_found_ = true;
  }
}

void ClsTrendAnalysis::ApplyRunRules() {
  for (int r = 0; r < kRunRuleCount; ++r) {
    const RunRule& rule = kRunRules[r];
    // Rules about the centre line wait until the limits are settled; rising and falling runs do
    // not use it.
    if (AnyOn(rule, settings_) && (!rule.centre_line || LimitsSettled())) {
      Reporting("", [&] { ApplyRun(r); });
    }
  }
}

void ClsTrendAnalysis::ApplyRun(int r) {
  const RunRule& rule = kRunRules[r];
  const bool mean = rule.value == RunValue::kMean;
  // A previous sample without the value is no rise or fall from 0: the rule passes it by.
  const std::optional<double> previous = mean ? previous_mean_ : previous_range_;
  if (!previous) return;
  const RunSample sample{.SampleNo = sample_.SampleNo,
                         .value = mean ? sample_.Mean : sample_.Range,
                         .previous = *previous,
                         .centre = mean ? centre_mean_ : centre_range_,
                         .starts_from_previous = !rule.centre_line || recalc_after_ == 0,
                         .kept_here = KeptHere()};
  const RunOutcome outcome =
      ApplyRunRule(rule, settings_, sample, machine_samples_, counters_[2 * r],
                   counters_[2 * r + 1], run_states_[r], level_);
  if (outcome.raised) Raise(*outcome.raised);
  if (outcome.save) SaveCounters(r);
}

void ClsTrendAnalysis::ResettingOfTrends(int trend) {
  if (!IsRunTrend(trend)) return;
  // Trends are numbered in pairs, one pair per rule: offsets 4 and 5 from kFirstRunTrend both give
  // rule 2. Either one clears both counters.
  const int rule = (trend - kFirstRunTrend) / 2;
  counters_[2 * rule] = 0;
  counters_[2 * rule + 1] = 0;
  SaveCounters(rule);
}

// Zone and middle-third rules --------------------------------------------------------------------

void ClsTrendAnalysis::ApplyZoneRules() {
  const ControlBand means{sample_.UCLx, sample_.LCLx};
  const ControlBand ranges{sample_.UCLr, sample_.LCLr};
  if (settings_.AnyOn({Switch::kMiddleThirdMean, Switch::kMiddleThirdRange})) {
    // The middle-third check yields at most one trend, whereas each call of `zones` can raise
    // several.
    if (const std::optional<int> trend = MiddleThirdTrend(
            samples_, means, ranges, sample_.Precision, sample_.SampleCount, settings_)) {
      Raise({1, *trend});
    }
  }
  const auto zones = [&](RunValue value, const ControlBand& band,
                         std::initializer_list<Switch> gate) {
    if (!settings_.AnyOn(gate)) return;
    for (const int trend : ZoneTrends(value, samples_, band, sample_.Precision, settings_)) {
      Raise({1, trend});
    }
  };
  zones(RunValue::kMean, means, {Switch::kZoneAMean, Switch::kZoneBMean, Switch::kZoneCMean});
  zones(RunValue::kRange, ranges, {Switch::kZoneARange, Switch::kZoneBRange, Switch::kZoneCRange});
}

// Corrective-action rows -------------------------------------------------------------------------

QString ClsTrendAnalysis::SampleNumbers(int trend) const {
  if (!IsRunTrend(trend)) return {};
  const int run_limit = run_states_[(trend - kFirstRunTrend) / 2].run_limit;
  // Sample 12 with a run_limit of 7 starts at 6 and gives "6,7,8,9,10,11,12,".
  const int first = sample_.SampleNo - run_limit + 1;
  QString numbers;
  // The max makes the loop run at least once, so a run trend never has an empty list.
  for (int sample_no = first; sample_no <= std::max(first, sample_.SampleNo); ++sample_no) {
    numbers += QString::number(sample_no) + u',';
  }
  return numbers;
}

void ClsTrendAnalysis::InsertIntoCorrectiveAction(int level, int trend) {
  Reporting("", [&] {
    // No row is written for this chart, though Raise still sets the level and can return the
    // trend.
    if (current_chart_ == u"PCT") return;
    bool short_form = IsShortForm(trend);
    // In this state only the two control-limit trends are written, and without sample numbers.
    if (reading_taken_ == -1) {
      if (trend != kMeanBeyondControlTrend && trend != kRangeBeyondControlTrend) return;
      short_form = true;
    }
    // Read once, so that date and time come from the same moment. The sample's own date and time
    // replace them separately, each only if valid.
    const QDateTime now = Now();
    const bool from_sample = Globals().QuenbyCommonFile;
    InsertCorrectiveAction(
        {.job = job_,
         .station = local_host_name_.isEmpty() ? Globals().ComputerName : local_host_name_,
         .level = level,
         .trend = trend,
         .sample_no = sample_.SampleNo,
         .sample_date = from_sample && sample_date_.isValid() ? sample_date_ : now.date(),
         .sample_time = from_sample && sample_time_.isValid() ? sample_time_ : now.time(),
         .manned = sample_.Manned,
         .trend_sample_nos = short_form ? std::nullopt : std::optional(SampleNumbers(trend))});
  });
}

}  // namespace spc
