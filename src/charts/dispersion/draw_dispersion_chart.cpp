/*
 * Draws the lower chart of a pair, the one for the spread of the samples, on the measurement form
 * or the chart form. A LowerChart lives for one drawing: it settles the scale, paints bands and
 * limit lines, walks the points and finishes with values and frame lines. It shares
 * ChartEngineState with the rest of the engine, reading job, limits and modes from it and leaving
 * the scale, the band colours and the hover points there. The steps depend on their order, since
 * each reads what an earlier one stored in the members or the engine.
 */
#include "charts/dispersion/draw_dispersion_chart.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/chart_code.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/chart_numbers.h"
#include "charts/common/axis_labels.h"
#include "charts/common/band_clamp.h"
#include "charts/common/chart_window.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_marker.h"
#include "charts/common/point_walk.h"
#include "charts/common/remark_ticks.h"
#include "charts/common/revision_choice.h"
#include "charts/common/sample_lists.h"
#include "charts/common/scale_ends.h"
#include "charts/common/value_label_width.h"
#include "charts/common/zone_bands.h"
#include "charts/dispersion/lower_layout.h"

namespace spc {
namespace {

// The captions of the limit lines, and the letter of the chart form.
struct DispersionKind {
  const char* upper;
  const char* lower;
  const char* letter;
  // When set and several revisions are shown, LimitLines leaves out the straight limits and the
  // staircase draws them during the walk.
  bool stepped;  // The range limits of several revisions are drawn as steps.
};

DispersionKind KindOf(ChartCode code) {
  switch (code) {
    case ChartCode::kXBarR:
    case ChartCode::kCombined: return {"UCLr", "LCLr", "R", true};
    case ChartCode::kXBarS: return {"UCLs", "LCLs", "S", false};
    case ChartCode::kXmr: return {"UCLmr", "LCLmr", "", false};
    case ChartCode::kXmrPage: return {"UCLmr", "LCLmr", "MR", false};
    case ChartCode::kMedian: return {"UCLmr", "LCLmr", "R", false};
    // The empty upper caption also tells LimitLines to draw neither limit line.
    default: return {"", "", "", false};
  }
}

struct Titles {
  const char* upper;
  const char* lower;
};

// Compares the code's text without regard to case. A code not listed gives empty titles, which
// PrintTitles takes as nothing to print.
Titles TitlesOf(const QString& code) {
  const QString upper = code.toUpper();
  if (upper == u"XBARR") return {"AVERAGE CHART ", "RANGE CHART "};
  if (upper == u"XBARS") return {"AVERAGE CHART ", "S CHART"};
  if (upper == u"XMR") return {"X Chart", "MOVING RANGE CHART"};
  if (upper == u"MEDIAN") return {"X Chart", "Median Chart"};
  return {"", ""};
}

// Holds the engine, canvas and records by reference, so all three must outlive it.
class LowerChart {
 public:
  LowerChart(ChartEngineState& engine, ChartCanvas& canvas, const ChartRecords& records,
             ChartForm form)
      : engine_(engine),
        canvas_(canvas),
        records_(records),
        form_(form),
        code_(ParseChartCode(engine.layout.CurrentChart)),
        kind_(KindOf(code_)),
        combined_(code_ == ChartCode::kCombined),
        several_(engine.modes.DisplayMultipleControlLimits),
        writer_(canvas, engine.auxiliary, engine.layout),
        layout_(LowerLayoutOf(form, combined_, canvas.Width(), canvas.Height())),
        frame_(layout_.frame) {
    frame_.plot_width = PlotWidthFactor(form, combined_, control_chart());
  }

  void Draw() {
    // An upper limit of 0 means that none has been drawn yet, so the first revision opens a step
    // instead of being compared with the last one of an earlier drawing.
    engine_.steps.StepUCLr = 0;
    engine_.steps.StepCounter = 0;
    if (chart_form()) canvas_.SetDrawWidth(1.5 * engine_.layout.CanvasZoom);
    if (online()) {
      engine_.layout.PixelRatioX = GeneralText(canvas_.TwipsPerPixelX());
      engine_.layout.PixelRatioY = GeneralText(canvas_.TwipsPerPixelY());
    }
    // Must come first: the bands, limit lines and values all read lower_scale, and upper_ and
    // lower_ tell them which limits are really there.
    SetScale();
    if (chart_form()) Letter();
    Bands();
    LimitLines();
    if (records_.empty()) {
      // The readout must not find the points of the chart drawn here before.
      ResetHoverSlot(engine_.lower_hover, engine_.layout.ChartIndex, 0);
      return;
    }
    Points();
    // Follows Points because the centre symbol is checked against the markers that the walk has
    // put in the hover slot.
    Closing();
  }

