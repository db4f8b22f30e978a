/*
 * Walks a window of records slot by slot and draws the chart's points: Place rounds and clamps a
 * value, Connect draws the segment from the point before, and Mark paints the marker, its remark
 * tick and its hover record. A record without a value breaks the line. On the chart form, clamped
 * points are collected in labelled_ and get their values after the walk, when centres_ holds the
 * markers to keep clear of. WalkPoints makes a Walker for each call, sets the printing pen around
 * it and clears CombinePrint at the end.
 */
#include "charts/common/point_walk.h"

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "engine/chart_numbers.h"
#include "engine/chart_text.h"
#include "charts/common/point_marker.h"
#include "charts/common/sample_lists.h"
#include "charts/common/segments.h"

namespace spc {
namespace {

// The segments of the chart form are drawn a little heavier than its pen.
constexpr double kChartFormSegmentWidth = 2;

Colour ColourOf(Ink ink) { return ink == Ink::kRed ? colours::kRed : colours::kBlack; }

// A point with its place on the canvas. The true value is kept beside the clamped one because the
// revision test, the hover text and the edge label need it, while segments and markers use the
// clamped place.
struct Placed {
  std::size_t index = 0;
  double value = 0;  // As tested, not clamped.
  ClampedValue clamped;
  QPointF at;
};

// Good for one Run: first_index_, centres_, labelled_ and last_value_ build up during the walk and
// are not reset. It holds its arguments by reference, so they must outlive it.
class Walker {
 public:
  Walker(ChartWriter& writer, const ChartFrame& frame, clsChart& scale, AuxiliaryEngine& lists,
         const ChartRecords& records, const PointWalk& walk)
      : writer_(writer),
        canvas_(writer.canvas()),
        frame_(frame),
        scale_(scale),
        lists_(lists),
        records_(records),
        walk_(walk) {}

  // For three points A, B and C in a row the order is: segment AB, marker A, marker B, segment BC,
  // marker C. A is held back until its segment is drawn, or until a gap or the window's end shows
  // that it has none.
  WalkResult Run(const PointWindow& window) {
    WalkResult result;
    std::optional<Placed> previous;
    std::optional<Placed> unmarked;  // The first point of a run waits for the next one.
    for (int slot = 0; slot < window.count; ++slot) {
      // The record index counts from the start of the recordset, the slot from the left of the
      // chart: with a skip of 10, slot 2 shows record 12.
      const std::size_t index = static_cast<std::size_t>(window.skip) + slot;
      const std::optional<Placed> current = Place(index, slot);
      // Set before any marker is painted, because Hover compares with it to give the window's
      // first point its own arrow.
      if (current && !first_index_) first_index_ = index;
      if (!current) {
        // A point with gaps on both sides has no segment but still gets its marker. Clearing
        // `previous` afterwards keeps a segment from being drawn across the gap.
        if (unmarked && window.count > 1) Mark(*unmarked);
        previous.reset();
        unmarked.reset();
        continue;
      }
      // Gaps count too: with points in slots 0, 1 and 4 the result is 5, not 3.
      result.last_window_index = slot + 1;
      if (!previous) {
        unmarked = current;
        previous = current;
        continue;
      }
      Connect(*previous, *current, slot);
      if (unmarked) Mark(*unmarked);
      unmarked.reset();
      Mark(*current);
      previous = current;
    }
    // A window of one point draws no marker: it is no chart.
    if (unmarked && window.count > 1) Mark(*unmarked);
    // Once every point's place is known, so that a value can keep off its neighbours.
    for (const Placed& point : labelled_) LabelTrueValue(point);
    return result;
  }

