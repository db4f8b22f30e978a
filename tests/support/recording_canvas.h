// A canvas that remembers what was drawn on it, in order, with the pen and fill in force.
#pragma once

#include <QPointF>
#include <QString>

#include <variant>
#include <vector>

#include "platform/canvas/chart_canvas.h"

namespace spc {

// The width is in pixels. A new canvas starts with these defaults, and the comparison lets a test
// check a whole pen at once.
struct Pen {
  double width = 1;
  PenStyle style = PenStyle::kSolid;
  bool operator==(const Pen&) const = default;
};

// Boxes and circles record it; lines and texts do not.
struct Brush {
  FillStyle style = FillStyle::kTransparent;
  Colour colour = colours::kBlack;
  bool operator==(const Brush&) const = default;
};

// Carries no data: its place among the other calls tells when the canvas was cleared.
struct ClearCall {};
struct LineCall {
  QPointF from;
  QPointF to;
  Colour colour;
  Pen pen;
};
// Stands for both Box and FilledBox, which only `filled` tells apart.
struct BoxCall {
  QPointF corner;
  QPointF opposite;
  Colour colour;
  bool filled;  // Filled in its own colour; otherwise the inside follows `brush`.
  Pen pen;
  Brush brush;
};
struct CircleCall {
  QPointF centre;
  double radius;
  Colour colour;
  double aspect;
  Pen pen;
  Brush brush;
};
// The colour is the canvas's fore colour at the time, since Text is not given one.
struct TextCall {
  QPointF at;
  QString text;
  CanvasFont font;
  Colour colour;
};

using CanvasCall = std::variant<ClearCall, LineCall, BoxCall, CircleCall, TextCall>;

// The setters only change the current pen, brush and fore colour; each drawing call copies what it
// needs of them into its record. A later change therefore leaves earlier records as they were.
class RecordingCanvas : public ChartCanvas {
 public:
  // A screen of `width` by `height` twips, 15 twips to the pixel.
  RecordingCanvas(double width, double height, double twips_per_pixel = 15)
      : width_(width), height_(height), twips_per_pixel_(twips_per_pixel) {}

  const std::vector<CanvasCall>& calls() const { return calls_; }
  // Empties the record but keeps the pen, brush and fore colour, so the next call is still
  // recorded with the settings made before.
  void Forget() { calls_.clear(); }

  // The calls of one kind, in order.
  template <typename Call>
  std::vector<Call> Of() const {
    std::vector<Call> found;
    for (const CanvasCall& call : calls_) {
      // `get_if` gives null for a call of another kind, which is passed over; with no match the
      // result is empty.
      if (const auto* match = std::get_if<Call>(&call)) found.push_back(*match);
    }
    return found;
  }
  std::vector<QString> Texts() const;

  // Adds a record and removes none, so a test can still see what was drawn before the clearing.
  void Clear() override { calls_.emplace_back(ClearCall{}); }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  // One ratio serves both axes: at 15, a width of 3000 twips is 200 pixels.
  double TwipsPerPixelX() const override { return twips_per_pixel_; }
  double TwipsPerPixelY() const override { return twips_per_pixel_; }
  double DrawWidth() const override { return pen_.width; }
  void SetDrawWidth(double pixels) override { pen_.width = pixels; }
  PenStyle DrawStyle() const override { return pen_.style; }
  void SetDrawStyle(PenStyle style) override { pen_.style = style; }
  FillStyle Fill() const override { return brush_.style; }
  void SetFill(FillStyle style) override { brush_.style = style; }
  Colour FillColour() const override { return brush_.colour; }
  void SetFillColour(Colour colour) override { brush_.colour = colour; }
  Colour ForeColour() const override { return fore_colour_; }
  void SetForeColour(Colour colour) override { fore_colour_ = colour; }

  using ChartCanvas::Circle;
  using ChartCanvas::Line;
  // The using declarations above are needed because overriding one overload would hide the base
  // class's others of the same name.
  void Line(QPointF from, QPointF to, Colour colour) override {
    calls_.emplace_back(LineCall{from, to, colour, pen_});
  }
  void Box(QPointF corner, QPointF opposite, Colour colour) override {
    calls_.emplace_back(BoxCall{corner, opposite, colour, false, pen_, brush_});
  }
  // The brush is recorded here too, though the inside takes the box's own colour.
  void FilledBox(QPointF corner, QPointF opposite, Colour colour) override {
    calls_.emplace_back(BoxCall{corner, opposite, colour, true, pen_, brush_});
  }
  void Circle(QPointF centre, double radius, Colour colour, double aspect) override {
    calls_.emplace_back(CircleCall{centre, radius, colour, aspect, pen_, brush_});
  }
  void Text(QPointF at, const QString& text, const CanvasFont& font) override {
    calls_.emplace_back(TextCall{at, text, font, fore_colour_});
  }

 private:
  double width_;
  double height_;
  double twips_per_pixel_;
  Pen pen_;
  Brush brush_;
  Colour fore_colour_ = colours::kBlack;
  std::vector<CanvasCall> calls_;
};

}  // namespace spc
