// The vertical lines of the histogram and their captions: the -3S and +3S points, the mean, the
// nominal value, the specification limits and the control limits.
#pragma once

#include <QRectF>
#include <QString>

#include <vector>

#include "charts/common/chart_writer.h"
#include "charts/histogram/histogram_layout.h"

namespace spc {

// A caption of a line, placed but not yet written.
struct LineCaption {
  QPointF at;
  QString text;
  Colour colour;
  int alignment;
  QRectF box;  // Where it stands, in twips; empty for the bar over the mean's X.
};

// A line whose value is missing is left out, with its caption. A caption that would touch one
// placed before it, or cross the axis of counts, goes to the other side of its line, or where it
// would still touch one, above.
// Gives the captions, to be written over the bars.
std::vector<LineCaption> PaintReferenceLines(ChartWriter& writer, const HistogramLayout& layout,
                                             const ChartEngineState& engine);

void WriteLineCaptions(ChartWriter& writer, const std::vector<LineCaption>& captions);

}  // namespace spc