 private:
  bool online() const { return form_ == ChartForm::kOnline; }
  bool chart_form() const { return form_ == ChartForm::kChartForm; }
  bool control_chart() const { return engine_.job.FormType == u"ControlChart"; }
  double Weight(double normal) const { return CaptionWeight(engine_.layout.CurrentTab, normal); }
  int Decimals() const { return engine_.limits.PrecisionChart; }
  double h() const { return layout_.h; }
  bool BothLimits() const { return upper_ && lower_; }

  // Several revisions scale the chart on their outermost range limits, the measurement form's
  // as the upper chart left them.
  void SetScale() {
    ChartLimits& limits = engine_.limits;
    RevisionWindow& revisions = engine_.revisions;
    if (several_ && online()) {
      // Written back into the engine's limits as text and parsed again below, so the job's own
      // limits are replaced there, not just for this drawing.
      limits.UCLs = GeneralText(revisions.MaxUCLr);
      limits.LCLs = GeneralText(revisions.MinLCLr);
    }
    // A text that is not a number leaves the limit empty, which is how the rest of the class knows
    // that it is missing.
    upper_ = ParseNumber(limits.UCLs);
    lower_ = ParseNumber(limits.LCLs);
    if (several_ && !online()) {
      // A failure is reported and the drawing goes on with the limits that the revision window
      // then holds.
      Reporting("", [&] {
        GetRevisionLimitsForSampleRange(RevisionChoiceOf(engine_), revisions.FromSampleNo,
                                        revisions.ToSampleNo, revisions);
      });
      upper_ = revisions.MaxUCLr;
      lower_ = revisions.MinLCLr;
    }
    // A missing side is filled from the plotted values, so lower_scale has two ends in any case.
    // Whether a limit exists must therefore be asked of upper_ and lower_, not of the scale.
    const ScaleEnds ends = ScaleEndsOf(upper_, lower_, PlottedValues(records_, Plotted()));
    engine_.lower_scale.Setucl(ends.upper);
    engine_.lower_scale.Setlcl(ends.lower);
  }

  PlottedValue Plotted() const {
    return {&ChartRecord::lower, &RevisionLimits::UCLr, &RevisionLimits::LCLr,
            &RevisionLimits::RBar, Decimals()};
  }

  void Letter() {
    writer_.Font(6.0, 3.0, 0, 500, kLeftTop);
    // On the combined page this comes to 2.875 h, against 3.8 h on a page of its own.
    const double y = combined_ ? 3.75 * h() - 7 * h() / 8 : 3.8 * h();
    writer_.Write({canvas_.Width() / 20, y}, kind_.letter);
  }

  void Bands() {
    // The zones lie between the two limits: without both the bands stay white.
    engine_.bands = ZoneBandColours(engine_.modes.DisplayMultipleControlLimits || !BothLimits());
    const BandColours& b = engine_.bands;
    // The X-bar and range chart colours its zones in pairs from the top, first, second, third; the
    // other charts run first, second, third, third, second, second.
    const std::array<Colour, 6> colours =
        code_ == ChartCode::kXBarR
            ? std::array<Colour, 6>{b.FirstColor,  b.FirstColor, b.SecondColor,
                                    b.SecondColor, b.ThirdColor, b.ThirdColor}
            : std::array<Colour, 6>{b.FirstColor, b.SecondColor, b.ThirdColor,
                                    b.ThirdColor, b.SecondColor, b.SecondColor};
    PaintBands(canvas_, frame_, colours, engine_.layout.GraphFillStyle);
    if (several_ && online()) {
      // Where the stepped chart's scale begins.
      canvas_.SetDrawStyle(PenStyle::kDashDot);
      const double y = 2 * h() / layout_.d + h() / 25;
      canvas_.Box({frame_.left, y}, {frame_.right, y}, colours::kBlack);
      canvas_.SetDrawStyle(PenStyle::kSolid);
    }
    if ((code_ == ChartCode::kXBarR || combined_) && Globals().OstrelMarn) {
      // The combined page's chart, lifted by Z, lifts the captions a little more.
      PaintSigmaLines(writer_, frame_, engine_.layout.CurrentTab, layout_.Z / 24);
    }
    EndBands(canvas_);
    // The zones lie between the two limits: without both there are none to give values to.
    if (chart_form() && BothLimits()) {
      const auto [upper, lower] = LimitValueTops(frame_.plot_width);
      // Set before LineTwips is read below, so that the room kept under the upper limit's value is
      // one line of that value's own font; PaintZoneValues then changes to a smaller one.
      LimitValueFont();
      PaintZoneValues(writer_, frame_, layout_.M - 50, engine_.lower_scale.ucl(),
                      engine_.lower_scale.lcl(), Decimals(), engine_.layout.CurrentTab,
                      {upper + writer_.LineTwips(), lower});
    }
    // The captions in LimitLines are written in this font, whichever of the optional steps above
    // has changed it.
    writer_.Font(7.8, 4.0, 0, Weight(4000), kLeftTop);
  }

