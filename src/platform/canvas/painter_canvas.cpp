/*
 * Turns chart calls given in twips into QPainter calls in pixels. Shapes and text with NaN or
 * infinite coordinates are dropped; the others get the painter from Painter(), which begins it
 * when needed, and set the pen and brush they use from the state the canvas stores, so that state
 * outlives a Finish(). The painting has to be finished before its device is shown or printed.
 * CanvasWidget keeps a backing image with a canvas on it, and its paint event copies from that
 * image.
 */
#include "platform/canvas/painter_canvas.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "platform/canvas/chart_face.h"
#include "platform/error.h"

namespace spc {
namespace {

constexpr double kTwipsPerInch = 1440;
// Of a screen at its nominal 96 dots per inch.
constexpr double kScreenTwipsPerPixel = 15;
// What the system colour of scroll bars shows.
constexpr QRgb kScrollBarGrey = qRgb(200, 200, 200);
// RgbColour fills only the low 24 bits for components of 0 to 255, which leaves the top bit free
// to mark a system colour.
constexpr Colour kSystemColourBit = 0x80000000;

Qt::PenStyle QtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::kSolid: return Qt::SolidLine;
    case PenStyle::kDash: return Qt::DashLine;
    case PenStyle::kDot: return Qt::DotLine;
    case PenStyle::kDashDot: return Qt::DashDotLine;
    case PenStyle::kDashDotDot: return Qt::DashDotDotLine;
    case PenStyle::kInvisible: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

Qt::BrushStyle QtBrushStyle(FillStyle style) {
  switch (style) {
    case FillStyle::kSolid: return Qt::SolidPattern;
    case FillStyle::kTransparent: return Qt::NoBrush;
    case FillStyle::kHorizontalLines: return Qt::HorPattern;
    case FillStyle::kVerticalLines: return Qt::VerPattern;
    // Qt's backward diagonal rises to the right and its forward one falls.
    case FillStyle::kUpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::kDownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::kCross: return Qt::CrossPattern;
    case FillStyle::kDiagonalCross: return Qt::DiagCrossPattern;
  }
  return Qt::NoBrush;
}

// Lines along the pixel grid stay crisp without smoothing; others need it.
bool AlongTheGrid(QPointF from, QPointF to) { return from.x() == to.x() || from.y() == to.y(); }

// The corners may come in either order: (10, 20) and (4, 5) give a box at (4, 5), 6 wide and 15
// high.
QRectF BoxOf(QPointF corner, QPointF opposite) { return QRectF(corner, opposite).normalized(); }

bool Finite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

// The colour that a chart colour stands for, system colours resolved.
QColor ToQColor(Colour colour) {
  if ((colour & kSystemColourBit) != 0) return QColor::fromRgb(kScrollBarGrey);
  // The lowest byte is red, while QRgb keeps blue there, so the bytes are taken out one by one.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

PainterCanvas::PainterCanvas(QPaintDevice& device, double twips_per_pixel_x,
                             double twips_per_pixel_y)
    : device_(device),
      twips_per_pixel_x_(twips_per_pixel_x),
      twips_per_pixel_y_(twips_per_pixel_y) {}

PainterCanvas::PainterCanvas(QImage& image)
    : PainterCanvas(image, kScreenTwipsPerPixel, kScreenTwipsPerPixel) {}

// At 600 dots per inch a pixel is 1440 / 600 = 2.4 twips.
PainterCanvas::PainterCanvas(QPrinter& printer)
    : PainterCanvas(printer, kTwipsPerInch / printer.logicalDpiX(),
                    kTwipsPerInch / printer.logicalDpiY()) {}

// The device is held by reference and has to outlive the canvas, since the painting may end only
// here.
PainterCanvas::~PainterCanvas() { Finish(); }

void PainterCanvas::Finish() {
  if (painter_.isActive()) painter_.end();
}

// A printer that cannot start its job would otherwise take the page and print nothing.
QPainter& PainterCanvas::Painter() {
  if (painter_.isActive()) return painter_;
  if (!painter_.begin(&device_) && device_.devType() == QInternal::Printer) {
    throw Error(ErrorNumber::kPrinter);
  }
  return painter_;
}

QSizeF PainterCanvas::PixelSize() const {
  // An image 800 pixels wide at a ratio of 2 is 400 units wide, and Width() then gives 400 * 15 =
  // 6000 twips.
  return QSizeF(device_.width(), device_.height()) / device_.devicePixelRatioF();
}

double PainterCanvas::Width() const { return PixelSize().width() * twips_per_pixel_x_; }
double PainterCanvas::Height() const { return PixelSize().height() * twips_per_pixel_y_; }

QPointF PainterCanvas::ToPixels(QPointF twips) const {
  return {twips.x() / twips_per_pixel_x_, twips.y() / twips_per_pixel_y_};
}

QPen PainterCanvas::PenOf(Colour colour) const {
  // A width below 1 is drawn as 1, though DrawWidth() still gives the value that was set.
  QPen pen(ToQColor(colour), std::max(draw_width_, 1.0), QtPenStyle(draw_style_));
  // Qt's default square cap would carry lines and dashes half a pen width past their ends.
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

void PainterCanvas::Clear() {
  QPainter& painter = Painter();
  painter.resetTransform();
  painter.fillRect(QRectF(QPointF(), PixelSize()), Qt::white);
}

void PainterCanvas::Line(QPointF from, QPointF to, Colour colour) {
  // Tested before Painter() is called, so a dropped line does not begin a painting.
  if (!Finite(from) || !Finite(to)) return;
  QPainter& painter = Painter();
  const QPointF a = ToPixels(from);
  const QPointF b = ToPixels(to);
  painter.setRenderHint(QPainter::Antialiasing, !AlongTheGrid(a, b));
  painter.setPen(PenOf(colour));
  painter.drawLine(a, b);
}

void PainterCanvas::Box(QPointF corner, QPointF opposite, Colour colour) {
  if (!Finite(corner) || !Finite(opposite)) return;
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(PenOf(colour));
  painter.setBrush(QBrush(ToQColor(fill_colour_), QtBrushStyle(fill_)));
  painter.drawRect(BoxOf(ToPixels(corner), ToPixels(opposite)));
}

void PainterCanvas::FilledBox(QPointF corner, QPointF opposite, Colour colour) {
  if (!Finite(corner) || !Finite(opposite)) return;
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QRectF box = BoxOf(ToPixels(corner), ToPixels(opposite));
  // This fill uses neither the pen nor the stored fill style, so the box is filled even when its
  // outline is invisible.
  painter.fillRect(box, ToQColor(colour));
  if (draw_style_ != PenStyle::kInvisible) {
    painter.setPen(PenOf(colour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
  }
}

// A radius of 60 with an aspect of 2 gives half-axes of 30 across and 60 down; with 0.5 it gives
// 60 across and 30 down.
void PainterCanvas::Circle(QPointF centre, double radius, Colour colour, double aspect) {
  if (!Finite(centre) || !std::isfinite(radius) || !std::isfinite(aspect)) return;
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(PenOf(colour));
  painter.setBrush(QBrush(ToQColor(fill_colour_), QtBrushStyle(fill_)));
  // The radius is the longer half-axis.
  const double half_width = aspect > 1 ? radius / aspect : radius;
  const double half_height = aspect > 1 ? radius : radius * aspect;
  // Each half-axis is scaled by its own resolution, which keeps a circle round on a printer whose
  // two resolutions differ.
  painter.drawEllipse(ToPixels(centre), half_width / twips_per_pixel_x_,
                      half_height / twips_per_pixel_y_);
}

void PainterCanvas::Text(QPointF at, const QString& text, const CanvasFont& font) {
  if (!Finite(at)) return;
  QPainter& painter = Painter();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont face = ChartFace(font, twips_per_pixel_y_);
  const QFontMetricsF metrics(face, &device_);
  const double advance = metrics.horizontalAdvance(text);
  // The offsets run from the reference point to the left end of the baseline, so left and baseline
  // alignment keep 0. A centred text 40 wide starts at -20; with top alignment and an ascent of
  // 12, its baseline lies 12 below the point.
  double dx = 0;
  if (font.horizontal == HorizontalAlign::kRight) dx = -advance;
  if (font.horizontal == HorizontalAlign::kCentre) dx = -advance / 2;
  double baseline = 0;
  if (font.vertical == VerticalAlign::kTop) baseline = metrics.ascent();
  if (font.vertical == VerticalAlign::kBottom) baseline = -metrics.descent();
  // Moving before turning makes the text turn about its reference point. Qt turns clockwise, hence
  // the minus: an escapement of 900 becomes -90 degrees and the text runs upwards. The restore
  // keeps the move and the turn from the shapes drawn next.
  painter.save();
  painter.translate(ToPixels(at));
  painter.rotate(-font.escapement / 10.0);
  painter.setFont(face);
  painter.setPen(ToQColor(fore_colour_));
  painter.drawText(QPointF(dx, baseline), text);
  painter.restore();
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  MakeBackingImage();
}

// The canvas is declared after the image, so it is destroyed first and ends its painting while the
// image still exists.
CanvasWidget::~CanvasWidget() = default;

ChartCanvas& CanvasWidget::Canvas() {
  // A new canvas starts with the default pen and colours, and references to the old one dangle, so
  // callers should ask again before each drawing.
  if (image_.size() != size() * devicePixelRatioF()) MakeBackingImage();
  return *canvas_;
}

void CanvasWidget::MakeBackingImage() {
  // The old canvas paints on image_ itself, so its painting has to end before the image is
  // replaced.
  canvas_.reset();
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // A new QImage holds undefined pixels until it is filled.
  image_.fill(Qt::white);
  canvas_ = std::make_unique<PainterCanvas>(image_);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  // Ends any painting on the image before it is read; the next drawing call begins again.
  canvas_->Finish();
  QPainter painter(this);
  // The source is in image pixels: at a ratio of 2, an update at (10, 20) is read from (20, 40).
  painter.drawImage(event->rect(), image_,
                    QRectF(event->rect().topLeft() * image_.devicePixelRatio(),
                           event->rect().size() * image_.devicePixelRatio()));
}

}  // namespace spc
