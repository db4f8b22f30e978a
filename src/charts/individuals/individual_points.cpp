/*
 * Plots the readings of the window from left to right. Each record with a value is placed on the
 * scale, joined to the one before if that has a value too, and then finished with its marker, its
 * hover record and its remark tick. The first point is held back until the second slot is reached,
 * or until the loop ends for a lone point. The running count, the roll number and the last value's
 * rectangle carry over from point to point, so the order of drawing matters.
 */
#include "charts/individuals/individual_points.h"

#include <algorithm>
#include <limits>

#include "platform/date_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/chart_numbers.h"
#include "charts/common/axis_labels.h"
#include "charts/common/band_clamp.h"
#include "charts/common/point_marker.h"
#include "charts/common/point_remarks.h"
#include "charts/individuals/limit_notes.h"
#include "charts/individuals/point_labels.h"

namespace spc {
namespace {

// A reading beyond a specification limit is drawn a 25th of the tolerance beyond it.
constexpr double kBeyondShare = 25;

struct Placed {
  std::size_t index = 0;
  double value = 0;  // As read, before it is moved beyond a limit.
  ClampedValue clamped;
  QPointF at;
};

class PointPainter {
 public:
  // The label settings are built from options_ and chart_form_, so those two members must stay
  // declared before them.
  PointPainter(ChartWriter& writer, const IndividualsLayout& layout, ChartEngineState& engine,
               const IndividualRecords& records, const PointWindow& window, HoverSlot* hover)
      : writer_(writer),
        canvas_(writer.canvas()),
        layout_(layout),
        engine_(engine),
        records_(records),
        window_(window),
        hover_(hover),
        options_(Globals()),
        chart_form_(layout.chart_form()),
        label_choice_{.chart_form = chart_form_,
                      .compact = options_.CompactReadingLabel,
                      .customer_log = options_.CustomerLogFolder},
        label_flags_{.chart_form = chart_form_,
                     .components = options_.QuenbyCommonFile || options_.ComponentNoo,
                     .common_file = options_.QuenbyCommonFile,
                     .date_only = engine.layout.XChart} {}

  void Paint() {
    if (chart_form_) Labels();
    // For a trend remarks_ stays empty, and Finish then draws no ticks.
    if (window_.count > 0 && !engine_.CapabilityTrendMode) LoadRemarks();
    std::optional<Placed> previous;
    std::optional<Placed> first;
    for (int slot = 0; slot < window_.count; ++slot) {
      const std::size_t index = static_cast<std::size_t>(window_.skip) + slot;
      const std::optional<Placed> current = Place(index, slot);
      // A record without a value breaks the line on both sides, because previous is empty after
      // it: 5, none, 7 gives two markers and no line.
      if (previous && current) canvas_.Line(previous->at, current->at, colours::kBlack);
      // Called after the first line is drawn, so that the marker lies on top of it.
      if (slot == 1) FirstPoint(first);
      // A row's notes stand between its point and the next one.
      if (slot >= 2) {
        // At slot 2 these are the notes of slot 1; the first row's are read in FirstPoint, and the
        // last row's are left to the closing step of the chart form.
        PaintNotes(canvas_, layout_, NotesOfRow(records_[index - 1]),
                   NoteXBetween(layout_, slot + 1), Zoom());
      }
      if (current && slot == 0) first = current;
      if (current && slot > 0) Finish(*current, false);
      previous = current;
    }
    // A lone point has no second row to wait for.
    if (window_.count == 1) FirstPoint(first);
  }

 private:
  double Zoom() const { return engine_.layout.CanvasZoom; }
  int Decimals() const { return engine_.limits.PrecisionChart; }

  // Labels and points both take the value from here, so they cannot disagree.
  std::optional<double> ValueOf(const IndividualRecord& record) const {
    return PlottedValueOf(record, chart_form_, engine_.layout.CurrentChart);
  }

