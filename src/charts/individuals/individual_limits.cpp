/*
 * Draws the specification limits from the top down, then the control limits if they are switched
 * on. On the way it hands the upper scale the screen rows of the two specification limits; this
 * has to precede the control limits, whose heights are asked of that scale. Texts take the font
 * the writer was last given, so the font is set before a text is written, and later fills cover
 * earlier lines.
 */
#include "charts/individuals/individual_limits.h"

#include <cmath>

#include "platform/number_text.h"
#include "charts/common/zone_bands.h"

namespace spc {
namespace {

class LimitPainter {
 public:
  LimitPainter(ChartWriter& writer, const IndividualsLayout& layout, ChartEngineState& engine)
      : writer_(writer),
        canvas_(writer.canvas()),
        layout_(layout),
        engine_(engine),
        h_(layout.h),
        control_chart_(engine.job.FormType == u"ControlChart"),
        weight_(CaptionWeight(engine.layout.CurrentTab, 4000)),
        small_weight_(CaptionWeight(engine.layout.CurrentTab, 400)) {}

  void Across(double y, Colour colour) {
    canvas_.Line({layout_.left(), y}, {layout_.right(), y}, colour);
  }

  void CaptionFont() { writer_.Font(7.8, 4, 0, weight_, kLeftTop); }
  void ValueFont() { writer_.Font(7.8, 4, 0, weight_, kRightTop); }
  void SmallCaptionFont() { writer_.Font(6.2, 2.8, 0, small_weight_, kLeftTop); }
  void SmallValueFont() { writer_.Font(6.2, 2.8, 0, small_weight_, kRightTop); }

  // A specification caption right of the chart, a little above its line.
  void SpecCaption(const char* caption, double row) {
    // On a control chart with shares the caption moves from 0.05 to 0.2 of W beyond the bands,
    // because PaintShareBands writes its percentages at 0.05.
    const double shift = control_chart_ && engine_.layout.FennickFlag ? 0.2 : 0.05;
    writer_.Write({(layout_.right_factor + (control_chart_ ? shift : 0.05)) * layout_.W,
                   row - (control_chart_ ? h_ / 3 : h_ / 4)},
                  caption);
  }

  // A caption right of the chart at the height of a value.
  void SideCaption(const QString& caption, double y, double gap) {
    writer_.Write({(layout_.right_factor + gap) * layout_.W, y}, caption);
  }

  // Online, a limit's value left of the chart.
  void MarginValue(double value, double y) {
    // Callers need not ask for the form: on the chart form the limit values are written by the
    // closing step instead.
    if (!layout_.online()) return;
    writer_.Write({(layout_.W - 50) / layout_.left_divisor, y}, GeneralText(value),
                  engine_.revisions.CurrentDisplayChartNo);
  }

  void Paint(const BandColours& colours, const BandChoice& choice) {
    const ChartLimits& limits = engine_.limits;
    const bool individuals = engine_.layout.CurrentChart == u"XCHT";
    const bool online = layout_.online();
    // The chart form's line stands a little above the row that the limit maps to.
    const double usl_row = online ? layout_.Row(1) : layout_.Row(0.95);
    if (choice.upper_only) Across(layout_.Row(online ? 0.5 : 0.25), colours::kBlack);
    Across(usl_row, colours::kBlack);
    CaptionFont();
    if (individuals) SpecCaption("USL", usl_row);
    ValueFont();
    MarginValue(limits.USLChart, h_ - h_ / 8);
    clsChart& scale = engine_.upper_scale;
    // The scale gets row 1 even on the chart form, where the line is drawn at row 0.95, so a
    // reading equal to the limit lies just under the line. The cast drops the fraction: 812.7
    // becomes 812.
    scale.SetUCLxScreenPosition(static_cast<int>(layout_.Row(1)));
    if (!engine_.modes.DisplayMultipleControlLimits)
      Centre((limits.USLChart + limits.LSLChart) / 2);
    Across(layout_.Row(7), colours::kBlack);
    CaptionFont();
    if (individuals && !choice.upper_only) SpecCaption("LSL ", layout_.Row(7));
    if (engine_.layout.FennickFlag)
      PaintShareBands(writer_, layout_, colours, choice, control_chart_);
    ValueFont();
    MarginValue(limits.LSLChart, 7 * h_ - h_ / 8);
    if (online && control_chart_) {
      // Just under the bands, clear of the colour beyond the lower limit.
      writer_.Write({layout_.W / 2 * (layout_.right_factor + 0.015),
                     OnlineBandsBottom(layout_, choice) + 2 * canvas_.TwipsPerPixelY()},
                    "X Chart", 1);
    }
    scale.SetLCLxScreenPosition(static_cast<int>(layout_.Row(7)));
    // Comes after the share bands, which would otherwise paint over it. Row 4 is midway between
    // the limits at rows 1 and 7.
    if (individuals && !choice.upper_only) Across(layout_.Row(4), colours::kWhite);
    SmallCaptionFont();
    canvas_.SetForeColour(colours::kBlack);
    if (engine_.layout.DisplayCtrl == 1) ControlLimits(choice.upper_only);
  }

 private:
  void Centre(double centre) {
    if (layout_.online()) {
      // With h_ at 400 this is 1600 less 50, or 1550.
      const double y = 4 * h_ - h_ / 8;
      ValueFont();
      MarginValue(centre, y);
      CaptionFont();
      SideCaption("CL", y, 0.05);
    } else {
      CaptionFont();
      SideCaption("CL - " + GeneralText(centre), layout_.Row(4) - h_ / 8, 0.025);
    }
  }

  // The limits are drawn as they were set: the scale moves only its own copy of a value.
  void ControlLimits(bool upper_only) {
    const ChartLimits& limits = engine_.limits;
    for (const bool upper : {false, true}) {
      // A limit that is not there yet draws nothing.
      const std::optional<double> limit = upper ? limits.UCLChart : limits.LCLChart;
      if (!limit) continue;
      const double value = *limit;
      // Unlike a reading, a control limit is not held near the specification limits, so its line
      // may lie beyond the bands.
      const double y = engine_.upper_scale.ScreenY(value);
      Across(y, colours::kBlack);
      // Set in each pass, since the value font of the pass before is still in force.
      SmallCaptionFont();
      if (upper || !upper_only) SideCaption(upper ? "UCL" : "LCL", y - h_ / 8, 0.025);
      SmallValueFont();
      MarginValue(value, y - h_ / 8);
    }
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const IndividualsLayout& layout_;
  ChartEngineState& engine_;
  double h_;
  bool control_chart_;
  double weight_;
  double small_weight_;
};

}  // namespace

// Must run before the points are painted: they ask the same scale for their heights.
void PaintIndividualLimits(ChartWriter& writer, const IndividualsLayout& layout,
                           ChartEngineState& engine, const BandColours& colours,
                           const BandChoice& choice) {
  LimitPainter(writer, layout, engine).Paint(colours, choice);
}

}  // namespace spc
