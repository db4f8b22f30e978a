/*
 * Paints a point's marker and remark line, and writes the true value beside a point drawn at the
 * chart's edge. WriteValueBeside tries the left side, then the right, and uses CoversMarker to
 * keep off the centres of other points. The rectangle it returns is meant to be passed back in as
 * `previous` for the next value, so that neighbouring texts don't overlap.
 */
#include "charts/common/point_marker.h"

#include <algorithm>

namespace spc {
namespace {

// The corrected point's ellipse is taller than it is wide.
constexpr double kCorrectedAspect = 1.9;
constexpr double kMachineEventWidth = 4;

}  // namespace

QRectF WriteValueBeside(ChartWriter& writer, QPointF centre, Side side, const QString& value,
                        double left, const QRectF& previous, std::span<const QPointF> centres) {
  const bool above = side == Side::kAbove;
  // Written downwards, a text's lines stand left of its anchor.
  writer.Font(6, 3, kDownwards, 400, above ? kLeftTop : kRightTop);
  QPointF at = centre - QPointF(kMarkerRadius, 0);
  QRectF box = writer.Box(at, value);
  // Moves the text from one side of the marker to the other: with a radius of 50 and a text 80
  // wide the shift is 180, so a box ending 50 left of the centre then starts 50 right of it.
  const QPointF across(2 * kMarkerRadius + box.width(), 0);
  // Its own marker stands just clear of either side.
  std::vector<QPointF> others(centres.begin(), centres.end());
  // Without this the point's own centre, exactly on the reach of a box that touches its marker,
  // would count as covered.
  std::erase(others, centre);
  if (box.left() < left || CoversMarker(box, others)) {
    at += across;
    box.translate(across);
  }
  // Returning `previous` unchanged keeps the next value compared with the last text really
  // written. A null rectangle intersects nothing, so the first value is not held back by it.
  if (box.intersects(previous) || CoversMarker(box, others)) return previous;
  writer.Write(at, value);
  return box;
}

bool CoversMarker(const QRectF& box, std::span<const QPointF> centres) {
  // Growing the box by the radius turns the test for a whole marker into a test for its centre: a
  // centre 40 away from the box's edge counts as covered, one 60 away does not.
  const QRectF reach = box.adjusted(-kMarkerRadius, -kMarkerRadius, kMarkerRadius, kMarkerRadius);
  return std::ranges::any_of(centres, [&](QPointF centre) { return reach.contains(centre); });
}

std::vector<QPointF> MarkerCentres(const HoverSlot* points) {
  std::vector<QPointF> centres;
  if (points == nullptr) return centres;
  for (const auto& [position, point] : points->written()) {
    centres.emplace_back((point.box.left + point.box.right) / 2,
                         (point.box.top + point.box.bottom) / 2);
  }
  return centres;
}

void PaintMarker(ChartCanvas& canvas, QPointF centre, MarkerKind kind) {
  const Colour fill = canvas.FillColour();
  switch (kind) {
    case MarkerKind::kPlain:
      canvas.SetFillColour(colours::kBlack);
      canvas.Circle(centre, kMarkerRadius, colours::kBlack);
      break;
    case MarkerKind::kBeyondRevision:
    case MarkerKind::kOutOfControl:
      canvas.SetFillColour(colours::kRed);
      canvas.Circle(centre, kMarkerRadius, colours::kRed);
      break;
    case MarkerKind::kCorrected:
      canvas.SetFillColour(colours::kBlue);
      canvas.Circle(centre, kMarkerRadius, colours::kBlue, kCorrectedAspect);
      break;
  }
  canvas.SetFillColour(fill);
}

void RemarkCALine(ChartCanvas& canvas, QPointF from, QPointF to, bool remark, bool machine_event) {
  if (remark) canvas.Line(from, to, colours::kBlack);
  if (machine_event) {
    const double width = canvas.DrawWidth();
    canvas.SetDrawWidth(kMachineEventWidth);
    canvas.Line(from, to, colours::kRed);
    canvas.SetDrawWidth(width);
  }
}

// One chart on another tab gives 500, two give 250, and four on the second tab give 500 / (3 * 3),
// about 56.
double TickHalfLength(int current_tab, int chart_count) {
  const int tab_factor = current_tab == 2 ? 3 : 1;
  // Four charts share the space of three. No count is taken as one chart.
  const int chart_factor = chart_count == 4 ? 3 : std::max(chart_count, 1);
  return 500.0 / (tab_factor * chart_factor);
}

}  // namespace spc