  // The dates and values of the labelled points, and the batch of every point of a capability
  // trend, downwards under the chart.
  void Labels() {
    writer_.Font(6, 3, kDownwards, 400, kLeftTop);
    const double quarter = layout_.height / 4;
    const QStringView pattern = engine_.layout.XChart ? u"dd/mm/yyyy" : u"hh:mm,dd/mm";
    for (const int slot : LabelledSlots(static_cast<int>(records_.size()), window_)) {
      const IndividualRecord& record = RecordAt(slot);
      const double x = LabelX(slot);
      if (record.date.isValid()) {
        writer_.Write({x, quarter * 2.015}, FormatDateTime(record.date, record.time, pattern));
      }
      if (const std::optional<double> value = ValueOf(record)) {
        writer_.Write({x, quarter * 2.415}, DecToString(*value, Decimals()));
      }
    }
    if (!engine_.CapabilityTrendMode) return;
    for (int slot = 0; slot < window_.count; ++slot) {
      if (const std::optional<QString>& batch = RecordAt(slot).BatchNo) {
        writer_.Write({LabelX(slot), quarter * 2.815}, *batch);
      }
    }
  }

  const IndividualRecord& RecordAt(int slot) const {
    return records_[static_cast<std::size_t>(window_.skip) + slot];
  }

  // A lone point stands in the middle of its slot, clear of the axis.
  double SlotX(int slot) const {
    const ChartFrame& frame = layout_.frame;
    return frame.X(slot) + (window_.count == 1 ? frame.SlotWidth() / 2 : 0);
  }

  double LabelX(int slot) const { return SlotX(slot) + Zoom() * canvas_.TwipsPerPixelX(); }

  void LoadRemarks() {
    // The range starts inside out so that the first record sets both ends: samples 7, 5 and 9 give
    // 5 to 9. Over no slots it would stay so, which is why Paint asks for a count above 0.
    SampleRange samples{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int slot = 0; slot < window_.count; ++slot) {
      samples.first = std::min(samples.first, RecordAt(slot).SampleNo);
      samples.last = std::max(samples.last, RecordAt(slot).SampleNo);
    }
    const ParameterKey key{engine_.job.JobSerialNo, engine_.job.PartParaCode,
                           engine_.modes.HistoryGlobalJobs};
    remarks_ =
        Reporting("", [&] { return std::optional(PointRemarks::Load(key, samples, false)); });
  }

  // Besides placing the point this may write its value, so it is called once for each slot.
  std::optional<Placed> Place(std::size_t index, int slot) {
    const std::optional<double> value = ValueOf(records_[index]);
    if (!value) return std::nullopt;
    Placed placed{.index = index, .value = *value, .clamped = Clamped(*value)};
    placed.at = {SlotX(slot), engine_.upper_scale.ScreenY(placed.clamped.plotted)};
    // Online only the last slot's reading below the lower limit tells its value.
    const bool last = slot == window_.slots - 1;
    if (placed.clamped.beyond() && (chart_form_ || (last && placed.clamped.side == Side::kBelow))) {
      ValueBeside(placed);
    }
    return placed;
  }

  // Only a limit that is there has readings beyond it; a missing one's side is the scale's end.
  ClampedValue Clamped(double value) const {
    // With limits of 5 and 10 the step is 5 / 25 = 0.2, so a reading of 12 is plotted at 10.2 and
    // one of 4 at 4.8. When one limit is missing, the scale's end serves only to size that step,
    // and the infinite bound keeps finite readings on that side where they are.
    const ChartLimits& limits = engine_.limits;
    const clsChart& scale = engine_.upper_scale;
    const double upper = limits.USLChart.value_or(scale.ucl());
    const double lower = limits.LSLChart.value_or(scale.lcl());
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    return ClampBeyond(value, limits.USLChart ? upper : kNoLimit,
                       limits.LSLChart ? lower : -kNoLimit, (upper - lower) / kBeyondShare);
  }

  // The rectangle of the text just written is passed to the next call. Afterwards the writer is
  // given the font that Labels uses.
  void ValueBeside(const Placed& point) {
    last_value_ =
        WriteValueBeside(writer_, point.at, point.clamped.side,
                         DecToString(point.value, Decimals()), layout_.frame.left, last_value_, {});
    writer_.Font(6, 3, kDownwards, 400, kLeftTop);
  }

  // The first point waits for the second row of the window, when its notes are read.
  void FirstPoint(const std::optional<Placed>& first) {
    // The notes are drawn even when the first record has no value; only the marker and what goes
    // with it are then left out.
    const ParameterKey key{Globals().JobSerialNo, engine_.job.PartParaCode,
                           Globals().ChartDataSource == u"HISTR"};
    const std::optional<double> usl = engine_.limits.USLChart;
    const LimitNotes notes = Reporting("", [&] { return ReadFirstPointNotes(key, usl); });
    PaintNotes(canvas_, layout_, notes, RoundToWhole(layout_.W), Zoom());
    if (first) Finish(*first, true);
  }

