// The pre-control chart of a parameter's readings: its red, yellow and green zones between and
// beyond the specification limits, the machine setting's readings and the run window's, the zone
// counts, and the setting's judgement once the setting is complete.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_records.h"
#include "charts/precontrol/judgement_panel.h"

namespace spc {

// One record per reading, in reading order: `upper` is the reading (empty when there is none),
// `date` and `time` when it was taken, `SampleNo` its reading number and `SampleNo1` its sample,
// by which its remarks are found. The chart form's records are the rows of its chart table:
// `SampleNo` the row's number and `SampleNo1` the row's reading number.
//
// `form_name` is "frmMeasurement" or "frmChart"; another form draws no zones and no labels. The
// judgement shows on `panel` when one is given, except on the chart form. Reads the remarks of the
// run window in two statements.
void DrawPreControlForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                                const ChartRecords& records, const QString& form_name,
                                JudgementPanel* panel = nullptr);

}  // namespace spc
