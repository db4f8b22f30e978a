// The hot spot of a chart page's header where a click shows the trends raised: the number of
// trends that the header printed on the X-bar/R chart and the combined view.
#pragma once

#include <QPointF>
#include <QString>

#include <optional>

#include "engine/chart_engine_state.h"

namespace spc {

// Where the summary's label goes for a click at `at` twips, in twips: below the click and beside
// it, to the right where a label `label_width` wide fits on a canvas `canvas_width` wide, else to
// the left but never beyond the canvas's left edge. None for a click off the hot spot or another
// chart code, compared in any letter case.
std::optional<QPointF> TrendSummaryLabelPlace(const ChartEngineState& engine,
                                              const QString& chart_code, QPointF at,
                                              double label_width, double canvas_width);

}  // namespace spc