 private:
  // Gives nothing for a record without a plotted value. The index is not checked here, so the
  // window must lie within the records, as WindowFor ensures.
  std::optional<Placed> Place(std::size_t index, int slot) {
    const std::optional<double> value = PlottedOf(records_[index], walk_.plotted);
    if (!value) return std::nullopt;
    Placed placed{.index = index,
                  .value = *value,
                  .clamped = ClampToLimits(*value, scale_.ucl(), scale_.lcl())};
    placed.at = {frame_.X(slot), scale_.ScreenY(placed.clamped.plotted)};
    // Kept for every placed point, not just the labelled ones, since an edge value must not hide
    // an ordinary marker either.
    centres_.push_back(placed.at);
    if (walk_.chart_form && placed.clamped.beyond()) labelled_.push_back(placed);
    return placed;
  }

  // Draws the segment that ends at `slot`, cut at frame levels 1 and 7 into pieces with their own
  // ink, and then moves the staircase on by the same slot. The revision is that of the segment's
  // end point.
  void Connect(const Placed& from, const Placed& to, int slot) {
    if (walk_.chart_form && !walk_.printing) canvas_.SetDrawWidth(kChartFormSegmentWidth);
    for (const InkedLine& line :
         SegmentBetween({from.at, from.clamped.side}, {to.at, to.clamped.side}, frame_.Level(1),
                        frame_.Level(7))) {
      canvas_.Line(line.from, line.to, ColourOf(line.ink));
    }
    const std::shared_ptr<const RevisionLimits>& revision = records_[to.index].revision;
    if (walk_.staircase && revision) {
      const PlottedValue& p = walk_.plotted;
      // A missing centre goes in as 0, which Step takes as missing and replaces by the middle of
      // the two limits.
      walk_.staircase->Step(slot, (*revision.*p.revision_ucl).value_or(0),
                            (*revision.*p.revision_lcl).value_or(0),
                            (*revision.*p.revision_centre).value_or(0));
    }
    // Markers and ticks are drawn with a pen of 1. When printing, the zoomed pen set by WalkPoints
    // stays in force for them.
    if (!walk_.printing) canvas_.SetDrawWidth(1);
  }

  void Mark(const Placed& point) {
    const ChartRecord& record = records_[point.index];
    const PlottedValue& p = walk_.plotted;
    // Tests the true value, since a clamped one could no longer tell how far out the point lies.
    // Without a staircase, or without a revision on the record, the point is not tested against
    // revision limits.
    const bool beyond_revision = walk_.staircase && record.revision &&
                                 BeyondRevision(point.value, *record.revision.*p.revision_ucl,
                                                *record.revision.*p.revision_lcl);
    const int sample_no = walk_.readings_of_samples ? record.SampleNo1 : record.SampleNo;
    const MarkerFacts facts{.beyond_scale = point.clamped.beyond(),
                            .in_trend = ColourSampleRed(lists_, sample_no),
                            .corrected = ColourSampleBlue(lists_, sample_no),
                            .beyond_revision = beyond_revision};
    const FillStyle fill = canvas_.Fill();
    PaintMarker(canvas_, point.at, ChooseMarker(facts));
    // Comes after the marker so that the tick runs across it instead of being covered by its fill.
    Tick(point, record);
    Hover(point, record);
    canvas_.SetFill(fill);
  }

  void Tick(const Placed& point, const ChartRecord& record) {
    if (walk_.remark_keying == RemarkKeying::kNone || !walk_.remarks) return;
    const PointRemarks& remarks = *walk_.remarks;
    int sample_no = record.SampleNo;
    // Stays 0 when keyed by sample, which makes EventRemarks look for an event of any of the
    // sample's readings.
    int reading_no = 0;
    if (walk_.remark_keying == RemarkKeying::kReading) {
      sample_no = record.SampleNo1;
      reading_no = record.ReadingSerialNo;
    } else if (walk_.remark_keying == RemarkKeying::kReadingTime) {
      sample_no = remarks.RetrieveSampleNo(record.date, record.time);
      reading_no = remarks.RetrieveReadingNo(record.date, record.time);
    }
    // A corrective action belongs to the sample, so points keyed by reading don't show it as a
    // tick.
    const bool with_action = walk_.remark_keying == RemarkKeying::kSample;
    const bool remark =
        !remarks.EventRemarks(sample_no, reading_no, RemarkKind::kRemark).isEmpty() ||
        (with_action && !remarks.CorrectiveAction(sample_no).isEmpty());
    const bool event =
        !remarks.EventRemarks(sample_no, reading_no, RemarkKind::kMachineEvent).isEmpty();
    const QPointF reach(0, walk_.tick_half_length);
    RemarkCALine(canvas_, point.at - reach, point.at + reach, remark, event);
  }