  void LimitLines() {
    clsChart& scale = engine_.lower_scale;
    canvas_.SetDrawWidth(1);
    // Closing stores both positions anew; these remain when there are no records, as Draw then
    // ends before it.
    scale.SetUCLxScreenPosition(static_cast<int>(std::nearbyint(frame_.Level(1))));
    scale.SetLCLxScreenPosition(static_cast<int>(std::nearbyint(frame_.Level(7))));
    // The staircase draws and labels the limits itself; a straight line as well would run one pair
    // of limits through every revision.
    const bool straight = !(kind_.stepped && several_);
    // Only the range captions of the measurement form take the small fixed size.
    const int size_mode = online() && kind_.stepped ? -1 : 0;
    const double x = (layout_.R + 0.025) * layout_.M;
    const double rise = h() / 32;
    // A limit that is not there draws no line and no caption.
    if (straight && *kind_.upper != '\0') {
      if (upper_) {
        PaintLevel(canvas_, frame_, 1, colours::kBlack);
        writer_.Write({x, frame_.Level(1) - rise}, kind_.upper, size_mode);
      }
      if (lower_) {
        PaintLevel(canvas_, frame_, 7, colours::kBlack);
        writer_.Write({x, frame_.Level(7) - rise}, kind_.lower, size_mode);
      }
    }
    // Without both limits there is no centre between them.
    if (straight && !BothLimits()) return;
    PaintLevel(canvas_, frame_, 4, colours::kWhite);
    // Limits of 5.3 and 1.1 at one decimal give 3.2.
    centre_ = RoundTo((scale.ucl() + scale.lcl()) / 2, Decimals());
    if (engine_.modes.DisplayMultipleControlLimits) return;
    // The combined page has the value written under the caption below instead of behind it.
    const QString caption = chart_form() && !combined_ ? "CL - " + GeneralText(centre_) : "CL";
    const double caption_top = frame_.Level(4) - (combined_ && chart_form() ? h() / 15 : rise);
    writer_.Write({x, caption_top}, caption, online() ? -1 : 0);
    if (combined_ && chart_form()) {
      writer_.Font(6.2, 2.8, 0, Weight(400), kRightTop);
      // A line under the caption at least, so that the two never overprint.
      const double top = std::max(frame_.Level(4) - h() / 800,
                                  caption_top + kLineTwips * engine_.layout.CanvasZoom);
      writer_.Write({(layout_.R + 0.175) * layout_.M, top}, GeneralText(centre_));
    }
  }

  void Points() {
    // Done before the early return below, so that a window with too few points still clears the
    // points of the previous drawing.
    HoverSlot* hover = ResetHoverSlot(engine_.lower_hover, engine_.layout.ChartIndex,
                                      static_cast<int>(records_.size()));
    const PointWindow window = ChooseWindow(engine_, form_, static_cast<int>(records_.size()));
    // The slot positions and widths that the labels and the walk ask of the frame depend on this
    // count.
    frame_.slots = window.slots;
    if (window.count <= 1) return;
    AuxiliaryEngine& auxiliary = engine_.auxiliary;
    // Needed before the two calls below, which use the flag to choose between the current table
    // and its history twin.
    auxiliary.HistoryChart = engine_.modes.HistoryChart || engine_.modes.HistoryGlobalJobs;
    const CorrectiveActionKey trends = CorrectiveActionKeyOf(engine_.job);
    ColouringTrends(auxiliary, trends, TrendGroup::kRange);
    ColouringTrendsBlue(auxiliary, trends, TrendGroup::kRange);
    writer_.Font(combined_ ? 4 : 6, combined_ ? 2 : 3, kDownwards, 400, kLeftTop);
    if (chart_form()) ValueLabels(window);
    // The last three state members are references into the engine's steps, so each step the
    // staircase takes is recorded there. It is built in every case but handed to the walk only for
    // a stepped chart with several revisions.
    RevisionStaircase staircase(
        writer_, frame_, engine_.lower_scale, {"UCLr ", "LCLr "},
        {engine_.steps.StepUCLr, engine_.steps.StepCounter, engine_.steps.StepColour}, online());
    WalkPoints(writer_, frame_, engine_.lower_scale, auxiliary, records_, window,
               {.plotted = Plotted(),
                .label_layout = LabelLayoutOf(),
                .hover = hover,
                .readings_of_samples = RemarkKeyingOf(code_, form_) == RemarkKeying::kReading,
                .staircase = several_ && kind_.stepped ? &staircase : nullptr,
                .printing = engine_.layout.Chkprint,
                .zoom = engine_.layout.CanvasZoom,
                .chart_form = chart_form(),
                .precision = Decimals()});
  }

