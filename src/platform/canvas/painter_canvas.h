// A ChartCanvas that paints with QPainter on an image, a printer or a widget's backing image.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "platform/canvas/chart_canvas.h"

class QPrinter;

namespace spc {

class PainterCanvas : public ChartCanvas {
 public:
  // An image is taken for a screen: 15 twips to its pixel, its device pixel ratio aside.
  explicit PainterCanvas(QImage& image);
  explicit PainterCanvas(QPrinter& printer);
  ~PainterCanvas() override;

  // Ends the painting, so that the device can be shown or printed; the next call begins again.
  void Finish();

  void Clear() override;
  double Width() const override;
  double Height() const override;
  double TwipsPerPixelX() const override { return twips_per_pixel_x_; }
  double TwipsPerPixelY() const override { return twips_per_pixel_y_; }
  double DrawWidth() const override { return draw_width_; }
  void SetDrawWidth(double pixels) override { draw_width_ = pixels; }
  PenStyle DrawStyle() const override { return draw_style_; }
  void SetDrawStyle(PenStyle style) override { draw_style_ = style; }
  FillStyle Fill() const override { return fill_; }
  void SetFill(FillStyle style) override { fill_ = style; }
  Colour FillColour() const override { return fill_colour_; }
  void SetFillColour(Colour colour) override { fill_colour_ = colour; }
  Colour ForeColour() const override { return fore_colour_; }
  void SetForeColour(Colour colour) override { fore_colour_ = colour; }

  using ChartCanvas::Circle;
  using ChartCanvas::Line;
  void Line(QPointF from, QPointF to, Colour colour) override;
  void Box(QPointF corner, QPointF opposite, Colour colour) override;
  void FilledBox(QPointF corner, QPointF opposite, Colour colour) override;
  void Circle(QPointF centre, double radius, Colour colour, double aspect) override;
  void Text(QPointF at, const QString& text, const CanvasFont& font) override;

 private:
  PainterCanvas(QPaintDevice& device, double twips_per_pixel_x, double twips_per_pixel_y);
  QPainter& Painter();
  // In the units that the painter works in, which a high-density image multiplies.
  QSizeF PixelSize() const;
  QPointF ToPixels(QPointF twips) const;
  QPen PenOf(Colour colour) const;

  QPaintDevice& device_;
  QPainter painter_;
  double twips_per_pixel_x_;
  double twips_per_pixel_y_;
  double draw_width_ = 1;
  PenStyle draw_style_ = PenStyle::kSolid;
  FillStyle fill_ = FillStyle::kTransparent;
  Colour fill_colour_ = colours::kBlack;
  Colour fore_colour_ = colours::kBlack;
};

// A widget that shows what is drawn on its canvas, sharp at any device pixel ratio. The canvas
// fits the widget's size when it is asked for: after a resize it is a new, white one, and its
// owner draws again.
class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(QWidget* parent = nullptr);
  ~CanvasWidget() override;

  ChartCanvas& Canvas();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeBackingImage();

  QImage image_;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace spc
