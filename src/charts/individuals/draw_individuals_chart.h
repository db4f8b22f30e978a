// The individuals chart: one point per reading against the specification limits, on coloured
// zones, with captions, notes of readings kept apart as out of specification, remark ticks,
// hover records and the chart's mean. The chart form also draws the capability indices of its
// chart table over time ("CP", "CPK", "PP", "PPK") with it.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charts/individuals/individual_records.h"

namespace spc {

// `form_name` is "frmMeasurement" or "frmChart"; for any other name nothing is drawn.
void DrawXChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                            const IndividualRecords& records, const QString& form_name);

}  // namespace spc
