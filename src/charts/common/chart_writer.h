// The texts of a drawing, in the font that the drawing chose last. Positions are twips.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "engine/chart_text.h"

namespace spc {

// Text angles in tenths of a degree: the axis labels read downwards.
inline constexpr double kDownwards = 2700;

// Alignment flags of the font variables.
inline constexpr int kLeftTop = 0;
inline constexpr int kRightTop = 2;

class ChartWriter {
 public:
  ChartWriter(ChartCanvas& canvas, AuxiliaryEngine& auxiliary, const ChartLayout& layout)
      : canvas_(canvas), auxiliary_(auxiliary), layout_(layout) {}

  void Font(double height_factor, double width_factor, double escapement, double weight,
            int alignment);
  // A size mode of -1 asks for the fixed small size of the measurement form's limit captions. The
  // zoom factor enlarges the text beyond the canvas zoom.
  void Write(QPointF at, const QString& text, int size_mode = 0, double zoom_factor = 1);
  // The height of a line of text in the font chosen last, in twips, as the canvas sets it.
  double LineTwips() const;
  // Where Write would set `text`: the box around its line, in twips.
  QRectF Box(QPointF at, const QString& text) const;

  ChartCanvas& canvas() { return canvas_; }

 private:
  TextRequest Request(int size_mode, double zoom_factor) const;

  ChartCanvas& canvas_;
  AuxiliaryEngine& auxiliary_;
  const ChartLayout& layout_;
};

}  // namespace spc
