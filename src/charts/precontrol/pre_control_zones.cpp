/*
 * Paints the coloured bands, limit lines and captions of the chart from fixed tables of relative
 * heights. PaintPreControlZones takes the sides from the limits, picks the table for them and the
 * form, and hands it to a ZonePainter, which multiplies the heights by the layout's h. Bands come
 * first, then lines, then captions. Before the captions it stores the limit lines' heights in
 * engine.upper_scale, the same scale whose ScreenY gives the points their heights.
 */
#include "charts/precontrol/pre_control_zones.h"

#include <array>
#include <vector>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "statistics/tolerance.h"
#include "charts/common/zone_bands.h"
#include "charts/precontrol/zone_judgements.h"

namespace spc {
namespace {

// The tables name inks, not colours, because kFourth is known only from the engine at paint time;
// ColourOf resolves it.
enum class Ink { kRed, kYellow, kGreen, kDarkGreen, kFourth };

constexpr Colour kZoneRed = RgbColour(255, 0, 110);
constexpr Colour kZoneYellow = RgbColour(255, 255, 0);
constexpr Colour kZoneGreen = RgbColour(0, 255, 0);
constexpr Colour kDarkGreen = RgbColour(0, 128, 0);

// Heights in height units from the top of the canvas.
struct Band {
  double top;
  double bottom;
  Ink fill;
  Ink outline;
};

struct Caption {
  const char* name;
  bool upper;      // The upper limit's value, else the lower one's.
  double eighths;  // The top of the text, in eighths of the height unit.
};

// The tables fill these fields by position. zone_lines and plain_lines have the same type, so
// swapping them would still compile.
struct ZoneTable {
  std::vector<Band> bands;
  std::vector<double> zone_lines;   // Black.
  std::vector<double> plain_lines;  // In the pen's colour.
  double ucl_line;                  // Where the upper scale's limits lie.
  double lcl_line;
  std::vector<Caption> captions;
};

constexpr double kNinth = 1.0 / 9;
constexpr double kEighth = 1.0 / 8;

// Without an upper limit, ucl_line is the top of the green band. Yellow takes the quarter next to
// the limit: 3 of the 12 ninths from 2 to 14. The line at 14 is in both lists, so the plain line
// is drawn over the black one.
const ZoneTable kLowerOnline = {{{14 * kNinth, 16 * kNinth, Ink::kRed, Ink::kRed},
                                 {2 * kNinth, 11 * kNinth, Ink::kGreen, Ink::kGreen},
                                 {11 * kNinth, 14 * kNinth, Ink::kYellow, Ink::kYellow}},
                                {2 * kNinth, 14 * kNinth, 11 * kNinth},
                                {14 * kNinth},
                                2 * kNinth,
                                14 * kNinth,
                                {{"LSL ", false, 12}}};
const ZoneTable kLowerChartForm = {{{15 * kEighth, 15.75 * kEighth, Ink::kRed, Ink::kRed},
                                    {9 * kEighth, 13.5 * kEighth, Ink::kGreen, Ink::kGreen},
                                    {13.5 * kEighth, 15 * kEighth, Ink::kYellow, Ink::kYellow}},
                                   {9 * kEighth, 15 * kEighth, 13.5 * kEighth},
                                   {15 * kEighth},
                                   9 * kEighth,
                                   15 * kEighth,
                                   {{"LSL ", false, 16 - 1 / 0.95}}};
// Here yellow and green each take half of the way from the limit to the scale's lower end, 6
// ninths each, and lcl_line is the bottom of the green band.
const ZoneTable kUpperOnline = {{{2 * kNinth, 4 * kNinth, Ink::kRed, Ink::kRed},
                                 {4 * kNinth, 10 * kNinth, Ink::kYellow, Ink::kYellow},
                                 {10 * kNinth, 16 * kNinth, Ink::kGreen, Ink::kGreen}},
                                {4 * kNinth, 10 * kNinth, 16 * kNinth},
                                {2 * kNinth, 16 * kNinth},
                                4 * kNinth,
                                16 * kNinth,
                                {{"USL", true, 4 - 1 / 1.5}}};
const ZoneTable kUpperChartForm = {{{33.0 / 32, 9 * kEighth, Ink::kRed, Ink::kFourth},
                                    {9 * kEighth, 12 * kEighth, Ink::kYellow, Ink::kYellow},
                                    {12 * kEighth, 15 * kEighth, Ink::kGreen, Ink::kGreen}},
                                   {9 * kEighth, 12 * kEighth, 15 * kEighth},
                                   {33.0 / 32, 15 * kEighth},
                                   9 * kEighth,
                                   15 * kEighth,
                                   {{"USL", true, 9 - 1.0 / 3}}};
// The zones between the limits come from the quarter or the sixths layout.
const ZoneTable kBothOnline = {
    {{kNinth, 3 * kNinth, Ink::kRed, Ink::kRed}, {15 * kNinth, 17 * kNinth, Ink::kRed, Ink::kRed}},
    {3 * kNinth, 6 * kNinth, 15 * kNinth, 12 * kNinth},
    {kNinth, 17 * kNinth},
    3 * kNinth,
    15 * kNinth,
    {{"USL", true, 3 - 1.0 / 3}, {"LSL ", false, 13}}};
const ZoneTable kBothChartForm = {{{33.0 / 32, 9 * kEighth, Ink::kRed, Ink::kRed},
                                   {15 * kEighth, 15.75 * kEighth, Ink::kRed, Ink::kRed}},
                                  {},
                                  {33.0 / 32, 15.75 * kEighth},
                                  9 * kEighth,
                                  15 * kEighth,
                                  {{"USL", true, 9 - 1.0 / 3}, {"LSL ", false, 14.75}}};

// Between the limit lines, as shares of the distance from the upper one.
constexpr std::array<Band, 3> kQuarters = {Band{0, 0.25, Ink::kYellow, Ink::kYellow},
                                           Band{0.25, 0.75, Ink::kGreen, Ink::kGreen},
                                           Band{0.75, 1, Ink::kYellow, Ink::kYellow}};
// Rounded sixths; the last band ends a little below the lower limit line.
constexpr std::array<double, 7> kSixths = {0, 0.16667, 0.33334, 0.50004, 0.66674, 0.83341, 1.00008};
// Ink k fills from kSixths[k] to kSixths[k + 1], so kSixths needs one entry more than this array.
constexpr std::array<Ink, 6> kSixthInks = {Ink::kYellow,    Ink::kGreen, Ink::kDarkGreen,
                                           Ink::kDarkGreen, Ink::kGreen, Ink::kYellow};

// A form other than kOnline gets the chart form's table, kNone included, so the caller has to rule
// out kNone itself. Null means that there are no sides to draw.
const ZoneTable* TableOf(Sides sides, ChartForm form) {
  const bool online = form == ChartForm::kOnline;
  switch (sides) {
    case Sides::kLowerOnly: return online ? &kLowerOnline : &kLowerChartForm;
    case Sides::kUpperOnly: return online ? &kUpperOnline : &kUpperChartForm;
    case Sides::kBoth: return online ? &kBothOnline : &kBothChartForm;
    case Sides::kUnknown:
    case Sides::kNone: break;
  }
  return nullptr;
}

class ZonePainter {
 public:
  ZonePainter(ChartWriter& writer, const PreControlLayout& layout, ChartEngineState& engine)
      : writer_(writer), canvas_(writer.canvas()), layout_(layout), engine_(engine) {}