  void Finish(const Placed& point, bool first) {
    const IndividualRecord& record = records_[point.index];
    PaintMarker(canvas_, point.at, MarkerKind::kPlain);
    ++counter_;
    // Has to come before Label, which reads roll_.
    UpdateRoll(record);
    // Hover records go by record index, so those outside the window are not touched here. On the
    // chart form sample_no is the count of points drawn so far: with no value in the second of
    // three records, the third gets 2.
    if (hover_ != nullptr && point.index < hover_->size()) {
      (*hover_)[point.index] = {.box = HoverBox::Around(point.at.x(), point.at.y()),
                                .label = Label(point, record, first),
                                .sample_no = chart_form_ ? counter_ : record.ReadingNo,
                                .date = record.date,
                                .time = record.time};
    }
    if (remarks_) Tick(point, record);
  }

  // A roll number holds until a later row names another.
  void UpdateRoll(const IndividualRecord& record) {
    // Reached only from Finish, so a row without a plotted value does not change the roll. The
    // text brings its own line break because it becomes part of a label.
    if (options_.ComponentNoo && !options_.Varnholt && record.rollno) {
      roll_ = "\r\nRoll No : " + *record.rollno;
    }
  }

  QString Label(const Placed& point, const IndividualRecord& record, bool first) const {
    // The form is chosen first because the angle text depends on it. The value is the one read,
    // not the one plotted beyond a limit.
    const PointLabelForm form = PointLabelFormOf(first, label_choice_);
    return PointLabel(form,
                      {.value = GeneralText(point.value),
                       .angle = AngleText(point.value, form),
                       .date = record.date,
                       .time = record.time,
                       .component = ComponentText(record, first),
                       .roll = roll_},
                      label_flags_);
  }

  QString AngleText(double value, PointLabelForm form) const {
    if (engine_.layout.UOM != u"ANG" || form == PointLabelForm::kCompact) return {};
    // The small charts of the second tab show degrees only beside the control limits.
    if (form == PointLabelForm::kOnline && engine_.layout.CurrentTab == 2 &&
        engine_.layout.DisplayCtrl != 1) {
      return {};
    }
    return AnglePart(value, AngleArrow::kSpaced);
  }

  QString ComponentText(const IndividualRecord& record, bool first) const {
    // An empty batch and "0" both count as none. Batch 12 reads "Component No. : 12" at the first
    // point and "Batch No : 12" at later ones.
    if (!label_flags_.components || !record.BatchNo || record.BatchNo->isEmpty() ||
        *record.BatchNo == u"0") {
      return {};
    }
    return (first ? "Component No. : " : "Batch No : ") + *record.BatchNo;
  }

  void Tick(const Placed& point, const IndividualRecord& record) {
    // The chart form looks remarks up by the reading's number, otherwise its serial number is
    // used. Finish has checked that remarks_ is loaded.
    const int reading = chart_form_ ? record.ReadingNo : record.ReadingSerialNo;
    const bool remark =
        !remarks_->EventRemarks(record.SampleNo, reading, RemarkKind::kRemark).isEmpty();
    const bool event =
        !remarks_->EventRemarks(record.SampleNo, reading, RemarkKind::kMachineEvent).isEmpty();
    if (!remark && !event) return;
    const QPointF reach(0, TickHalfLength(engine_.layout.CurrentTab, engine_.layout.ChartCount));
    RemarkCALine(canvas_, point.at - reach, point.at + reach, remark, event);
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const IndividualsLayout& layout_;
  ChartEngineState& engine_;
  const IndividualRecords& records_;
  const PointWindow& window_;
  // Not owned; when null, no hover records are kept.
  HoverSlot* hover_;
  const GlobalSettings& options_;
  bool chart_form_;
  PointLabelChoice label_choice_;
  PointLabelFlags label_flags_;
  std::optional<PointRemarks> remarks_;
  int counter_ = 0;
  QString roll_;
  QRectF last_value_;  // Of the last point labelled with its value.
};

}  // namespace

void PaintIndividualPoints(ChartWriter& writer, const IndividualsLayout& layout,
                           ChartEngineState& engine, const IndividualRecords& records,
                           const PointWindow& window, HoverSlot* hover) {
  PointPainter(writer, layout, engine, records, window, hover).Paint();
}

}  // namespace spc
