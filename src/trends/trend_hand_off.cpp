/*
 * Passes one sample to the trend analyser in the chosen slot, runs its pass and acts on the trends
 * that come back. CallTrendClass reloads the analyser's settings when the slot sees another
 * parameter, hands the values over through setters and only then runs TrendAnalysis, so the pass
 * works on the sample in hand. The raised trends then become messages at a manned station, or
 * completed corrective-action rows and a status signal at an unmanned one. The slots are the state
 * kept between samples, and CreateTrendAnalysers has to run before the first hand-off.
 */
#include "trends/trend_hand_off.h"

#include "platform/environment.h"
#include "platform/error.h"
#include "shared/audit.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

void Hand(ClsTrendAnalysis& analyser, const TrendSample& sample) {
  const JobHeader& header = sample.job.header;
  analyser.CurrentChart(TextOf(sample.chart));
  analyser.SetJobSrNo(sample.job.JobSerialNo);
  analyser.SetMachineNo(header.MachineNo);
  analyser.SetPartParameterCode(sample.job.PartParaCode);
  analyser.SetSampleNo(sample.SampleNo);
  analyser.SetManned(sample.manned ? "True" : "False");
  analyser.SetLSL(sample.LSL);
  analyser.SetUSL(sample.USL);
  analyser.SetMean(sample.Mean);
  analyser.SetRange(sample.Range);
  analyser.SetXDoubleBar(sample.XDoubleBar);
  analyser.SetRangeBar(sample.RBar);
  analyser.SetWorkOrderNo(header.WorkOrderNo);
  analyser.SetJobStartDate(header.JobStartDate);
  analyser.SetWorkOrderDate(header.WorkOrderDate);
  analyser.SetPartNo(header.PartNo);
  analyser.SetProcessCode(header.ProcessCode);
  analyser.SetBatchNo(header.BatchNo);
  analyser.SetJobStartTime(header.JobStartTime.trimmed());
  analyser.SetSampleCount(sample.SampleCount);
  analyser.SetUCLx(sample.UCLx);
  analyser.SetLCLx(sample.LCLx);
  // The centre is midway between the control limits, while X-double-bar goes over separately:
  // limits of 9 and 12 give 10.5.
  analyser.SetCenterMean((sample.LCLx + sample.UCLx) / 2);
  analyser.SetUCLr(sample.UCLr);
  analyser.SetLCLr(sample.LCLr);
  analyser.SetReCalcLimitAfterSamples(sample.RecalcLimitAfterSamples);
  // The midpoint of the range limits, not R-bar.
  analyser.SetCenterRange((sample.UCLr + sample.LCLr) / 2);
  analyser.SetSample100Percent(sample.CentPercentInspInd);
  analyser.SetPpkValue(sample.LastPpk);
  analyser.SetCpkValue(sample.LastCpk);
  if (Globals().QuenbyCommonFile) {
    analyser.SampleDate(sample.SampleDate);
    analyser.SampleTime(sample.SampleTime);
  }
  analyser.SetPrecision(sample.Precision);
}

