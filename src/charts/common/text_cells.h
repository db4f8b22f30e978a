// The texts of a statistics panel: cells of label and value at pixel positions, all written by
// one routine in the panel's font.
#pragma once

#include <QPoint>
#include <QString>

#include <span>

#include "engine/chart_text.h"
#include "platform/canvas/chart_canvas.h"

namespace spc {

// What stands in place of a value that does not apply.
inline const QString kNotApplicable = "- NA -";

struct TextCell {
  QPoint pixel;  // Top left corner, in the canvas's pixels.
  QString text;
  bool title = false;  // In the panel's title font.
};

// The label, " : " and the value; a label that ends in its own colon takes the value at once.
QString LabelledValue(const QString& label, const QString& value, bool joined = false);

struct PanelFonts {
  FontVariables text;
  FontVariables title;
};

void WriteTextCells(ChartCanvas& canvas, std::span<const TextCell> cells, const PanelFonts& fonts,
                    const TextRequest& request);

// The height of a line of text in `font` on `canvas`, in its pixels, as the canvas sets it.
double LinePixels(const ChartCanvas& canvas, const FontVariables& font, const TextRequest& request);

// A canvas length in its pixels, by the ratio of twips to a pixel that the page was laid out
// with; halves go to the even pixel.
int ToPixels(double canvas_units, double twips_per_pixel);

}  // namespace spc
