#include "charts/precontrol/pre_control_points.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/chart_face.h"
#include "platform/date_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "engine/chart_numbers.h"
#include "charts/common/axis_labels.h"
#include "charts/common/band_clamp.h"
#include "charts/common/point_marker.h"
#include "charts/common/zone_bands.h"
#include "charts/precontrol/zone_judgements.h"

namespace spc {
namespace {

// Remark ticks reach this far above and below a point of a single chart.
constexpr double kOnlineTickReach = 800;
constexpr double kChartFormTickReach = 200;
// A machine event is written this far above its point, on a single chart.
constexpr double kMachineEventRise = 400;
// The labels' character height per unit of zoom, in pixels, and their cell per character height.
constexpr double kLabelHeight = 6;
constexpr double kLabelCell = 1.15;
constexpr double kTwipsPerPoint = 20;

struct Placed {
  int position = 0;  // From 1.
  int slot = 0;
  bool run = false;
};

// The setting readings, then the run window's.
std::vector<Placed> PlacesOf(int record_count, const PreControlWindow& window) {
  std::vector<Placed> places;
  for (int p = 1; p <= record_count; ++p) {
    const bool setting = p <= window.setting_count;
    if (setting || window.InRun(p)) places.push_back({p, window.SlotOf(p), !setting});
  }
  return places;
}

class PointPainter {
 public:
  PointPainter(ChartWriter& writer, const PreControlLayout& layout, ChartEngineState& engine,
               const PreControlPoints& points)
      : writer_(writer),
        canvas_(writer.canvas()),
        layout_(layout),
        engine_(engine),
        points_(points),
        n_(static_cast<int>(points.records.size())),
        // Four charts share the space of three.
        charts_(engine.layout.ChartCount == 4 ? 3 : std::max(engine.layout.ChartCount, 1)),
        label_every_(LabelEvery()) {}

  std::optional<double> Paint() {
    canvas_.SetFillColour(colours::kBlack);
    canvas_.SetFill(FillStyle::kSolid);
    std::optional<QPointF> previous;
    std::optional<double> last;
    for (const Placed& place : PlacesOf(n_, points_.window)) {
      const ChartRecord& record = points_.records[static_cast<std::size_t>(place.position - 1)];
      const bool labelled = layout_.chart_form() && place.slot % label_every_ == 0;
      if (labelled) TimeLabel(place.slot, record);
      if (!record.upper) {
        previous.reset();
        continue;
      }
      const double reading = *record.upper;
      const QPointF at = Point(place.slot, reading);
      if (place.run) Remarks(at, record);
      if (previous) canvas_.Line(*previous, at);
      if (labelled) ValueLabel(place.slot, reading);
      PaintMarker(canvas_, at, MarkerKind::kPlain);
      Hover(place.position, at, reading, record);
      if (Counted(place)) UpdateReadingCounts(engine_, reading);
      previous = at;
      last = reading;
    }
    return last;
  }

 private:
  // Beyond a limit, a point stands a twentieth of the tolerance outside it; a missing limit's
  // side is the scale's end, which no reading passes.
  QPointF Point(int slot, double reading) {
    const double u = engine_.limits.USLChart.value_or(engine_.upper_scale.ucl());
    const double l = engine_.limits.LSLChart.value_or(engine_.upper_scale.lcl());
    const double plotted = ClampBeyond(reading, u, l, (u - l) / 20).plotted;
    return {layout_.X(slot), engine_.upper_scale.ScreenY(plotted)};
  }

  // While the setting is open, every reading of it; afterwards the newest two of the run.
  bool Counted(const Placed& place) const {
    if (!engine_.pre_control.SettingApproved) return true;
    return place.run && place.position >= n_ - 1;
  }

