// The wear page's panels: the header above the wear trend, naming the instrument and its step,
// and the list below it of the station's wear charts with their predicted dates.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "engine/wear_trend.h"

namespace spc {

struct WearInstrument {
  QString number;
  QString description;
  QString company;
};

// The page frame (on screen), the date and time, and, when the chart code is the wear trend's, the
// instrument, its location and the step of `trend`. Sets the font of the texts that follow.
void ShowWearHeader(ChartEngineState& engine, ChartCanvas& canvas, const WearInstrument& instrument,
                    const WearTrend& trend);

// Where the header's lines end, in twips from the top of the page.
double WearHeaderBottom(const ChartEngineState& engine);

// One line per wear chart of the station whose step the instrument has: the step, its limits and
// the date on which its line reaches the limit it heads for, in fixed columns, a text too long for
// its column cut short; then the markers' legend. Shows the error box when a query fails or a
// value is missing, keeping the lines before it.
void ShowWearDetail(ChartEngineState& engine, ChartCanvas& canvas, const QString& station,
                    const QString& instrument);

}  // namespace spc
