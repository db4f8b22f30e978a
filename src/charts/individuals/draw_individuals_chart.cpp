/*
 * Draws the individuals chart from back to front: bands, zone values, limits, the readings and the
 * closing parts. Draw fixes the order, since each step relies on canvas settings, engine values or
 * layout fields left by an earlier one. Besides painting, it writes the trend mode, the scale
 * ends, the band colours and the hover slot into the engine. The chart object lives for a single
 * call and holds references to the caller's engine, canvas and records.
 */
#include "charts/individuals/draw_individuals_chart.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "charts/common/chart_window.h"
#include "charts/common/chart_writer.h"
#include "charts/common/scale_ends.h"
#include "charts/common/zone_bands.h"
#include "charts/individuals/individual_bands.h"
#include "charts/individuals/individual_closing.h"
#include "charts/individuals/individual_limits.h"
#include "charts/individuals/individual_points.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {
namespace {

constexpr std::array<const char*, 4> kCapabilityCharts = {"CP", "CPK", "PP", "PPK"};
// The path between the points.
constexpr double kPathWidth = 1.5;

bool IsCapabilityChart(const QString& code) {
  // The match is exact and case-sensitive, whereas the test for the combined chart in the
  // constructor first turns the code to upper case.
  return std::ranges::any_of(kCapabilityCharts, [&](const char* chart) { return code == chart; });
}

class IndividualsChart {
 public:
  IndividualsChart(ChartEngineState& engine, ChartCanvas& canvas, const IndividualRecords& records,
                   ChartForm form)
      : engine_(engine),
        canvas_(canvas),
        records_(records),
        writer_(canvas, engine.auxiliary, engine.layout),
        layout_(IndividualsLayoutOf(form, engine.job.FormType == u"ControlChart",
                                    engine.layout.CurrentChart.toUpper() == u"COMB", canvas.Width(),
                                    canvas.Height())) {}

  void Draw() {
    // Set on each draw, to false as well, so that the mode of an earlier chart does not linger.
    engine_.CapabilityTrendMode = IsCapabilityChart(engine_.layout.CurrentChart);
    // Only the online form starts from an empty canvas; otherwise the chart is drawn over what is
    // there.
    if (layout_.online()) canvas_.Clear();
    // Kept because Quarters widens the pen on the chart form; the width is put back before the
    // limits are drawn.
    const double entry_width = canvas_.DrawWidth();
    SetScale();
    const BandChoice choice = BandChoiceOf();
    SetFill();
    if (layout_.chart_form()) Quarters();
    const BandColours colours = IndividualBandColours(choice.transparent);
    engine_.bands = colours;
    PaintIndividualBands(writer_, layout_, colours, choice);
    const ChartLimits& limits = engine_.limits;
    // Both limits are dereferenced here, so kBoth has to mean that both hold a value.
    if (layout_.chart_form() && choice.sides == Sides::kBoth) {
      PaintZoneValues(writer_, layout_.frame, layout_.W - 50, *limits.USLChart, *limits.LSLChart,
                      limits.PrecisionChart, engine_.layout.CurrentTab,
                      {0, writer_.canvas().Height()});
    }
    // SetFill leaves the pen invisible when the bands are transparent. Without this step the limit
    // lines would inherit that pen.
    canvas_.SetDrawStyle(PenStyle::kSolid);
    canvas_.SetDrawWidth(entry_width);
    PaintIndividualLimits(writer_, layout_, engine_, colours, choice);
    const PointWindow window = Window();
    // The slot count is known only once the window is chosen, and it has to be in the layout
    // before the points and the closing parts receive it.
    layout_.frame.slots = window.slots;
    // Runs ahead of the check for slots, so the hover slot is reset for a chart without readings
    // too.
    HoverSlot* hover = ResetHoverSlot(engine_.upper_hover, engine_.layout.ChartIndex,
                                      static_cast<int>(records_.size()));
    canvas_.SetDrawWidth(kPathWidth);
    if (window.slots > 0) PaintIndividualPoints(writer_, layout_, engine_, records_, window, hover);
    CloseIndividualChart(writer_, layout_, engine_, records_, window, choice.sides);
  }

