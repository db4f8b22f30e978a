// The trend analyser of one job parameter: it judges the newest sample by every trend rule that the
// station has switched on, keeps the run counters, writes a corrective-action row for each trend it
// raises and tells a manned station what was raised.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "trends/run_rules.h"
#include "trends/trend_ids.h"
#include "trends/trend_job.h"
#include "trends/trend_settings.h"

namespace spc {

// A form of the host that a mandatory level-2 trend disables.
class HostForm {
 public:
  virtual ~HostForm() = default;
  virtual void SetEnabled(bool enabled) = 0;
};

class ClsTrendAnalysis {
 public:
  // `active_form` names the host's active form. Without it no form name matches, so the counters
  // stay in TrendForXBar.
  explicit ClsTrendAnalysis(std::function<QString()> active_form = {});

  // Loads the station's settings and clears the sample's inputs, so it comes before the setters.
  // True when no rule beyond the two limit rules applies: no row for the station, every rule off,
  // or a failed load.
  bool RaisingTrendSetting();

  // One pass over the sample: the trends it raised, in the order raised.
  std::vector<RaisedTrend> TrendAnalysis();
  // Whether the last pass that judged the limits found the settings in place.
  bool TrendAnalysisSuccess() const { return success_; }
  // "0" before any raise, else the level of the trend raised last.
  QString TrendLevel() const { return QString::number(level_); }

  void InsertIntoCorrectiveAction(int level, int trend);
  // Both counters of a raised run's rule start again.
  void ResettingOfTrends(int trend);

  // One message per raised trend. Without a form every message is shown and nothing disabled.
  void RaisingOfTrendMessage(const std::vector<RaisedTrend>& list, HostForm* form);
  // Sets MessageText to the trend's message in the trend master; at a manned station trend 27's
  // message is shown at once, followed by `extra`.
  void CustomisedMessage(int trend, const QString& extra);
  const QString& MessageText() const { return message_text_; }

  // Each starts one run counter again; the argument is not used. In the order of the counters:
  // rising and falling means, rising and falling ranges, means above and below the centre, ranges
  // above and below it. What is stored changes with the next save of the pair.
  void TrendRun(int /*unused*/) { counters_[0] = 0; }
  void TrendRunDown(int /*unused*/) { counters_[1] = 0; }
  void RunRange(int /*unused*/) { counters_[2] = 0; }
  void DownRange(int /*unused*/) { counters_[3] = 0; }
  void GreaterThanMean(int /*unused*/) { counters_[4] = 0; }
  void LessThanMean(int /*unused*/) { counters_[5] = 0; }
  void GreaterThanRange(int /*unused*/) { counters_[6] = 0; }
  void LessThanRange(int /*unused*/) { counters_[7] = 0; }
  // The length of the run of rising means so far.
  void SetTrendRuns(int runs) { counters_[0] = runs; }

  // Lets go of the samples that the last pass read. Settings, inputs and counters stay, so the
  // next pass goes on where this one ended.
  void Dispose();

  // The host's station. The counters and corrective actions stay under this computer's name.
  void SetStationNo(const QString& station) { station_no_ = station; }
  void SetJobSrNo(int job_serial_no) { job_.JobSerialNo = job_serial_no; }
  void SetPartParameterCode(const QString& code) { job_.PartParaCode = code; }
  void SetWorkOrderNo(const QString& text) { job_.header.WorkOrderNo = text; }
  void SetWorkOrderDate(QDate date) { job_.header.WorkOrderDate = date; }
  void SetJobStartDate(QDate date) { job_.header.JobStartDate = date; }
  // A time typed with points is kept with colons.
  void SetJobStartTime(const QString& text);
  void SetPartNo(const QString& text) { job_.header.PartNo = text; }
  void SetProcessCode(const QString& text) { job_.header.ProcessCode = text; }
  void SetBatchNo(const QString& text) { job_.header.BatchNo = text; }
  void SetMachineNo(const QString& text) { job_.header.MachineNo = text; }