  void Paint(const ZoneTable& table, bool two_sided) {
    for (const Band& band : table.bands) PaintBand(band.top, band.bottom, band);
    const bool sixths = two_sided && engine_.modes.DravikFlag;
    if (two_sided) Inner(table, sixths);
    // The lines follow the bands, whose fill would otherwise cover them. The width is set after
    // Inner, which leaves it at 1 when it draws the six bands.
    canvas_.SetDrawWidth(2);
    for (const double line : table.zone_lines) {
      // A box whose corners share one height is a flat black line. With six bands these lines are
      // left out, since the inner ones mark the quarters: 6 and 12 ninths between limits at 3 and
      // 15.
      if (!sixths) canvas_.Box(At(layout_.left, line), At(layout_.right, line), colours::kBlack);
    }
    for (const double line : table.plain_lines) {
      canvas_.Line(At(layout_.left, line), At(layout_.right, line));
    }
    clsChart& scale = engine_.upper_scale;
    // The scale takes whole twips, while the bands keep their fractions. With h = 3000, the
    // two-sided measurement form puts the limits at 1000 and 5000.
    scale.SetUCLxScreenPosition(RoundToWhole(table.ucl_line * layout_.h));
    scale.SetLCLxScreenPosition(RoundToWhole(table.lcl_line * layout_.h));
    Captions(table, two_sided, sixths);
  }

 private:
  QPointF At(double x, double units) const { return {x, units * layout_.h}; }

