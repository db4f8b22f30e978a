/*
 * Draws through PainterCanvas on images, a widget and a PDF printer, then reads back pixels, sizes
 * or the file to check the result. Positions are given in twips, 1440 to the inch, and must land
 * in the same place whatever the device's resolution. Painting has to be ended, by Finish or by
 * the canvas going out of scope, before most tests look at the result. The last tests check the
 * font that ChartFace picks for a requested height.
 */
#include "platform/canvas/painter_canvas.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <limits>

#include "platform/canvas/chart_face.h"

namespace spc {
namespace {

// 1440 twips to the inch at 96 pixels to the inch.
constexpr double kTwipsPerPixel = 15;

// Turns twips into the image's own pixels, counting its density, and cuts to the pixel that holds
// the point: 750 twips is pixel 50 at ratio 1 and pixel 100 at ratio 2.
QColor PixelAt(const QImage& image, double x_twips, double y_twips) {
  const double ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(x_twips / kTwipsPerPixel * ratio),
                          static_cast<int>(y_twips / kTwipsPerPixel * ratio));
}

TEST(PainterCanvas, PaintsBoxesLinesAndFilledCirclesWhereTheTwipsSay) {
  QImage image(200, 100, QImage::Format_RGB32);
  {
    // The braces destroy the canvas, which ends its painting, before the pixels are read.
    PainterCanvas canvas(image);
    EXPECT_DOUBLE_EQ(canvas.Width(), 3000);
    EXPECT_DOUBLE_EQ(canvas.Height(), 1500);
    canvas.Clear();
    canvas.FilledBox({0, 0}, {1500, 750}, colours::kYellow);
    canvas.SetDrawWidth(3);
    canvas.Line({0, 1200}, {3000, 1200}, colours::kRed);
    canvas.SetFill(FillStyle::kSolid);
    canvas.SetFillColour(colours::kBlue);
    canvas.Circle({2250, 450}, 300, colours::kBlack);
  }
  EXPECT_EQ(PixelAt(image, 750, 375), QColor(Qt::yellow));
  EXPECT_EQ(PixelAt(image, 1500, 1200), QColor(Qt::red));
  EXPECT_EQ(PixelAt(image, 2250, 450), QColor(Qt::blue));
  // This point lies between the circle, whose edge reaches down to 450 + 300 = 750, and the line
  // at 1200, so it must still be white.
  EXPECT_EQ(PixelAt(image, 2250, 1000), QColor(Qt::white));
}

TEST(PainterCanvas, StaysInTwipsOnAHighDensityImage) {
  QImage image(400, 200, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  PainterCanvas canvas(image);
  // 400 pixels at a ratio of 2 count as 200, and 200 * 15 = 3000, the same as for an ordinary
  // image 200 pixels wide.
  EXPECT_DOUBLE_EQ(canvas.Width(), 3000);
  canvas.Clear();
  canvas.FilledBox({1500, 0}, {3000, 1500}, colours::kGreen);
  canvas.Finish();
  // The box starts at 1500 twips, which is pixel 200 of the image, so the far corner is green and
  // pixel 198 stays white.
  EXPECT_EQ(image.pixelColor(399, 199), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(198, 100), QColor(Qt::white));
}

TEST(PainterCanvas, AnInvisiblePenStillFillsABox) {
  QImage image(20, 20, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  canvas.Clear();
  canvas.SetDrawStyle(PenStyle::kInvisible);
  canvas.FilledBox({0, 0}, {300, 300}, colours::kRed);
  // At 150 twips the line would cross row 10, where the colour is read; red there shows that the
  // box was filled and the line left out.
  canvas.Line({0, 150}, {300, 150}, colours::kBlue);
  canvas.Finish();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::red));
}

TEST(PainterCanvas, LeavesOutFiguresAtNoPosition) {
  QImage image(20, 20, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  canvas.Clear();
  // Every figure below would cover the middle pixel if its NaN or infinite value were finite, so a
  // white middle shows that all three were skipped.
  const double nowhere = std::numeric_limits<double>::quiet_NaN();
  canvas.FilledBox({0, 0}, {300, nowhere}, colours::kRed);
  canvas.Line({0, 150}, {std::numeric_limits<double>::infinity(), 150}, colours::kRed);
  canvas.Circle({150, 150}, nowhere, colours::kRed);
  canvas.Finish();
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST(PainterCanvas, WritesTextFromItsReferencePoint) {
  QImage image(300, 60, QImage::Format_RGB32);
  PainterCanvas canvas(image);
  canvas.Clear();
  const CanvasFont right_aligned{.height = -20, .horizontal = HorizontalAlign::kRight};
  // The reference point is pixel 200 across and row 10 down, which gives the bounds checked below.
  canvas.Text({3000, 150}, "UCL", right_aligned);
  canvas.Finish();
  // All ink lies left of the reference point and below it.
  int leftmost = image.width();
  int rightmost = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() < 128) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
        EXPECT_GE(y, 10);
      }
    }
  }
  EXPECT_LE(rightmost, 200);
  EXPECT_GT(leftmost, 150);
}

