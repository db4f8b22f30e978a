#include "charts/histogram/reference_lines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spc {
namespace {

// How far up and down a line runs.
enum class Reach { kSigma, kCentre, kSpecification, kControl };

// Where its caption stands.
enum class CaptionPlace { kSigma, kMeanSymbol, kNominal, kLimit };

struct ReferenceLine {
  std::optional<double> HistogramNumbers::*value;
  Colour colour;
  Reach reach;
  const char* caption;
  CaptionPlace place;
  int alignment;
  char16_t missing_for;  // The one-sided indicator of a parameter that lacks this line.
  bool caption_on_tab_2;
};

// In the order they are drawn. "LSL " and "USL" stand outside the tolerance, "LCL" and "UCL"
// inside the control limits.
constexpr std::array kReferenceLines = {
    ReferenceLine{&HistogramNumbers::lower_tol, colours::kBlue, Reach::kSigma, "- 3S",
                  CaptionPlace::kSigma, kLeftTop, u'U', true},
    ReferenceLine{&HistogramNumbers::upper_tol, colours::kBlue, Reach::kSigma, "+ 3S",
                  CaptionPlace::kSigma, kLeftTop, u'L', true},
    ReferenceLine{&HistogramNumbers::mean, colours::kBlack, Reach::kCentre, "",
                  CaptionPlace::kMeanSymbol, kLeftTop, 0, true},
    ReferenceLine{&HistogramNumbers::nominal, colours::kRed, Reach::kCentre, "CL",
                  CaptionPlace::kNominal, kLeftTop, 0, true},
    ReferenceLine{&HistogramNumbers::lsl, colours::kRed, Reach::kSpecification, "LSL ",
                  CaptionPlace::kLimit, kRightTop, u'U', true},
    ReferenceLine{&HistogramNumbers::usl, colours::kRed, Reach::kSpecification, "USL",
                  CaptionPlace::kLimit, kLeftTop, u'L', true},
    ReferenceLine{&HistogramNumbers::lcl, colours::kGreen, Reach::kControl, "LCL",
                  CaptionPlace::kLimit, kLeftTop, 0, false},
    ReferenceLine{&HistogramNumbers::ucl, colours::kGreen, Reach::kControl, "UCL",
                  CaptionPlace::kLimit, kRightTop, 0, false},
};

constexpr double kCaptionHeight = 6;
constexpr double kCaptionWidth = 3;
constexpr double kCaptionWeight = 700;
// How far above the X its bar's text starts, in lines of the caption face: the bar clears the X.
constexpr double kBarRise = 0.9;

// The constants of the combined page, where the histogram is one of several charts.
struct PageConstants {
  double centre_top_divisor;
  double centre_bottom_factor;
  double mean_caption_divisor;
  double nominal_caption_divisor;
  double specification_top_divisor;
  double control_top_divisor;
  double limit_caption_divisor;
};

PageConstants PageConstantsOf(const HistogramLayout& layout, bool output_flag) {
  PageConstants k{3.25, 3.5, 1, 1, 1, 1, 1};
  if (layout.combined) {
    k.centre_top_divisor = 25;
    k.centre_bottom_factor = 0.5;
    k.mean_caption_divisor = 3.675;
    k.nominal_caption_divisor = output_flag ? 3.54 : 3.66;
  }
  if (layout.combined && layout.chart_form()) {
    k.specification_top_divisor = 1.32;
    k.control_top_divisor = 1.355;
    k.limit_caption_divisor = 3.765;
  }
  return k;
}

bool OutputFlag(const ChartLayout& layout) {
  return layout.PrintMenu || layout.DirectPDFSend || layout.SendGeneratedPDF || layout.GeneratePDF;
}

// A pixel ratio widened by `offset`, which is set for a screen of 15 twips a pixel: on paper and
// at other ratios the offset keeps its share of the ratio, so that the caption keeps its place.
double OnScreenScale(double ratio, double offset) {
  constexpr double kScreenRatio = 15;
  return ratio * (1 + offset / kScreenRatio);
}

class ReferenceLines {
 public:
  ReferenceLines(ChartWriter& writer, const HistogramLayout& layout, const ChartEngineState& engine)
      : writer_(writer),
        canvas_(writer.canvas()),
        layout_(layout),
        engine_(engine),
        output_flag_(OutputFlag(engine.layout)),
        k_(PageConstantsOf(layout, output_flag_)) {}

  std::vector<LineCaption> Paint() {
    const QString& sides = engine_.limits.OneSideIndForChart;
    for (const ReferenceLine& line : kReferenceLines) {
      const std::optional<double> value = layout_.numbers.*line.value;
      if (!value || (line.missing_for != 0 && sides == QChar(line.missing_for))) continue;
      const double x = layout_.X(*value);
      const auto [top, bottom] = Ends(line.reach);
      canvas_.Line({x, top}, {x, bottom}, line.colour);
      if (!line.caption_on_tab_2 && engine_.layout.CurrentTab == 2) continue;
      if (line.place == CaptionPlace::kNominal && engine_.modes.DisplayMultipleControlLimits) {
        continue;
      }
      writer_.Font(kCaptionHeight, kCaptionWidth, 0, kCaptionWeight, line.alignment);
      Caption(line, x);
    }
    return captions_;
  }

