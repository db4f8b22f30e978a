/*
 * Draws the lines and captions around the pre-control zones. Vertical extents are held in height
 * units and become canvas positions only in Vertical, which multiplies them by the layout's h. On
 * the measurement form the extents depend on which limits the chart has; the chart form uses fixed
 * ones, but still draws no axes or setting end when there is no usable side.
 */
#include "charts/precontrol/pre_control_frame.h"

#include <optional>

#include "platform/rounding.h"
#include "statistics/tolerance.h"
#include "charts/common/zone_bands.h"
#include "charts/precontrol/pre_control_zones.h"
#include "charts/precontrol/zone_judgements.h"

namespace spc {
namespace {

// From and to, in height units.
struct Reach {
  double top;
  double bottom;
};

constexpr double kNinth = 1.0 / 9;

// On the measurement form, by the one-sided indicator: the axis lines, then the setting's end.
std::optional<std::pair<Reach, Reach>> OnlineReaches(Sides sides) {
  // With h 900, two limits give axes from 100 to 1695 and a setting end from 100 to 1710. A lower
  // limit alone gives 200 to 1610 for both lines, an upper one alone 200 to 1600.
  switch (sides) {
    case Sides::kBoth: return std::pair{Reach{kNinth, 5.65 / 3}, Reach{kNinth, 5.7 / 3}};
    case Sides::kLowerOnly: {
      const Reach reach{2 * kNinth, 5.7 / 3 - kNinth};
      return std::pair{reach, reach};
    }
    case Sides::kUpperOnly: {
      const Reach reach{2 * kNinth, 16 * kNinth};
      return std::pair{reach, reach};
    }
    case Sides::kUnknown:
    case Sides::kNone: break;
  }
  // Tells the callers to draw no line at all, on either form.
  return std::nullopt;
}

void Vertical(ChartCanvas& canvas, double x, Reach reach, int h) {
  canvas.Line({x, reach.top * h}, {x, reach.bottom * h});
}

QString LimitCaption(const char* name, bool lacking, std::optional<double> value, int precision) {
  // The lacking flag wins over a value that is present, so a one-sided chart can show "- NA -" for
  // a limit that still holds a number.
  return QString(name) + " : " +
         (lacking || !value ? QString("- NA -") : PreControlLimitText(*value, precision));
}

}  // namespace

void PaintSeparators(ChartCanvas& canvas, const PreControlLayout& layout) {
  // At a width of 1200 the lines run from 100 to 1100, one at the end of each of the first three
  // bands.
  for (int i = 1; i <= 3; ++i) {
    canvas.Line({layout.width / 12, i * layout.h * 1.0},
                {11 * layout.width / 12, i * layout.h * 1.0});
  }
}

void PaintAxes(ChartWriter& writer, const PreControlLayout& layout,
               const ChartEngineState& engine) {
  const ChartLimits& limits = engine.limits;
  // On the chart form only the presence of the reaches counts; their values are used online alone.
  if (const auto reaches = OnlineReaches(PreControlSides(limits))) {
    // The chart form's left line runs through two bands of the page, its right one through one.
    const bool online = layout.online();
    Vertical(writer.canvas(), layout.left, online ? reaches->first : Reach{1, 3}, layout.h);
    Vertical(writer.canvas(), layout.right, online ? reaches->first : Reach{1, 2}, layout.h);
  }
  // The measurement form stops here, without limit captions.
  if (!layout.chart_form()) return;
  writer.Font(7.2, 3.8, 0, CaptionWeight(engine.layout.CurrentTab, 400), kLeftTop);
  const double y = RoundToWhole(3.075 * layout.h);
  writer.Write({layout.width / 20, y}, LimitCaption("LSL ", limits.OneSideInd == u"U",
                                                    limits.LSLChart, limits.PrecisionChart));
  writer.Write({layout.caption_column, y}, LimitCaption("USL", limits.OneSideIndForChart == u"L",
                                                        limits.USLChart, limits.PrecisionChart));
}

// The x comes from the layout's slots, so these must be set before this is called. On the chart
// form the line is as tall as the right axis.
void PaintSettingEnd(ChartCanvas& canvas, const PreControlLayout& layout, Sides sides, int slot) {
  const auto reaches = OnlineReaches(sides);
  if (!reaches) return;
  Vertical(canvas, layout.X(slot), layout.online() ? reaches->second : Reach{1, 2}, layout.h);
}

// With h 1000 the line lies at 2400, in the third band, where the left axis still runs but the
// right one has ended at 2000.
void PaintBaseLine(ChartCanvas& canvas, const PreControlLayout& layout) {
  canvas.Line({layout.left, 2.4 * layout.h}, {layout.right, 2.4 * layout.h});
}

}  // namespace spc