  void Hover(const Placed& point, const ChartRecord& record) {
    // Hover records are found by record index, not by slot. Entries of records outside the window
    // or without a value are left as they were.
    if (!walk_.hover || point.index >= walk_.hover->size()) return;
    const AngleArrow arrow = point.index == first_index_ ? AngleArrow::kSpaced : AngleArrow::kClose;
    const QString angle = walk_.angle_text ? walk_.angle_text(point.value, arrow) : QString();
    (*walk_.hover)[point.index] = {
        .box = HoverBox::Around(point.at.x(), point.at.y()),
        .label = HoverLabel(point.value, angle, record.date, record.time, walk_.label_layout),
        .sample_no = record.SampleNo,
        .date = record.date,
        .time = record.time};
  }

  // The true value of a point drawn at the edge, beside it.
  void LabelTrueValue(const Placed& point) {
    const FontVariables font = lists_.font;
    // The box returned becomes the next call's `previous`, which chains the labels from left to
    // right in the order the points were placed.
    last_value_ = WriteValueBeside(writer_, point.at, point.clamped.side,
                                   DecToString(point.value, walk_.precision), frame_.left,
                                   last_value_, centres_);
    lists_.font = font;
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const ChartFrame& frame_;
  clsChart& scale_;
  AuxiliaryEngine& lists_;
  const ChartRecords& records_;
  const PointWalk& walk_;
  std::optional<std::size_t> first_index_;  // Of the window's first point.
  QRectF last_value_;                       // Of the last point labelled with its value.
  std::vector<QPointF> centres_;            // Of the points placed.
  std::vector<Placed> labelled_;            // The points to be labelled with their values.
};

}  // namespace

// The value a chart plots for a record, rounded as the chart tests it.
std::optional<double> PlottedOf(const ChartRecord& record, const PlottedValue& plotted) {
  // With a rounding of 2, a stored 10.004 becomes 10.00 and so does not break a limit of 10. The
  // hover text and the edge label show the rounded value too.
  const std::optional<double> value = record.*plotted.value;
  if (!value || !plotted.rounding) return value;
  return RoundTo(*value, *plotted.rounding);
}

// Records without a value are passed over, so positions in the result need not match those in
// `records`.
std::vector<double> PlottedValues(const ChartRecords& records, const PlottedValue& plotted) {
  std::vector<double> values;
  for (const ChartRecord& record : records) {
    if (const std::optional<double> value = PlottedOf(record, plotted)) values.push_back(*value);
  }
  return values;
}

WalkResult WalkPoints(ChartWriter& writer, const ChartFrame& frame, clsChart& scale,
                      AuxiliaryEngine& lists, const ChartRecords& records,
                      const PointWindow& window, const PointWalk& walk) {
  ChartCanvas& canvas = writer.canvas();
  const double width = canvas.DrawWidth();
  // The pen is twice the zoom, so a zoom of 3 gives a width of 6. Connect leaves the width alone
  // while printing, and the old width is put back after the walk.
  if (walk.printing) canvas.SetDrawWidth(2 * walk.zoom);
  const WalkResult result = Walker(writer, frame, scale, lists, records, walk).Run(window);
  if (walk.printing) canvas.SetDrawWidth(width);
  lists.CombinePrint = false;
  return result;
}

}  // namespace spc