  Colour ColourOf(Ink ink) const {
    switch (ink) {
      case Ink::kRed: return kZoneRed;
      case Ink::kYellow: return kZoneYellow;
      case Ink::kGreen: return kZoneGreen;
      case Ink::kDarkGreen: return kDarkGreen;
      case Ink::kFourth: return engine_.bands.FourthColor;
    }
    return kZoneRed;
  }

  // Only the inks are read from `band`; the heights come from the arguments, because the inner
  // bands hold shares and not height units.
  void PaintBand(double top, double bottom, const Band& band) {
    canvas_.SetFillColour(ColourOf(band.fill));
    canvas_.Box(At(layout_.left, top), At(layout_.right, bottom), ColourOf(band.outline));
  }

  // The quarter bands, or the six bands with a blue centre line.
  void Inner(const ZoneTable& table, bool sixths) {
    const double span = table.lcl_line - table.ucl_line;
    // Turns a share into height units. On the measurement form the limits lie at 3/9 and 15/9, so
    // a share of 0.25 gives 3/9 + 12/9 * 0.25 = 6/9, where the table has its zone line.
    const auto level = [&](double share) { return table.ucl_line + span * share; };
    if (!sixths) {
      for (const Band& band : kQuarters) PaintBand(level(band.top), level(band.bottom), band);
      return;
    }
    for (std::size_t k = 0; k < kSixthInks.size(); ++k) {
      PaintBand(level(kSixths[k]), level(kSixths[k + 1]), {0, 0, kSixthInks[k], kSixthInks[k]});
    }
    canvas_.SetDrawWidth(1);
    canvas_.Line(At(layout_.left, level(kSixths[3])), At(layout_.right, level(kSixths[3])),
                 colours::kBlue);
  }

  void Captions(const ZoneTable& table, bool two_sided, bool sixths) {
    const double w = layout_.width;
    // Names start just right of the zones and values end just left of them. On the measurement
    // form with w = 12000, the zones run from 1000 to 11200, names start at 11256 and values end
    // at 950. The chart form's distances are 90 and 100 twips.
    const double name_x = layout_.online() ? (w / 6 + 10) * 5.6 : (w / 10 + 10) * 9;
    const double value_x = layout_.online() ? (w / 6 - 100) / 2 : w / 10 - 100;
    const int tab = engine_.layout.CurrentTab;
    const double weight = two_sided ? CaptionWeight(tab, 4000) : CaptionWeight(tab, 400);
    double mean_y = 0;
    for (const Caption& caption : table.captions) {
      // The rounded e can move a caption slightly against its line: h = 3003 gives e = 375, so 12
      // eighths lie at 4500 and not 4504.5.
      const double y = caption.eighths * layout_.e;
      // Adds up to the average height of the captions, which puts "Mean " midway between the two
      // limit names; six bands are drawn only with both limits.
      mean_y += y / static_cast<double>(table.captions.size());
      writer_.Font(two_sided ? 8.2 : 6.2, two_sided ? 4.8 : 2.8, 0, weight, kLeftTop);
      writer_.Write({name_x, y}, caption.name);
      writer_.Font(two_sided ? 7.2 : 6.2, 2.8, 0, weight, kRightTop);
      const ChartLimits& limits = engine_.limits;
      // The sides drawn have their limits.
      writer_.Write({value_x, y},
                    PreControlLimitText(caption.upper ? *limits.USLChart : *limits.LSLChart,
                                        limits.PrecisionChart));
    }
    if (sixths) {
      writer_.Font(8.2, 4.8, 0, weight, kLeftTop);
      writer_.Write({name_x, mean_y}, "Mean ");
    }
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const PreControlLayout& layout_;
  ChartEngineState& engine_;
};

}  // namespace

// A precision of 3 gives two decimals, so 12.346 is rounded to 12.35; 1 gives none, and 0 or less
// gives two.
QString PreControlLimitText(double value, int precision) {
  // The standard number format's own two decimals stand in for a negative count.
  const int decimals = precision > 0 ? precision - 1 : 2;
  return FormatNumber(RoundTo(value, decimals), decimals);
}

void PaintPreControlZones(ChartWriter& writer, const PreControlLayout& layout,
                          ChartEngineState& engine) {
  const Sides sides = PreControlSides(engine.limits);
  const ZoneTable* table = TableOf(sides, layout.form);
  // On kNone h is 0, so painting would flatten the zones and move both of the scale's limit
  // positions to 0.
  if (!table || layout.form == ChartForm::kNone) return;
  ZonePainter(writer, layout, engine).Paint(*table, sides == Sides::kBoth);
}

}  // namespace spc
