#include "charts/xbar/draw_xbar_chart.h"

#include <algorithm>
#include <utility>

#include "platform/date_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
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
#include "charts/common/sample_query.h"
#include "charts/common/scale_ends.h"
#include "charts/common/value_label_width.h"
#include "charts/common/zone_bands.h"
#include "charts/xbar/upper_layout.h"

namespace spc {
namespace {

constexpr PlottedValue kUpperValue = {&ChartRecord::upper, &RevisionLimits::UCLXBar,
                                      &RevisionLimits::LCLXBar, &RevisionLimits::XDBar,
                                      std::nullopt};

class UpperChart {
 public:
  UpperChart(ChartEngineState& engine, ChartCanvas& canvas, ChartRecords& records, ChartForm form)
      : engine_(engine),
        canvas_(canvas),
        records_(records),
        form_(form),
        code_(ParseChartCode(engine.layout.CurrentChart)),
        combined_(code_ == ChartCode::kCombined),
        several_(engine.modes.DisplayMultipleControlLimits),
        choice_(RevisionChoiceOf(engine)),
        writer_(canvas, engine.auxiliary, engine.layout),
        layout_(UpperLayoutOf(form, combined_, canvas.Width(), canvas.Height())),
        frame_(layout_.frame) {}

  void Draw() {
    engine_.steps.StepCounter = 0;
    engine_.steps.StepUCLXBar = 0;
    engine_.last_window_index = 0;
    if (online()) {
      canvas_.Clear();
      engine_.layout.PixelRatioX = GeneralText(canvas_.TwipsPerPixelX());
      engine_.layout.PixelRatioY = GeneralText(canvas_.TwipsPerPixelY());
      if (several_) SetScale(engine_.revisions.MaxUCLXBar, engine_.revisions.MinLCLXBar);
    }
    // The points are read first: a missing limit leaves its side of the scale to them.
    const bool points = !online() || ReadSamples();
    SetScale(engine_.limits.UCLXBar, engine_.limits.LCLXBar);
    const double entry_width = canvas_.DrawWidth();
    if (chart_form()) Separators();
    canvas_.SetDrawWidth(entry_width);
    Frame(entry_width);
    engine_.upper_scale.SetXStart(static_cast<int>(std::nearbyint(layout_.u)));
    engine_.upper_scale.SetXEnd(static_cast<int>(std::nearbyint(layout_.u * layout_.f)));
    if (!points) return;
    if (several_) {
      GetRevisionLimitsForSampleRange(choice_, engine_.revisions.FromSampleNo,
                                      engine_.revisions.ToSampleNo, engine_.revisions);
      SetScale(engine_.revisions.MaxUCLXBar, engine_.revisions.MinLCLXBar);
    }
    Points();
    Closing();
  }

 private:
  bool online() const { return form_ == ChartForm::kOnline; }
  bool chart_form() const { return form_ == ChartForm::kChartForm; }
  double Weight(double normal) const { return CaptionWeight(engine_.layout.CurrentTab, normal); }
  int Decimals() const { return engine_.limits.PrecisionChart; }
  double Zoom() const { return engine_.layout.CanvasZoom * canvas_.TwipsPerPixelX(); }

  void SetScale(std::optional<double> ucl, std::optional<double> lcl) {
    engine_.limits.UCLXBar = ucl;
    engine_.limits.LCLXBar = lcl;
    const ScaleEnds ends = ScaleEndsOf(ucl, lcl, PlottedValues(records_, kUpperValue));
    engine_.upper_scale.Setucl(ends.upper);
    engine_.upper_scale.Setlcl(ends.lower);
  }

  bool BothLimits() const { return engine_.limits.UCLXBar && engine_.limits.LCLXBar; }

  // The chart form's page is divided into bands by four lines.
  void Separators() {
    canvas_.SetDrawWidth(1.5 * engine_.layout.CanvasZoom);
    const double left = canvas_.Width() / 12;
    for (int i = 1; i <= 4; ++i) {
      const double y = layout_.H * i - layout_.g * (i - 1) / 3;
      canvas_.Line({left, y}, {left * layout_.s, y});
    }
  }