  void SetSampleNo(int sample_no) { sample_.SampleNo = sample_no; }
  void SetSampleCount(int count) { sample_.SampleCount = count; }
  void SetMean(double value) { sample_.Mean = value; }
  void SetRange(double value) { sample_.Range = value; }
  void SetXDoubleBar(double value) { sample_.XDoubleBar = value; }
  void SetRangeBar(double value) { sample_.RangeBar = value; }
  void SetLSL(double value) { sample_.LSL = value; }
  void SetUSL(double value) { sample_.USL = value; }
  void SetUCLx(double value) { sample_.UCLx = value; }
  void SetLCLx(double value) { sample_.LCLx = value; }
  void SetUCLr(double value) { sample_.UCLr = value; }
  void SetLCLr(double value) { sample_.LCLr = value; }
  void SetPpkValue(double value) { sample_.PpkValue = value; }
  void SetPrecision(int decimals) { sample_.Precision = decimals; }
  // "true", "false" in any case, or a number, 0 being false; anything else is refused.
  void SetManned(const QString& text);

  void SetCpkValue(double value) { cpk_value_ = value; }
  void SetCenterMean(double value) { centre_mean_ = value; }
  void SetCenterRange(double value) { centre_range_ = value; }
  void SetReCalcLimitAfterSamples(int count) { recalc_after_ = count; }
  void SetSample100Percent(const QString& text) { sample_100_percent_ = text; }
  void ReadingTaken(int flag) { reading_taken_ = flag; }
  void ActiveForm(const QString& name) { form_name_ = name; }
  void CurrentChart(const QString& code) { current_chart_ = code; }
  void LocalHostName(const QString& name) { local_host_name_ = name; }
  void SampleDate(QDate date) { sample_date_ = date; }
  void SampleTime(QTime time) { sample_time_ = time; }

 private:
  // What the settings load clears.
  struct SampleInputs {
    int SampleNo = 0;
    int SampleCount = 0;
    int Precision = 0;
    double Mean = 0;
    double Range = 0;
    double XDoubleBar = 0;
    double RangeBar = 0;
    double LSL = 0;
    double USL = 0;
    double UCLx = 0;
    double LCLx = 0;
    double UCLr = 0;
    double LCLr = 0;
    double PpkValue = 0;
    QString Manned;
  };

  void LoadSettings();
  void ResetTrendFields();
  void Pass();
  void TrendSettingsAtFormLoad();
  void PreviousMeanRange();
  void ApplyRunRules();
  void ApplyRun(int rule);
  void ApplyZoneRules();
  void PointsOutsideLimitForMean();
  void PointsOutsideLimitForRange();
  void RaiseBelowLimit(double index, double limit, int trend);
  void Raise(RaisedTrend trend, bool limit_rule = false);
  void SaveCounters(int rule);
  Columns CounterKey() const;
  bool KeptHere() const { return !form_name_.isEmpty(); }
  bool FormIsActive() const;
  bool LimitsSettled() const;
  QString SampleNumbers(int trend) const;

  std::function<QString()> active_form_;
  TrendJob job_;
  SampleInputs sample_;
  TrendSettings settings_;
  QString settings_station_;
  QString station_no_;
  QString form_name_;
  QString local_host_name_;
  QString current_chart_;
  QString sample_100_percent_;
  QString message_text_;
  QDate sample_date_;
  QTime sample_time_;
  double cpk_value_ = 0;
  double centre_mean_ = 0;
  double centre_range_ = 0;
  int recalc_after_ = 0;
  int reading_taken_ = 0;

  bool success_ = false;
  bool settings_missing_ = false;
  bool mean_limit_ = false;
  bool counters_pending_ = false;
  RunCounters counters_{};
  std::array<RunRuleState, kRunRuleCount> run_states_{};
  std::optional<double> previous_mean_;  // Missing where the previous sample has none.
  std::optional<double> previous_range_;
  bool previous_found_ = false;
  int level_ = 0;

  std::vector<JudgedSample> samples_;          // Of the pass, all machines.
  std::vector<JudgedSample> machine_samples_;  // Those of the job's machine.
  std::vector<RaisedTrend> results_;
};

}  // namespace spc