 private:
  std::pair<double, double> Ends(Reach reach) const {
    const HistogramLayout& l = layout_;
    switch (reach) {
      case Reach::kSigma: return {l.t + l.u / l.d, l.yb};
      case Reach::kCentre:
        return {l.t + l.u / k_.centre_top_divisor, l.t + k_.centre_bottom_factor * l.u * l.f};
      case Reach::kSpecification:
        return {(l.t + l.u * l.f / 2.75) / k_.specification_top_divisor, l.yl};
      case Reach::kControl: return {(l.t + l.u * l.f / 2.5) / k_.control_top_divisor, l.yl};
    }
    return {};
  }

  void Caption(const ReferenceLine& line, double x) {
    const HistogramLayout& l = layout_;
    switch (line.place) {
      case CaptionPlace::kSigma: Put({x, l.CaptionY(l.b + 0.1)}, line.caption, line, x); break;
      case CaptionPlace::kMeanSymbol: {
        // A bar over an X, wherever the X stands. The bar lies at the foot of its own text, so
        // on a small canvas its text starts most of a line above the X's; both stay inside.
        const double symbol = l.CaptionY(3.275) / k_.mean_caption_divisor;
        const double rise = std::max(symbol - l.CaptionY(3.18) / k_.mean_caption_divisor,
                                     kBarRise * writer_.Box({}, "X").height());
        Put({x, std::max(symbol, rise)}, "X", line, x);
        captions_.push_back({.at = captions_.back().at - QPointF(0, rise),
                             .text = "_",
                             .colour = line.colour,
                             .alignment = line.alignment});
        break;
      }
      case CaptionPlace::kNominal: Put(NominalCaptionAt(x), line.caption, line, x); break;
      case CaptionPlace::kLimit:
        Put({x, l.CaptionY(3.425) / k_.limit_caption_divisor}, line.caption, line, x);
        break;
    }
  }

  // The first caption placed that `box` would touch, if any.
  const LineCaption* Touched(const QRectF& box) const {
    const auto touched = std::ranges::find_if(
        captions_, [&](const LineCaption& earlier) { return box.intersects(earlier.box); });
    return touched == captions_.end() ? nullptr : &*touched;
  }

  // Places a caption clear of those before it and of the axis: on the other side of its line at
  // `x` where it would touch one or cross the axis, and above them where it still would.
  void Put(QPointF at, const QString& caption, const ReferenceLine& line, double x) {
    QRectF box = writer_.Box(at, caption);
    const auto move = [&](QPointF by) {
      box.translate(by);
      at += by;
    };
    const double axis = layout_.AxisX();
    const bool across_axis = box.left() < axis && box.right() > axis;
    if (across_axis || Touched(box) != nullptr) {
      const QRectF mirrored = box.translated(2 * x - box.right() - box.left(), 0);
      if (Touched(mirrored) == nullptr) move({mirrored.left() - box.left(), 0});
    }
    // Each rise may bring it onto another.
    for (std::size_t tries = 0; tries <= captions_.size(); ++tries) {
      const LineCaption* touched = Touched(box);
      if (touched == nullptr) break;
      move({0, touched->box.top() - box.bottom()});
    }
    captions_.push_back({.at = at,
                         .text = caption,
                         .colour = line.colour,
                         .alignment = line.alignment,
                         .box = box});
  }

  // Beside the mean's symbol: on the nominal line when the mean lies right of it, else a little
  // right of the line. The printed and exported pages place it by their own ratios.
  QPointF NominalCaptionAt(double x) const {
    const HistogramLayout& l = layout_;
    const double mean_pixel = std::nearbyint(l.X(*l.numbers.mean) / l.rx);
    const double nominal_pixel = std::nearbyint(x / l.rx);
    const double y = l.CaptionY(3.55);
    if (output_flag_) {
      const double divisor =
          mean_pixel > nominal_pixel ? OnScreenScale(l.rx, 0.1) : OnScreenScale(l.rx, -0.025);
      return {x / divisor * l.rx,
              y / OnScreenScale(l.ry, 0.25) / k_.nominal_caption_divisor * l.ry};
    }
    const double pixel_x = mean_pixel > nominal_pixel ? nominal_pixel : x / l.rx + 5;
    const double pixel_y = std::nearbyint(
        std::nearbyint(y / OnScreenScale(l.ry, 1.2) / k_.nominal_caption_divisor) / l.f);
    return {pixel_x * l.rx, pixel_y * l.ry};
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const HistogramLayout& layout_;
  const ChartEngineState& engine_;
  bool output_flag_;
  PageConstants k_;
  std::vector<LineCaption> captions_;
};

}  // namespace

std::vector<LineCaption> PaintReferenceLines(ChartWriter& writer, const HistogramLayout& layout,
                                             const ChartEngineState& engine) {
  return ReferenceLines(writer, layout, engine).Paint();
}

void WriteLineCaptions(ChartWriter& writer, const std::vector<LineCaption>& captions) {
  ChartCanvas& canvas = writer.canvas();
  for (const LineCaption& caption : captions) {
    canvas.SetForeColour(caption.colour);
    writer.Font(kCaptionHeight, kCaptionWidth, 0, kCaptionWeight, caption.alignment);
    writer.Write(caption.at, caption.text);
  }
  canvas.SetForeColour(colours::kBlack);
}

}  // namespace spc
