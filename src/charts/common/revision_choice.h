// Which control-limit revisions the engine's charts show while several are on one chart.
#pragma once

#include "engine/chart_engine_state.h"
#include "engine/revision_window.h"

namespace spc {

inline RevisionChoice RevisionChoiceOf(const ChartEngineState& engine) {
  return {.key = {engine.job.JobSerialNo, engine.job.PartParaCode, engine.modes.HistoryGlobalJobs},
          .date_selection = engine.modes.DateSelection,
          .dates = CurrentReportWindow(),
          .three_only = engine.font.plain_text};
}

}  // namespace spc
