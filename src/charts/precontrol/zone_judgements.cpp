/*
 * Sorts readings into zones and judges the totals, with the counts and the approval both kept in
 * engine.pre_control. UpdateReadingCounts adds one reading per call; ValidateSetting or
 * ValidateRun then judges what has been counted so far.
 */
#include "charts/precontrol/zone_judgements.h"

namespace spc {
namespace {

constexpr int kPanelHeight = 555;
constexpr int kPanelWidth = 525;

void Resize(JudgementPanel* panel) {
  if (panel) panel->Resize(kPanelHeight, kPanelWidth);
}

// The rule of the engine's limits, one-sided indicator, zone variant and setting count.
PreControlRule PreControlRuleOf(const ChartEngineState& engine) {
  const ChartLimits& limits = engine.limits;
  return {.tolerance = {.lower = limits.LSLChart.value_or(engine.upper_scale.lcl()),
                        .upper = limits.USLChart.value_or(engine.upper_scale.ucl()),
                        .sides = PreControlSides(limits)},
          .sixths = engine.modes.DravikFlag,
          .setting_count = engine.modes.PreCntrlChartApprvCnt};
}

}  // namespace

Sides PreControlSides(const ChartLimits& limits) {
  return SidesWithLimits(ParseSides(limits.OneSideInd), limits.LSLChart.has_value(),
                         limits.USLChart.has_value());
}

void UpdateReadingCounts(ChartEngineState& engine, double reading) {
  if (const std::optional<PreControlZone> zone = ZoneOf(reading, PreControlRuleOf(engine))) {
    engine.pre_control.Count(*zone);
  }
}

bool ValidateSetting(ChartEngineState& engine, JudgementPanel* panel, bool no_controls) {
  JudgementPanel* shown = no_controls ? nullptr : panel;
  Resize(shown);
  const std::optional<PreControlJudgement> judgement = JudgeSetting(engine.pre_control);
  // False here means undecided, not rejected; SettingApproved keeps its earlier value.
  if (!judgement) return false;
  engine.pre_control.SettingApproved = judgement->approved;
  if (shown) {
    shown->SetCaption(judgement->caption);
    // A rejection changes the caption but does not bring up the panel.
    if (judgement->approved) shown->Show();
  }
  return judgement->approved;
}

std::optional<bool> ValidateRun(ChartEngineState& engine, JudgementPanel* panel) {
  Resize(panel);
  PreControlZoneCounts& counts = engine.pre_control;
  // Set even when no judgement follows. From then on the point painter counts only the newest two
  // readings of the run.
  counts.SettingApproved = true;
  const std::optional<PreControlJudgement> judgement = JudgeRun(counts);
  if (!judgement) return std::nullopt;
  if (panel) {
    if (!engine.modes.ReadingMode) panel->Show();
    panel->SetCaption(judgement->caption);
  }
  // The next judgement starts from fresh counts; an undecided call returns earlier and keeps them.
  counts.ResetCounts();
  return judgement->approved;
}

}  // namespace spc