  void Remarks(QPointF at, const ChartRecord& record) {
    if (!points_.remarks) return;
    const int key = record.SampleNo1;
    const bool machine_events = engine_.modes.DravikFlag;
    const PointRemarks& remarks = *points_.remarks;
    const QString remark = remarks.EventRemarks(key, 0, RemarkKind::kRemark);
    const QString event =
        machine_events ? remarks.EventRemarks(key, 0, RemarkKind::kMachineEvent) : QString();
    if (remark.isEmpty() && event.isEmpty()) return;
    const double reach = (layout_.online() ? kOnlineTickReach : kChartFormTickReach) / charts_;
    RemarkCALine(canvas_, at - QPointF(0, reach), at + QPointF(0, reach), true, true);
    if (event.isEmpty()) return;
    canvas_.SetForeColour(colours::kBlue);
    writer_.Font(8.2, 4.8, 0, CaptionWeight(engine_.layout.CurrentTab, 4000), kLeftTop);
    writer_.Write(at - QPointF(0, kMachineEventRise / charts_), event);
    canvas_.SetForeColour(colours::kBlack);
  }

  double LabelX(int slot) const {
    return RoundToWhole(layout_.X(slot)) + engine_.layout.CanvasZoom * canvas_.TwipsPerPixelX();
  }

  // Every slot is labelled where the labels fit side by side, otherwise every so many.
  int LabelEvery() const {
    const double cell =
        kLabelCell * std::max(kSmallestLegiblePoints * kTwipsPerPoint,
                              kLabelHeight * engine_.layout.CanvasZoom * canvas_.TwipsPerPixelY());
    const double slot = layout_.SlotWidth();
    return slot > 0 && slot < cell ? static_cast<int>(std::ceil(cell / slot)) : 1;
  }

  void LabelFont() { writer_.Font(6, 3, kDownwards, 400, kLeftTop); }

  // The time and date run down to the line above the values; where they would cross it, the
  // time alone.
  void TimeLabel(int slot, const ChartRecord& record) {
    const QStringView full = u"hh:mm,dd/mm";
    const bool fits = (2.4 - 2.025) * layout_.h >= kDigitTwips * static_cast<double>(full.size());
    LabelFont();
    writer_.Write({LabelX(slot), 2.025 * layout_.h},
                  FormatDateTime(record.date, record.time, fits ? full : u"hh:mm"));
  }

  // The reading as it is, also for a point drawn at the edge.
  void ValueLabel(int slot, double reading) {
    LabelFont();
    writer_.Write({LabelX(slot), 2.425 * layout_.h},
                  DecToString(reading, engine_.limits.PrecisionChart));
  }

  void Hover(int position, QPointF at, double reading, const ChartRecord& record) {
    points_.hover.at(static_cast<std::size_t>(position - 1)) = {
        .box = HoverBox::Around(at.x(), at.y()),
        .label = PreControlHoverLabel(layout_.form, reading, record.date, record.time),
        .sample_no = layout_.online() ? record.SampleNo1 : record.SampleNo,
        .date = record.date,
        .time = record.time};
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const PreControlLayout& layout_;
  ChartEngineState& engine_;
  const PreControlPoints& points_;
  int n_;
  int charts_;
  int label_every_;
};

}  // namespace

std::optional<double> PaintPreControlPoints(ChartWriter& writer, const PreControlLayout& layout,
                                            ChartEngineState& engine,
                                            const PreControlPoints& points) {
  return PointPainter(writer, layout, engine, points).Paint();
}

QString PreControlHoverLabel(ChartForm form, double reading, QDate date, QTime time) {
  const QString indent =
      form == ChartForm::kOnline ? QStringLiteral("    ") : QStringLiteral("   ");
  const QString caption = form == ChartForm::kChartForm ? QStringLiteral("Reading : ") : QString();
  return indent + caption + GeneralText(reading) + QStringLiteral("\r\n") + indent +
         QStringLiteral("Date : ") + FormatDate(date) + QStringLiteral("\r\n") + indent +
         QStringLiteral("Time : ") + FormatTime(time) + QStringLiteral("\r\n");
}

}  // namespace spc
