// The engine's pre-control counting and judgements. A judgement is made whether or not the host
// gives a panel to show it on.
#pragma once

#include <optional>

#include "engine/chart_engine_state.h"
#include "charts/precontrol/judgement_panel.h"

namespace spc {

// The sides whose zones the chart draws and counts: a two-sided parameter with one limit missing
// takes the one-sided form of the other, and one whose only limit is missing has none.
Sides PreControlSides(const ChartLimits& limits);

// Counts the reading in its zone; a parameter of unknown sides counts nothing. The zones of a
// one-sided chart reach to the scale's end where the other limit is missing.
void UpdateReadingCounts(ChartEngineState& engine, double reading);

// Judges the setting from the counts and keeps the outcome in SettingApproved when it judges.
// True only for an approved setting. `panel` shows the judgement unless `no_controls`.
bool ValidateSetting(ChartEngineState& engine, JudgementPanel* panel, bool no_controls);

// Judges the running process; empty when the counts decide nothing. A decision resets the counts
// and, outside reading entry, shows the panel.
std::optional<bool> ValidateRun(ChartEngineState& engine, JudgementPanel* panel);

}  // namespace spc