  void Frame(double entry_width) {
    // The zones lie between the two limits: without both the bands stay white.
    engine_.bands = ZoneBandColours(engine_.modes.DisplayMultipleControlLimits || !BothLimits());
    const BandColours& b = engine_.bands;
    const bool upper_only = engine_.limits.OneSideIndForChart == u"U";
    PaintBands(canvas_, frame_,
               {b.FirstColor, b.SecondColor, b.ThirdColor, b.ThirdColor, b.SecondColor,
                upper_only ? b.SecondColor : b.FirstColor},
               engine_.layout.GraphFillStyle);
    if ((code_ == ChartCode::kXBarR || combined_) && Globals().OstrelMarn) {
      // The small charts of the second tab keep larger texts from here on.
      if (engine_.layout.CurrentTab == 2) engine_.layout.CanvasZoom = 2.0;
      PaintSigmaLines(writer_, frame_, engine_.layout.CurrentTab, 0);
    }
    EndBands(canvas_);
    // The zones lie between the two limits: without both there are none to give values to.
    if (chart_form() && BothLimits()) {
      const auto [upper, lower] = LimitValueTops();
      LimitValueFont();
      PaintZoneValues(writer_, frame_, layout_.u - 50, engine_.upper_scale.ucl(),
                      engine_.upper_scale.lcl(), Decimals(), engine_.layout.CurrentTab,
                      {upper + writer_.LineTwips(), lower});
    }
    canvas_.SetDrawWidth(entry_width);
    LimitLines();
    if (online() && engine_.layout.CurrentTab == 1 &&
        (code_ == ChartCode::kXBarR || code_ == ChartCode::kXBarS || code_ == ChartCode::kXmr)) {
      const ChartLimits& limits = engine_.limits;
      writer_.Write(
          {(layout_.f - 3) * layout_.u, 0},
          "USL : " + GeneralText(limits.USLChart) + "    LSL  : " + GeneralText(limits.LSLChart));
    }
  }

  void LimitLines() {
    clsChart& scale = engine_.upper_scale;
    scale.SetUCLxScreenPosition(static_cast<int>(std::nearbyint(frame_.Level(1))));
    scale.SetLCLxScreenPosition(static_cast<int>(std::nearbyint(frame_.Level(7))));
    if (several_) return;
    // A limit that is not there draws no line and no caption; without both there is no centre.
    const ChartLimits& limits = engine_.limits;
    if (limits.UCLXBar) PaintLevel(canvas_, frame_, 1, colours::kBlack);
    if (limits.LCLXBar) PaintLevel(canvas_, frame_, 7, colours::kBlack);
    if (BothLimits()) PaintLevel(canvas_, frame_, 4, colours::kWhite);
    writer_.Font(7.8, 4.0, 0, Weight(4000), kLeftTop);
    const int size_mode = online() ? -1 : 0;
    const double x = frame_.right + 0.025 * layout_.u;
    const double rise = layout_.H / 32;
    if (limits.UCLXBar) writer_.Write({x, frame_.Level(1) - rise}, "UCLx", size_mode);
    if (limits.LCLXBar) writer_.Write({x, frame_.Level(7) - rise}, "LCLx", size_mode);
    if (!BothLimits()) return;
    const QRectF lower_caption = writer_.Box({x, frame_.Level(7) - rise}, "LCLx");
    // The chart form gives the centre's value with all its digits; the combined page sets it
    // under the caption, short of the panels beside the chart.
    const double centre = (*limits.UCLXBar + *limits.LCLXBar) / 2;
    const bool beside = chart_form() && !combined_;
    writer_.Write({x, frame_.Level(4) - rise},
                  beside ? "CL - " + GeneralText(centre) : QString("CL"), size_mode);
    if (!chart_form() || !combined_) return;
    const ChartLayout& page = engine_.layout;
    const double m = page.Chkprint ? 1.035 : page.CanvasZoom <= 1 ? 1.04 : 1.025;
    writer_.Font(6.2, 2.8, 0, Weight(400), kRightTop);
    // A line under the caption at least, so that the two never overprint, and left out where it
    // would touch the lower limit's caption.
    const double below = std::max(0.75 * frame_.step, kLineTwips * page.CanvasZoom);
    const QPointF at(x * m, frame_.Level(4) - rise + below);
    const QString text = GeneralText(centre);
    if (!writer_.Box(at, text).intersects(lower_caption)) writer_.Write(at, text);
  }