// Completes the sample's corrective-action row of the trend with the trend master's message and
// root cause; a trend without a root cause leaves it as written.
void UpdateCorrectiveAction(int level, int trend, const TrendSample& sample) {
  Reporting("UpdateCorrectiveAction()", [&] {
    const std::optional<Record> master = FirstRow(
        Sql("select CustomisedMessage, RootCauseCode from Trends where Trend = {}", trend));
    if (!master) return;
    const QString root_cause = (*master)[1].Text();
    if (root_cause.isEmpty()) return;
    // The clock is read once, so the date and time columns agree even when midnight passes during
    // the update.
    const QDateTime now = Now();
    const QString& user = Globals().LoggedInUser;
    // Trend, sample number and level complete the job key, so the same trend at another sample or
    // level is left alone.
    Columns key = TrendJobKey(sample.job, Globals().ComputerName);
    const QString level_text = QString::number(level);
    key.insert(key.end(),
               {{"Trend", trend}, {"SampleNo", sample.SampleNo}, {"Levels", level_text}});
    // The update and its audit entry share one transaction, so that they are stored together.
    InTransaction([&] {
      const int changed = Execute(Update(Sql("CorrectiveAction"),
                                         {{"CorrectiveAction", (*master)[0].Text()},
                                          {"ResponsibilityAssignedTo", user},
                                          {"CorrectiveActionTakenBy", user},
                                          {"RootCause", root_cause},
                                          {"TargetDateToComplete", now.date()},
                                          {"CorrectiveActionTakenDate", now.date()},
                                          {"CorrectiveActionTakenTime", now.time()}},
                                         AllEqual(key)));
      // Only an existing row is completed; when none matches, nothing has changed and no audit
      // entry is written.
      if (changed == 0) return;
      InsertAuditLog("CorrectiveAction", Change::kUpdate,
                     {sample.job.header.WorkOrderNo.trimmed(),
                      QString::number(sample.job.JobSerialNo), sample.job.PartParaCode.trimmed(),
                      QString::number(sample.SampleNo), QString::number(trend), level_text});
    });
  });
}

// Completes the rows of an unmanned station; true when nothing was raised.
bool CompleteRaisedTrends(ClsTrendAnalysis& analyser, const std::vector<RaisedTrend>& raised,
                          const TrendSample& sample) {
  bool no_trend = true;
  for (const RaisedTrend& trend : raised) {
    // A line without a positive level and trend does not count as raised, so it cannot turn the
    // signal to "ERR".
    if (trend.level <= 0 || trend.trend <= 0) continue;
    no_trend = false;
    if (sample.chart == ChartCode::kPct) continue;
    UpdateCorrectiveAction(trend.level, trend.trend, sample);
    analyser.ResettingOfTrends(trend.trend);
  }
  return no_trend;
}

}  // namespace

void CreateTrendAnalysers(TrendAnalysers& analysers) {
  // Assigning an empty array destroys both old analysers and forgets their last parameters, so the
  // first hand-off to the new one loads its settings.
  analysers = {};
  analysers[0].analyser = std::make_unique<ClsTrendAnalysis>();
}

void CallTrendClass(TrendAnalysers& analysers, int index, const TrendSample& sample,
                    const OperatorSignal& signal) {
  Reporting("CallTrendClass()", [&] {
    // The index is checked while still signed, because the cast to size_t would turn a negative
    // one into a huge value.
    if (index < 0 || index >= static_cast<int>(analysers.size())) {
      throw Error(ErrorNumber::kOutOfRange);
    }
    TrendAnalyserSlot& slot = analysers[static_cast<size_t>(index)];
    // CreateTrendAnalysers leaves slot 1 empty, so index 1 ends here unless the caller has put an
    // analyser in it.
    if (!slot.analyser) throw Error(ErrorNumber::kObjectNotSet);
    ClsTrendAnalysis& analyser = *slot.analyser;
    const ParameterKey parameter{sample.job.JobSerialNo, sample.job.PartParaCode.trimmed()};
    // An empty last_parameter equals no key, which makes the first hand-off load the settings. The
    // code was trimmed above, so padding alone is no change of parameter.
    if (slot.last_parameter != parameter) {
      analyser.RaisingTrendSetting();
      // Recorded after the load, so that a load that throws is tried again at the next hand-off.
      slot.last_parameter = parameter;
    }
    Hand(analyser, sample);
    const std::vector<RaisedTrend> raised = analyser.TrendAnalysis();
    if (sample.chart != ChartCode::kPct && sample.manned) {
      // No form is passed, so a mandatory level-2 trend shows its message here without disabling
      // anything.
      analyser.RaisingOfTrendMessage(raised, nullptr);
      return;
    }
    const bool no_trend = CompleteRaisedTrends(analyser, raised, sample);
    // The signal may be empty, and calling an empty std::function would throw.
    if (sample.chart != ChartCode::kPct && signal) {
      signal(sample.Instrument, no_trend ? "OK" : "ERR");
    }
  });
}

}  // namespace spc
