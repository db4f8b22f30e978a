// The texts of a statistics panel: cells of label and value at pixel positions, all written by
// one routine in the panel's font.
#pragma once

#include <QPoint>
#include <QString>

#include <span>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_text.h"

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

// Twips per pixel as the engine holds them. Throws for a text that is no number, and for 0.
double PixelRatioOf(const QString& text);

// The height of a line of text in `font` on `canvas`, in its pixels, as the canvas sets it.
double LinePixels(const ChartCanvas& canvas, const FontVariables& font, const TextRequest& request);

}  // namespace spc
