// The draw step of each chart of the station tables, and what the steps share. The drivers'
// skeleton runs a step once the header's texts and the job parameter are in the engine; the step
// reads the chart's detail rows, sets the scales from the header and draws.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "platform/database/row.h"
#include "platform/dialogs.h"
#include "engine/chart_engine_state.h"
#include "charttables/station_chart_header.h"

namespace spc {

inline constexpr char kNoReadingTaken[] = "No reading taken for a parameter(s)";
inline constexpr char kChartForm[] = "frmChart";

inline void Tell(const QString& text) { ShowMessage({.text = text}); }

inline bool IsCapabilityTrend(const QString& chart_code) {
  return chart_code == u"CP" || chart_code == u"CPK" || chart_code == u"PP" || chart_code == u"PPK";
}

// What a chart's own step works with.
struct DriverRun {
  ChartEngineState& state;
  const Row& header;
  const ChartParameter& parameter;
  const StationChart& detail;
  ChartCanvas& canvas;
  QString chart_code;  // The engine's, upper-cased.
  bool fetched;        // The tables were filled for this drawing.
};

// The individuals chart and the four capability trends.
void DrawIndividuals(DriverRun& run);

// The charts of single readings.
void DrawMovingRange(DriverRun& run);
void DrawPreControl(DriverRun& run);

// The charts of samples.
void DrawMedian(DriverRun& run);
void DrawXBarS(DriverRun& run);

// The X-bar/R chart, with its revisions of the limits, and the combined page.
void DrawXBarR(DriverRun& run);

}  // namespace spc