  // The measurement form's X-bar charts read their own samples. False when there is none.
  bool ReadSamples() {
    if (code_ == ChartCode::kXBarR || code_ == ChartCode::kXBarS) {
      if (several_ && code_ == ChartCode::kXBarR) ChooseRevisionWindow();
      const ParameterKey key{engine_.job.JobSerialNo, engine_.job.PartParaCode,
                             engine_.modes.HistoryGlobalJobs};
      const std::optional<SampleRange> window =
          several_ ? std::optional(
                         SampleRange{engine_.revisions.FromSampleNo, engine_.revisions.ToSampleNo})
                   : std::nullopt;
      // A failed query plots nothing rather than an earlier chart's samples, and those are let go
      // before the new ones are read, so that the two are never held at once.
      records_ = {};
      records_ = Reporting("", [&] { return ReadChartSamples(key, code_, window); });
      if (several_) SetScale(engine_.revisions.MaxUCLXBar, engine_.revisions.MinLCLXBar);
    }
    engine_.limits.NoOfReadings = static_cast<int>(records_.size());
    if (!records_.empty()) return true;
    // A click must not find the points of the chart drawn here before.
    ResetHoverSlot(engine_.upper_hover, engine_.layout.ChartIndex, 0);
    return false;
  }

  void ChooseRevisionWindow() {
    RevisionWindow& window = engine_.revisions;
    const int points = engine_.window.NoofChartPoints;
    if (CheckrepetativeCalc(choice_.key) || (!window.DisplayPrevData && !window.DisplayNextData)) {
      GetRevisionLimitsForWindow(choice_, window);
      if (window.ToSampleNo - points > 0 && window.FromSampleNo < window.ToSampleNo - points + 1) {
        window.FromSampleNo = window.ToSampleNo - points + 1;
      }
    }
    if (!CheckrepetativeCalc(choice_.key)) GetRevisionLimitsForSample(choice_, points, window);
  }

  void Points() {
    HoverSlot* hover = ResetHoverSlot(engine_.upper_hover, engine_.layout.ChartIndex,
                                      static_cast<int>(records_.size()));
    const PointWindow window = ChooseWindow(engine_, form_, static_cast<int>(records_.size()));
    frame_.slots = window.slots;
    frame_.plot_width = PlotWidthFactor(form_, combined_, engine_.job.FormType == u"ControlChart");
    if (records_.size() <= 1) return;
    AuxiliaryEngine& auxiliary = engine_.auxiliary;
    auxiliary.HistoryChart = engine_.modes.HistoryChart || engine_.modes.HistoryGlobalJobs;
    const CorrectiveActionKey trends = CorrectiveActionKeyOf(engine_.job);
    ColouringTrends(auxiliary, trends, TrendGroup::kAverage);
    ColouringTrendsBlue(auxiliary, trends, TrendGroup::kAverage);
    const RemarkKeying keying = RemarkKeyingOf(code_, form_);
    const ParameterKey key{
        engine_.job.JobSerialNo, engine_.job.PartParaCode,
        engine_.modes.HistoryGlobalJobs || Globals().ChartDataSource == u"HISTR"};
    const std::optional<PointRemarks> remarks =
        Reporting("", [&] { return LoadRemarkTicks(key, keying, records_, window); });
    if (chart_form()) AxisLabels(window);
    RevisionStaircase staircase(
        writer_, frame_, engine_.upper_scale, {"UCLx ", "LCLx "},
        {engine_.steps.StepUCLXBar, engine_.steps.StepCounter, engine_.steps.StepColour}, online());
    writer_.Font(combined_ ? 4 : 6, combined_ ? 2 : 3, kDownwards, 400, kLeftTop);
    const WalkResult result = WalkPoints(
        writer_, frame_, engine_.upper_scale, auxiliary, records_, window,
        {.plotted = kUpperValue,
         .label_layout = LabelLayoutOf(),
         .hover = hover,
         .remark_keying = remarks ? keying : RemarkKeying::kNone,
         .remarks = remarks ? &*remarks : nullptr,
         .readings_of_samples = keying == RemarkKeying::kReading,
         .tick_half_length = TickHalfLength(engine_.layout.CurrentTab, engine_.layout.ChartCount),
         .staircase = several_ ? &staircase : nullptr,
         .angle_text = AngleText(),
         .printing = engine_.layout.Chkprint,
         .zoom = engine_.layout.CanvasZoom,
         .chart_form = chart_form(),
         .precision = Decimals()});
    engine_.last_window_index = result.last_window_index;
  }