TEST(CanvasWidget, ShowsWhatIsDrawnOnItsCanvas) {
  CanvasWidget widget;
  widget.resize(100, 50);
  // The widget is resized first, since the canvas takes its size from it: 100 pixels are 1500
  // twips.
  ChartCanvas& canvas = widget.Canvas();
  EXPECT_DOUBLE_EQ(canvas.Width(), 1500);
  canvas.FilledBox({0, 0}, {750, 750}, colours::kBlue);
  // Grabbing renders the widget into a pixmap without showing it on the screen.
  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::blue));
  EXPECT_EQ(shown.pixelColor(90, 40), QColor(Qt::white));
}

TEST(PainterCanvas, MeasuresAPrintedPageInTwipsAtThePrintersResolution) {
  QTemporaryDir folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath("chart.pdf"));
  PainterCanvas canvas(printer);
  EXPECT_DOUBLE_EQ(canvas.TwipsPerPixelY(), 1440.0 / printer.resolution());
  // The printable width, to a few of the printer's pixels.
  EXPECT_NEAR(canvas.Width(), printer.pageRect(QPrinter::Inch).width() * 1440, 10);
  canvas.Text({1440, 1440}, "UCL", {});
  // Ends the print job, so that the PDF is written before its size is read.
  canvas.Finish();
  EXPECT_GT(QFileInfo(folder.filePath("chart.pdf")).size(), 0);
}

// The twips per pixel stand for the device's resolution: 15 is 96 dots per inch and 2.4 is 600.
struct FaceCase {
  CanvasFont request;
  double twips_per_pixel;
  int pixels;
};

TEST(ChartFace, KeepsRequestsLegible) {
  // A negative height asks for the character's height and a positive one for the whole cell. The
  // floor of 8 points is 160 twips: 160 / 15 gives 11 pixels on a screen and 160 / 2.4 gives 67 in
  // print, so a request for 62 is raised and one for 80 stands.
  const FaceCase cases[] = {
      {{.height = -20}, 15, 20},   // A character height stands.
      {{.height = 23}, 15, 20},    // A cell holds a smaller character.
      {{.height = -4}, 15, 11},    // The floor of 8 points on a screen.
      {{.height = 0}, 15, 12},     // The default size.
      {{.height = -80}, 2.4, 80},  // 9.6 points at 600 dots per inch.
      {{.height = -62}, 2.4, 67},  // Printed sizes below 8 points are raised too.
  };
  for (const FaceCase& c : cases) {
    EXPECT_EQ(ChartFace(c.request, c.twips_per_pixel).pixelSize(), c.pixels) << c.request.height;
  }
}

TEST(ChartFace, IsBoldOnRequest) {
  EXPECT_EQ(ChartFace({.height = -20, .weight = 700}, 15).weight(), QFont::Bold);
  EXPECT_EQ(ChartFace({.height = -20}, 15).family(), "Liberation Sans");
}

}  // namespace
}  // namespace spc
