// The header band of a chart page drawn from the station's chart tables: company, job, part,
// process, the period of the data, parameter, machine and unit (or the subgroup size of an
// attribute chart), the chart's title, the print time, and the page's free header and footer text.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"

namespace spc {

// What the header reads beyond the engine's state.
struct PageHeaderContext {
  QString company;
  QString source;  // The chart data source: "ON" and "HISTR" print the period's labels alone.
  ReportWindow window;
  QDateTime now;
  // Fills the trend summary and gives the number of trends raised. Asked only on screen, for the
  // X-bar/R chart and the combined view.
  std::function<int()> raised_trends;
};

// Prints the header over what `canvas` shows, at the engine's pixel ratios and zoom, and keeps the
// place of the "Trends" text, where a click shows the trend summary. A chart code of neither the
// variable nor the attribute charts gets the footer, the print time and the header text alone.
// Prints nothing when a pixel ratio is no number; throws for a ratio of 0.
void ShowPageHeader(ChartEngineState& engine, ChartCanvas& canvas,
                    const PageHeaderContext& context);

}  // namespace spc