  LabelLayout LabelLayoutOf() const {
    switch (code_) {
      case ChartCode::kXBarR:
      case ChartCode::kXBarS:
      case ChartCode::kCombined:
      case ChartCode::kXmrPage:
      case ChartCode::kXmr: return LabelLayout::kDated;
      default: return LabelLayout::kValue;
    }
  }

  // Each labelled point's own value, in the strip under the chart.
  void ValueLabels(const PointWindow& window) {
    engine_.auxiliary.CombinePrint = combined_;
    // The row stands at 2.8 h on the combined page and at 3.715 h otherwise.
    const double y = h() * (combined_ ? 2.8 : 3.715);
    const double zoom = engine_.layout.CanvasZoom * canvas_.TwipsPerPixelX();
    const double height = combined_ ? 4 : 6;
    const double width = combined_ ? 2 : 3;
    // Thinned by the values of the chart above, so that the two rows keep the same points.
    writer_.Font(height, width, 0, 400, kLeftTop);
    // The font above is set for measuring across; the plan then decides which slots get a label
    // and whether it is upright, and the font is set again to match.
    const LabelPlan plan = PlanLabels(static_cast<int>(records_.size()), window, frame_.SlotWidth(),
                                      h() * (combined_ ? 0.3 : 0.285),
                                      ValueLabelWidth(writer_, records_, window, Decimals()));
    writer_.Font(height, width, plan.upright ? 0 : kDownwards, 400, kLeftTop);
    for (const int slot : plan.slots) {
      // Slots count from the start of the window: with skip 10, slot 3 is record 13.
      const ChartRecord& record = records_[static_cast<std::size_t>(window.skip) + slot];
      if (!record.lower) continue;
      writer_.Write({frame_.X(slot) + zoom, y},
                    DecToString(RoundTo(*record.lower, Decimals()), Decimals()));
    }
  }

  void Closing() {
    canvas_.SetDrawWidth(1);
    const clsChart& scale = engine_.lower_scale;
    const QString centre_text = chart_form() ? engine_.results.RBarValue : engine_.limits.RBar;
    // A missing or unreadable mean counts as 0 and is then brought within the scale.
    const double centre =
        ClampToLimits(ParseNumber(centre_text).value_or(0), scale.ucl(), scale.lcl()).plotted;
    const double span = frame_.plot_width;
    if (engine_.layout.CurrentTab != 2 && engine_.limits.NoOfReadings > 0) CentreSymbol(centre);
    LimitValues(span);
    clsChart& lower = engine_.lower_scale;
    // One zone is h / span high, with the limits one and seven zones below the chart's top. With h
    // = 2400 and span = 8 that is 300 and 2100, six zones of 300 apart.
    lower.SetLCLxScreenPosition(
        static_cast<int>(std::nearbyint(2 * h() / layout_.d + 7 * h() / span)));
    lower.SetUCLxScreenPosition(static_cast<int>(std::nearbyint(2 * h() / layout_.d + h() / span)));
    FrameLines(span);
    if (online() && engine_.layout.CurrentTab == 2) PrintTitles();
  }

  // A bar over "R" or "MR" at the height of the mean range, right of the chart.
  void CentreSymbol(double centre) {
    // The other codes get no symbol and return just below.
    const char* symbol = code_ == ChartCode::kXmr || code_ == ChartCode::kXmrPage ? "MR"
                         : code_ == ChartCode::kMedian                            ? "R"
                                                                                  : "";
    if (*symbol == '\0') return;
    writer_.Font(6.0, 3.2, 0, 500, kRightTop);
    const double x = (layout_.R - 0.1) * layout_.M;
    const double y = engine_.lower_scale.ScreenY(centre);
    const QPointF bar(x, y - h() / 12);
    const QPointF at(x, y - h() / 32);
    // Left out where it would hide the last points.
    const QRectF box = writer_.Box(bar, "_").united(writer_.Box(at, symbol));
    if (CoversMarker(box, MarkerCentres(engine_.lower_hover.Slot(engine_.layout.ChartIndex)))) {
      return;
    }
    writer_.Write(bar, "_");
    writer_.Write(at, symbol);
  }

