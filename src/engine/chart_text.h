// Every text on a chart goes through WriteChartText, in one of a few styles. The sizes were chosen
// for a fixed system face and are given in the canvas's pixels; the canvas raises any size too
// small to read.
#pragma once

#include <QPointF>
#include <QString>

#include "platform/canvas/chart_canvas.h"

namespace spc {

// The caller's choice for the texts that follow, until it chooses again.
struct FontVariables {
  double height_factor = 0;  // Screen height per unit of zoom.
  double width_factor = 0;
  double escapement = 0;  // Tenths of a degree; 900 writes upwards.
  double orientation = 0;
  double weight = 0;  // 400 normal, 700 bold.
  int alignment = 0;  // 0 left and top, 2 right, 6 centre, 24 on the baseline; may be added.
  bool angle_text = false;
  bool plain_text = false;  // Limits the revisions on show to three.
};

enum class TextStyle {
  kChart,      // Sizes from the font variables and the size mode.
  kRight,      // Right-aligned, normal weight.
  kBoldRight,  // Right-aligned, a little heavier and narrower.
  kUpwards,    // Right-aligned, written upwards.
  kDownwards,  // Written downwards.
  kSmall,      // Upright and a little heavy.
  kLarge,      // Upright, a size up from kSmall.
};

// Of one text. For TextStyle::kChart, a size mode of 1 or -1 asks for a fixed small size and a
// weight above 0 overrides the font variables; the other styles have their own weight.
struct TextRequest {
  double zoom = 0;  // CanvasZoom, normally.
  bool printing = false;
  int weight = 0;
  int size_mode = 0;
  bool combine_print = false;  // The smaller printed sizes of the combined page.
};

// The font of one text on `canvas`. Printed sizes are fixed in points, whatever the resolution.
CanvasFont ChartFont(TextStyle style, const FontVariables& variables, const QString& text,
                     const TextRequest& request, const ChartCanvas& canvas);

void WriteChartText(ChartCanvas& canvas, QPointF at, const QString& text, TextStyle style,
                    const FontVariables& variables, const TextRequest& request);

// What the alignment flags of FontVariables ask for.
HorizontalAlign HorizontalAlignOf(int alignment);
VerticalAlign VerticalAlignOf(int alignment);

}  // namespace spc