 private:
  // The scale runs between the specification limits; a missing one leaves its side to the
  // readings and to the limits that are drawn.
  void SetScale() {
    const ChartLimits& limits = engine_.limits;
    std::vector<double> values;
    for (const IndividualRecord& record : records_) {
      // A record that has no value to plot on this form and chart does not count towards the
      // scale.
      const std::optional<double> value =
          PlottedValueOf(record, layout_.chart_form(), engine_.layout.CurrentChart);
      if (value) values.push_back(*value);
    }
    // Control limits count only while they are displayed. With readings from 9.7 to 10.2 and a
    // displayed LCL of 9.5, the values handed over reach down to 9.5.
    if (engine_.layout.DisplayCtrl == 1) {
      for (const std::optional<double>& limit : {limits.UCLChart, limits.LCLChart}) {
        if (limit) values.push_back(*limit);
      }
    }
    const ScaleEnds ends = ScaleEndsOf(limits.USLChart, limits.LSLChart, values);
    engine_.upper_scale.Setucl(ends.upper);
    engine_.upper_scale.Setlcl(ends.lower);
  }

  // Brackets need three things at once: the online form, narrow bands and DisplayCtrlLimit
  // switched off.
  BandChoice BandChoiceOf() const {
    const ChartLimits& limits = engine_.limits;
    const bool narrow = Globals().Selkirn;
    return {.sides = IndividualSides(engine_.limits),
            .narrow = narrow,
            // The shares are of the whole tolerance.
            .shares = engine_.layout.FennickFlag && limits.USLChart && limits.LSLChart,
            .brackets = layout_.online() && narrow && !engine_.layout.DisplayCtrlLimit,
            .transparent = engine_.layout.GraphFillStyle == 1};
  }

  // A fill style the canvas does not know leaves the one it has; transparent bands get no
  // outline either.
  void SetFill() {
    const int style = engine_.layout.GraphFillStyle;
    // The range is checked before the cast, so a number outside the enumeration never reaches the
    // canvas.
    if (style >= 0 && style <= static_cast<int>(FillStyle::kDiagonalCross)) {
      canvas_.SetFill(static_cast<FillStyle>(style));
    }
    // Asks the canvas and not the setting, so the outline also suits a fill that was left in
    // place.
    canvas_.SetDrawStyle(canvas_.Fill() == FillStyle::kTransparent ? PenStyle::kInvisible
                                                                   : PenStyle::kSolid);
  }

  // The chart form's page is cut in quarters.
  void Quarters() {
    canvas_.SetDrawWidth(1.5 * engine_.layout.CanvasZoom);
    // The lines leave a twelfth of the width free on either side: on a canvas 12000 wide they run
    // from 1000 to 11000, and with a height of 8000 they lie at 2000, 4000 and 6000.
    const double left = canvas_.Width() / 12;
    for (int i = 1; i <= 3; ++i) {
      const double y = layout_.height / 4 * i;
      canvas_.Line({left, y}, {left * 11, y}, colours::kBlack);
    }
  }

  // The readings page like the grid beside the chart.
  PointWindow Window() {
    const ChartWindow& w = engine_.window;
    const int count = static_cast<int>(records_.size());
    WindowRequest request = WindowRequestOf(engine_, layout_.form);
    request.pages_readings = true;
    // A page that starts beyond the readings shows the newest page instead.
    const bool paged = (w.Navigate || w.NavigateNext) && !w.RemainingReadings;
    // Positions count from 0: with 40 readings, 39 is still a valid start and 40 is not. Only the
    // local request is changed; the engine's own navigation flags stay as they are.
    if (paged && w.AbsolutePositionXCHT >= count) request.Navigate = request.NavigateNext = false;
    return ChooseWindow(engine_, request, count);
  }

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const IndividualRecords& records_;
  ChartWriter writer_;
  // Not const, because Draw fills in the slot count.
  IndividualsLayout layout_;
};

}  // namespace

void DrawXChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                            const IndividualRecords& records, const QString& form_name) {
  const ChartForm form = ChartFormOf(form_name);
  // A name that stands for no form leaves the canvas and the engine untouched.
  if (form == ChartForm::kNone) return;
  Reporting("", [&] { IndividualsChart(engine, canvas, records, form).Draw(); });
}

}  // namespace spc