  // Angles also read as degrees, minutes and seconds once the chart tables have met one.
  std::function<QString(double, AngleArrow)> AngleText() const {
    const GlobalSettings& settings = Globals();
    const bool angles =
        engine_.layout.UOM == u"ANG" &&
        ((online() && settings.AngleUnitFlag) || (chart_form() && settings.AngleUnitMode == 1));
    if (!angles) return {};
    return AnglePart;
  }

  LabelLayout LabelLayoutOf() const {
    switch (code_) {
      case ChartCode::kXBarR:
      case ChartCode::kXBarS:
      case ChartCode::kCombined: return LabelLayout::kDated;
      case ChartCode::kXmrPage:
      case ChartCode::kXmr:
      case ChartCode::kMedian: return LabelLayout::kDatedOpen;
      default: return LabelLayout::kValue;
    }
  }

  // The time and date of each labelled point, and its value, in the strip under the chart. The
  // date ends where the value begins, so that the two never run into each other.
  void AxisLabels(const PointWindow& window) {
    engine_.auxiliary.CombinePrint = combined_;
    const double height = combined_ ? 4 : 6;
    const double width = combined_ ? 2 : 3;
    const double band = layout_.H * layout_.z;
    const double value_y = band * (combined_ ? 3.9 : 3.415);
    const double gap = layout_.H / 30;
    writer_.Font(height, width, 0, 400, kLeftTop);
    const LabelPlan plan = PlanLabels(static_cast<int>(records_.size()), window, frame_.SlotWidth(),
                                      band * (combined_ ? 0.39 : 0.285),
                                      ValueLabelWidth(writer_, records_, window, Decimals()));
    // Between the separator above the strip and the values there may be no room for the time.
    const double room =
        plan.upright ? frame_.SlotWidth() : value_y - gap - band * (combined_ ? 2.34 : 3.0);
    const QStringView pattern =
        room < kDigitTwips * 12 ? QStringView(u"dd/mm") : QStringView(u"hh:mm,dd/mm");
    const double escapement = plan.upright ? 0 : kDownwards;
    constexpr int kBaseline = 24;
    const int date_alignment = plan.upright ? kBaseline : kRightTop;
    const auto font = [&](int alignment) {
      writer_.Font(height, width, escapement, 400, alignment);
    };
    QRectF previous;
    for (const int slot : plan.slots) {
      const ChartRecord& record = records_[static_cast<std::size_t>(window.skip) + slot];
      const double x = frame_.X(slot) + Zoom();
      const QPointF date_at(x, value_y - gap);
      const QString date = FormatDateTime(record.date, record.time, pattern);
      const QPointF value_at(x, value_y);
      const QString value = record.upper ? DecToString(*record.upper, Decimals()) : QString();
      font(date_alignment);
      const QRectF date_box = writer_.Box(date_at, date);
      font(kLeftTop);
      const QRectF labels = date_box.united(writer_.Box(value_at, value));
      // A slot whose labels would touch those of the slot before goes without.
      constexpr double kSpace = 30;
      if (labels.adjusted(-kSpace, -kSpace, kSpace, kSpace).intersects(previous)) continue;
      previous = labels;
      if (record.upper) writer_.Write(value_at, value);
      font(date_alignment);
      writer_.Write(date_at, date);
    }
  }