  void LimitValueFont() { writer_.Font(7.2, 2.8, 0, Weight(4000), kRightTop); }

  // The tops of the upper and the lower limit's values, on a chart `span` twips wide. The chart
  // form lifts the upper one by a few pixels, the printed combined page by more.
  std::pair<double, double> LimitValueTops(double span) const {
    const double top = 2 * h() / layout_.d;
    const double k = online() ? 8 : 7;
    // In pixels, turned into twips below: 6 pixels at 15 twips lift the value by 90.
    const double lift_pixels = !chart_form() ? 0 : combined_ && engine_.layout.PrintMenu ? 40 : 6;
    return {top + h() / 10 - layout_.Z * 2.75 / 8 - lift_pixels * canvas_.TwipsPerPixelY(),
            top + k * h() / span - h() / 20 - layout_.Z * 7.25 / 8};
  }

  void LimitValues(double span) {
    LimitValueFont();
    const double x = (layout_.M - 50) / layout_.d;
    const int size_mode = online() ? -1 : engine_.revisions.CurrentDisplayChartNo;
    const auto [upper, lower] = LimitValueTops(span);
    // The scale has an upper end even without an upper limit, and that end must not be shown as a
    // limit's value.
    if (upper_)
      writer_.Write({x, upper}, LimitText(engine_.lower_scale.ucl(), Decimals()), size_mode);
    // Without both limits centre_ is still 0, which would read as a real centre.
    if (online() && !combined_ && BothLimits()) {
      writer_.Write({x, 2 * h() / layout_.d + 4.5 * h() / span - h() / 20}, GeneralText(centre_),
                    -1);
    }
    if (lower_)
      writer_.Write({x, lower}, LimitText(engine_.lower_scale.lcl(), Decimals()), size_mode);
  }

  void FrameLines(double span) {
    writer_.Font(6.2, 2.8, 0, 600, kLeftTop);
    const double left = layout_.M / layout_.d;
    const double right = layout_.M * layout_.R;
    if (online()) {
      for (const double x : {left, right}) {
        canvas_.Line({x, h() / span + 25}, {x, h() + 7.8 * h() / span});
      }
      return;
    }
    if (!chart_form()) return;
    canvas_.Line({left, h()}, {left, 3 * h()});
    // Several revisions leave only the left line, without the two at the right end.
    if (engine_.modes.DisplayMultipleControlLimits) return;
    // Shortens the first right-hand line on the combined page: it runs from 0.125 h to 0.875 h
    // below h on its own page, and from about 0.083 h to 0.583 h there.
    const double T = combined_ ? 2.0 / 3 : 1.0;
    canvas_.Line({right, h() + T * h() / 8}, {right, h() + 7 * T * h() / 8});
    canvas_.Line({right, frame_.Level(1)}, {right, frame_.Level(7)});
  }

  void PrintTitles() {
    const Titles titles = TitlesOf(engine_.layout.CurrentChart);
    if (*titles.upper == '\0') return;
    const double x = canvas_.Width() / 2.5;
    // Comes to 11/12 of h, a little above the upper chart's line at h.
    writer_.Write({x, h() + h() / 60 - 2 * (h() / 20)}, titles.upper);
    writer_.Write({x, 2 * h() - h() / 45}, titles.lower);
  }

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const ChartRecords& records_;
  ChartForm form_;
  // Members are initialised in the order declared here: kind_ and combined_ need code_, layout_
  // needs form_ and combined_, and frame_ copies from layout_. Moving one above what it reads
  // would use it before it is set.
  ChartCode code_;
  DispersionKind kind_;
  bool combined_;
  bool several_;
  ChartWriter writer_;
  LowerLayout layout_;
  ChartFrame frame_;
  double centre_ = 0;  // Midway between the limits, as the chart shows it.
  // The limits handed in; one that is missing leaves its side of the scale to the points.
  std::optional<double> upper_;
  std::optional<double> lower_;
};

}  // namespace

void DrawBarRSMRChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                                  const ChartRecords& records, const QString& form_name) {
  // The chart is built inside the callback, so a failure while constructing it is reported like
  // one while drawing. What was drawn or stored in the engine before the failure stays.
  Reporting("", [&] { LowerChart(engine, canvas, records, ChartFormOf(form_name)).Draw(); });
}

}  // namespace spc
