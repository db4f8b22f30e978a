#include "charts/histogram/histogram_bars.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/number_text.h"
#include "statistics/tolerance.h"
#include "engine/chart_numbers.h"
#include "engine/zone_colours.h"

namespace spc {
namespace {

bool OnlineTab2(const HistogramLayout& layout, const ChartEngineState& engine) {
  return layout.online() && engine.layout.CurrentTab == 2;
}

FillStyle FillStyleOf(int style) {
  const bool known = style >= static_cast<int>(FillStyle::kSolid) &&
                     style <= static_cast<int>(FillStyle::kDiagonalCross);
  return known ? static_cast<FillStyle>(style) : FillStyle::kSolid;
}

// The zone colour of the class from `low` to `high`, or none to keep the colour in hand: outside
// where it reaches beyond a limit that the indicator names and that is there.
std::optional<Colour> ClassColour(const HistogramLayout& layout, const BandColours& bands,
                                  const QString& sides, double low, double high) {
  const HistogramNumbers& v = layout.numbers;
  const Sides named = ParseSides(sides.toUpper());
  if (named == Sides::kUnknown) return std::nullopt;
  const Sides there = SidesWithLimits(named, v.lsl.has_value(), v.usl.has_value());
  const bool lower = there == Sides::kBoth || there == Sides::kLowerOnly;
  const bool upper = there == Sides::kBoth || there == Sides::kUpperOnly;
  const bool outside =
      (lower && layout.X(low) < layout.X(*v.lsl)) || (upper && layout.X(high) > layout.X(*v.usl));
  return outside ? bands.FirstColor : bands.ThirdColor;
}

bool Touches(const QRectF& box, const std::vector<LineCaption>& captions) {
  return std::ranges::any_of(
      captions, [&](const LineCaption& caption) { return box.intersects(caption.box); });
}

// The count over a bar whose top is at `top`, to be written at `at`.
struct BarCount {
  QPointF at;
  double top;
  QString text;
};

// Where a count stands: at its place where that is clear of the captions, else inside its bar,
// under the top and over `base`. None where it would still touch one.
std::optional<QRectF> CountBox(const ChartWriter& writer, const BarCount& count, double base,
                               const std::vector<LineCaption>& captions) {
  const QRectF over = writer.Box(count.at, count.text);
  if (!Touches(over, captions)) return over;
  const QRectF inside = over.translated(0, count.top + over.height() / 8 - over.top());
  if (inside.bottom() <= base && !Touches(inside, captions)) return inside;
  return std::nullopt;
}

// The counts after all the bars, so that no bar hides one; a count that would touch the one
// before it is left out.
void WriteCounts(ChartWriter& writer, const std::vector<BarCount>& counts, double base,
                 const std::vector<LineCaption>& captions) {
  writer.Font(6, 2.6, 0, 500, kLeftTop);
  QRectF previous;
  for (const BarCount& count : counts) {
    const std::optional<QRectF> box = CountBox(writer, count, base, captions);
    if (!box || box->intersects(previous)) continue;
    writer.Write(box->topLeft(), count.text);
    previous = *box;
  }
}

// A box one class wide beside a limit for the readings beyond it, with their count over it.
struct OutsideBox {
  int count = 0;
  double left = 0;  // Of the box, in classes from the limit.
  double base = 0;
  bool marked = false;  // In the fourth zone colour and counted; otherwise outlined in red.
};

void PaintOutsideBox(ChartWriter& writer, const HistogramLayout& layout, const BandColours& bands,
                     double limit, const OutsideBox& box) {
  if (box.count <= 0) return;
  ChartCanvas& canvas = writer.canvas();
  const double w = layout.numbers.class_width * layout.p;
  const double x = layout.X(limit) + box.left * w;
  const double top = box.base - box.count * layout.s;
  if (box.marked) canvas.SetFillColour(bands.FourthColor);
  canvas.Box({x, box.base}, {x + w, top}, box.marked ? bands.FourthColor : colours::kRed);
  if (!box.marked) return;
  writer.Font(6, 2.6, 0, 400, kLeftTop);
  writer.Write({x + w / 2, top - layout.u / 10}, QString::number(box.count));
}

}  // namespace

void PaintFrequencyScale(ChartWriter& writer, const HistogramLayout& layout,
                         const ChartEngineState& engine) {
  const HistogramValues& histogram = engine.histogram;
  const int readings = engine.limits.NoOfReadings;
  const double largest =
      std::max({layout.cmax, static_cast<double>(histogram.LessThanLTCountForChart),
                static_cast<double>(histogram.GreaterThanUTCount)});
  // Percent of the readings per tenth of the scale.
  const double step = readings > 0 ? 100 * largest / (readings * 10.0) : 0;
  const bool tab_2 = engine.layout.CurrentTab == 2;
  writer.Font(tab_2 ? 3.85 : 6, tab_2 ? 1.5 : 2.6, 0, 500, kRightTop);
  const double q = std::nearbyint(layout.BarSpan() / 10);
  const bool small = OnlineTab2(layout, engine);
  const double x = small ? (std::nearbyint(layout.W / 11 / layout.rx) - 1) * layout.rx
                         : (std::nearbyint(layout.W / 10.15 / layout.rx) - 3) * layout.rx;
  const double base = small ? 6.65 * layout.u : layout.yl;
  for (int k = 0; k <= 10; ++k) {
    writer.Write({x, base - k * q}, DecToString(step * k, 2), 0, small ? 1.5 : 1);
  }
  if (tab_2) return;
  writer.Font(6, 2.6, kDownwards, 400, kLeftTop);
  const double k5 = layout.chart_form() && layout.combined ? 1.15 : 3.0;
  writer.Write({(std::nearbyint(layout.m / layout.rx) - 4) * layout.rx, layout.u * k5},
               "% Relative Frequency ");
}

void PaintClasses(ChartWriter& writer, const HistogramLayout& layout, ChartEngineState& engine,
                  const std::vector<LineCaption>& captions) {
  ChartCanvas& canvas = writer.canvas();
  canvas.SetFill(FillStyleOf(engine.layout.GraphFillStyle));
  engine.bands = ZoneColours(static_cast<int>(canvas.Fill()));
  canvas.SetDrawStyle(PenStyle::kSolid);

  const HistogramValues& histogram = engine.histogram;
  const HistogramNumbers& v = layout.numbers;
  const double w = v.class_width;
  const double x_min = v.x_min.value_or(0);
  const bool labelled = !OnlineTab2(layout, engine);
  const double k6 = layout.chart_form() && layout.combined ? 5.0 : 1.0;
  const double count_base = layout.chart_form() ? layout.yl : 6.8 * layout.u;
  // Boundaries written downwards stand a line apart at least.
  writer.Font(4, 2, kDownwards, 400, kLeftTop);
  const double class_twips = w * layout.p;
  const int every = class_twips > 0
                        ? std::max(1, static_cast<int>(std::ceil(writer.LineTwips() / class_twips)))
                        : 1;
  std::vector<BarCount> counts;
  for (int i = 0; i <= histogram.NoOfClasses; ++i) {
    const double low = x_min + i * w;
    const double high = low + w;
    if (const auto colour =
            ClassColour(layout, engine.bands, engine.limits.OneSideIndForChart, low, high)) {
      canvas.SetFillColour(*colour);
    }
    const auto index = static_cast<std::size_t>(i);
    if (i < histogram.NoOfClasses && index < histogram.ArrCntOfClsInterval.size()) {
      const float count = histogram.ArrCntOfClsInterval[index];
      const double top = layout.yl - layout.s * count;
      canvas.Box({layout.X(low), layout.yl}, {layout.X(high), top}, colours::kBlack);
      if (labelled) {
        const double x = std::nearbyint((layout.X(low) + w * layout.p / 2) / layout.rx) - 5;
        counts.push_back({.at = {x * layout.rx, count_base - layout.s * count - layout.u / 10 / k6},
                          .top = top,
                          .text = GeneralText(count)});
      }
    }
    if (labelled && i % every == 0) {
      writer.Font(4, 2, kDownwards, 400, kLeftTop);
      writer.Write({(std::nearbyint(layout.X(low) / layout.rx) + 5) * layout.rx,
                    (std::nearbyint(layout.yl / layout.ry) + 5) * layout.ry},
                   DecToString(low, engine.limits.PrecisionChart));
    }
  }
  WriteCounts(writer, counts, layout.yl, captions);

  const QString& sides = engine.limits.OneSideIndForChart;
  const bool one_of_three = sides == u"B" || sides == u"L" || sides == u"U";
  const double lower_base = 4.5 * layout.u;
  if (v.usl) {
    const bool upper_side = sides == u"B" || sides == u"U";
    PaintOutsideBox(writer, layout, engine.bands, *v.usl,
                    {.count = histogram.GreaterThanUTCount,
                     .left = 0.5,
                     .base = upper_side ? layout.t + 3.5 * layout.u * layout.f : lower_base,
                     .marked = one_of_three});
  }
  if (v.lsl) {
    PaintOutsideBox(writer, layout, engine.bands, *v.lsl,
                    {.count = histogram.LessThanLTCountForChart,
                     .left = -1.5,
                     .base = lower_base,
                     .marked = one_of_three});
  }
}

}  // namespace spc