  void Closing() {
    canvas_.SetDrawWidth(1);
    const clsChart& scale = engine_.upper_scale;
    if (code_ == ChartCode::kMedian && records_.size() > 1 && engine_.layout.CurrentTab != 2 &&
        engine_.limits.NoOfReadings > 0) {
      const double mean = ClampToLimits(engine_.limits.Mean, scale.ucl(), scale.lcl()).plotted;
      writer_.Font(6, 3, 0, 400, kLeftTop);
      const QPointF at((layout_.f - 0.3) * layout_.u,
                       engine_.upper_scale.ScreenY(mean) - layout_.H / 32);
      // Left out where it would hide the last points.
      const std::vector<QPointF> points =
          MarkerCentres(engine_.upper_hover.Slot(engine_.layout.ChartIndex));
      if (!CoversMarker(writer_.Box(at, "Mean"), points)) writer_.Write(at, "Mean");
    }
    if (chart_form()) {
      const double left = canvas_.Width() / 12;
      for (const double k : combined_ ? std::array{2.59, 2.79} : std::array{3.4, 3.7}) {
        canvas_.Line({left, layout_.H * k}, {left * layout_.s, layout_.H * k});
      }
    }
    LimitValues();
    if (chart_form()) AxisSymbol();
  }

  // The control limits, and online the centre, left of the chart.
  void LimitValueFont() { writer_.Font(7.2, 2.8, 0, Weight(4000), kRightTop); }

  // The tops of the upper and the lower limit's values on the chart form.
  std::pair<double, double> LimitValueTops() const {
    const double H = layout_.H;
    return {H + H / 7.5 - H / 20, H + H / 8 * (combined_ ? 4.7 : 7.0) - H / 20};
  }

  void LimitValues() {
    const double H = layout_.H;
    LimitValueFont();
    const ChartLimits& limits = engine_.limits;
    const QString ucl = limits.UCLXBar ? LimitText(engine_.upper_scale.ucl(), Decimals()) : "";
    const QString lcl = limits.LCLXBar ? LimitText(engine_.upper_scale.lcl(), Decimals()) : "";
    if (chart_form()) {
      const double x = layout_.u - 50;
      const auto [upper, lower] = LimitValueTops();
      writer_.Write({x, upper}, ucl);
      writer_.Write({x, lower}, lcl, engine_.revisions.CurrentDisplayChartNo);
    } else if (online()) {
      const double x = (layout_.u - 50) / layout_.d;
      writer_.Write({x, layout_.T + H / 12}, ucl, -1);
      writer_.Write({x, layout_.T + H / 8 * 7 - H / 20}, lcl, -1);
      // The centre as it is, with all its digits.
      if (BothLimits()) {
        writer_.Write({x, frame_.Level(4) - H / 32},
                      GeneralText((*limits.UCLXBar + *limits.LCLXBar) / 2), -1);
      }
    }
  }

  // X with a bar over it for a mean, X alone for individual values.
  void AxisSymbol() {
    writer_.Font(6.0, 3.0, 0, 500, kLeftTop);
    const double x = canvas_.Width() / 20;
    const double H = layout_.H;
    if (code_ == ChartCode::kMedian) {
      writer_.Write({x / 2, H * 3.5}, "X Median");
      return;
    }
    if (code_ != ChartCode::kXmrPage) {
      writer_.Write({x, H * (combined_ ? (engine_.layout.PrintMenu ? 2.62 : 2.68) : 3.42)}, "_");
    }
    writer_.Write({x, H * (combined_ ? 2.75 : 3.5)}, "X");
  }

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  ChartRecords& records_;
  ChartForm form_;
  ChartCode code_;
  bool combined_;
  bool several_;
  RevisionChoice choice_;
  ChartWriter writer_;
  UpperLayout layout_;
  ChartFrame frame_;
};

}  // namespace

void DrawXBarChartForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas, ChartRecords& records,
                               const QString& form_name) {
  Reporting("", [&] { UpperChart(engine, canvas, records, ChartFormOf(form_name)).Draw(); });
}

}  // namespace spc
