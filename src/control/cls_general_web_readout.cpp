/*
 * Turns a mouse position on a chart into the readout for the point under it. The position is
 * matched against the hover tables in the engine state, the point found is traced to its sample or
 * reading, its details are read, and ComposeReadout builds the result. On the way the clicked
 * record is filled, so it describes the latest mouse move and not only the returned readout.
 */
#include <algorithm>

#include "controlchart/cls_general_web.h"
#include "platform/date_text.h"
#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/engine_lookups.h"
#include "control/point_readout.h"
#include "control/point_readout_details.h"

namespace spc {
namespace {

constexpr int kReadingCaption = 2393;

// The point refers into a slot of the hover table, so a Hit must not outlive a change to that
// table. The position is the index within the slot, and on charts of readings it also indexes the
// reading dates and times.
struct Hit {
  const HoverPoint* point = nullptr;
  int position = 0;
  bool lower = false;
};

bool HasNoLowerChart(ChartCode chart) {
  return chart == ChartCode::kIndividuals || chart == ChartCode::kPct ||
         chart == ChartCode::kPreControl || chart == ChartCode::kCp || chart == ChartCode::kCpk ||
         chart == ChartCode::kPp || chart == ChartCode::kPpk;
}

// On these charts a point stands for one entry in the reading dates, not for a sample number. The
// two added charts do have a lower chart, which is why this is a separate test from
// HasNoLowerChart.
bool OfReadings(ChartCode chart) {
  return HasNoLowerChart(chart) || chart == ChartCode::kXmr || chart == ChartCode::kXmrPage;
}

std::optional<Hit> HitIn(const HoverTable& table, int index, double x, double y, bool lower) {
  const HoverSlot* slot = table.Slot(index);
  // A slot with a single entry counts as empty, so at least two are needed before a hit is
  // possible.
  if (slot == nullptr || slot->size() <= 1) return std::nullopt;
  const std::optional<int> position = table.HitTest(index, x, y);
  if (!position) return std::nullopt;
  return Hit{&(*slot)[*position], *position, lower};
}

// A point of the chart below wins over one above, and the Shift key shows nothing for it.
std::optional<Hit> PointUnder(const ChartEngineState& state, int index, double x, double y,
                              ChartCode chart, int shift) {
  // An index outside the table is an error, unlike a valid index without points, which is merely
  // no hit.
  if (index < 0 || index >= HoverTable::kSlots) throw Error(ErrorNumber::kOutOfRange);
  std::optional<Hit> hit = HitIn(state.upper_hover, index, x, y, false);
  if (HasNoLowerChart(chart)) return hit;
  const std::optional<Hit> lower = HitIn(state.lower_hover, index, x, y, true);
  if (lower && shift == 1) return std::nullopt;
  return lower ? lower : hit;
}

// Shift 0 gives the full readout and 1 the events only; another value, such as 2, shows the
// previous readout again.
ReadoutMode ModeOf(int shift) {
  if (shift == 0) return ReadoutMode::kFull;
  return shift == 1 ? ReadoutMode::kEventsOnly : ReadoutMode::kReshow;
}

}  // namespace

Readout clsGeneralWeb::CanvasMouseMoveWeb(int index, double x, double y,
                                          const QString& part_para_code, const QString& chart_code,
                                          const QString& form_name,
                                          std::span<const QDate> reading_dates,
                                          std::span<const QTime> reading_times, int shift,
                                          const Readout& previous, int chart_serial_no,
                                          const QString& station_no) {
  ChartEngineState& state = *state_;
  ClickedPoint& clicked = state.clicked;
  // These are cleared before the early returns, so a move that hits nothing leaves no sample
  // number from the point before. The other clicked fields keep their values.
  clicked.HitSampleNo = clicked.HoverSampleNo = clicked.PointReadingCount = 0;
  const ChartCode chart = ParseChartCode(chart_code);
  const bool online = form_name == u"frmMeasurement";
  clicked.ChartFormCapability =
      form_name == u"frmChart" && (chart == ChartCode::kCp || chart == ChartCode::kCpk ||
                                   chart == ChartCode::kPp || chart == ChartCode::kPpk);
  if (chart == ChartCode::kHistogram) return {};
  return Reporting("", [&]() -> Readout {
    const std::optional<Hit> hit = PointUnder(state, index, x, y, chart, shift);
    // Points numbered below 1 belong to no sample and show nothing.
    if (!hit || hit->point->sample_no < 1) return {};
    clicked.HitSampleNo = hit->point->sample_no;
    const ParameterKey key{state.job.JobSerialNo, part_para_code,
                           Globals().ChartDataSource == u"HISTR" || state.modes.HistoryGlobalJobs};
    const bool by_reading = OfReadings(chart);
    const bool keeps = online || clicked.ChartFormCapability;
    int sample_no = hit->point->sample_no;
    int reading_no = 0;
    if (by_reading) {
      // The date and time are kept just for the measurement form and the capability charts of the
      // chart form.
      if (keeps && hit->position < std::ssize(reading_dates)) {
        clicked.ReadingDate = FormatDate(reading_dates[hit->position]);
        clicked.ReadingTime = FormatTime(reading_times[hit->position]);
      }
      const std::optional<ReadingIdentity> reading =
          ReadingAt(key, reading_dates, reading_times, hit->position);
      // A reading that cannot be identified becomes 0, which makes the detail look-up below be
      // skipped.
      clicked.HoverSampleNo = reading ? reading->sample_no : 0;
      clicked.HoverReadingNo = reading ? reading->reading_no : 0;
      if (keeps) {
        clicked.SampleNoAddMenu = clicked.HoverSampleNo;
        clicked.ReadingNumber = clicked.HoverReadingNo;
      }
      sample_no = clicked.HoverSampleNo;
      // A point of these two charts stands for its whole sample, so reading number 0 is passed
      // instead of a single reading.
      const bool of_sample = chart == ChartCode::kPct || chart == ChartCode::kPreControl;
      reading_no = of_sample ? 0 : clicked.HoverReadingNo;
    } else {
      // HoverSampleNo stays 0 here, as the point already carries its sample number.
      clicked.HoverReadingNo = state.limits.SampleSize;
    }
    QString value = hit->point->label;
    if (clicked.ChartFormCapability) value.replace(GetResString(kReadingCaption), chart_code);
    ReadoutPoint point{
        .chart = chart,
        .lower = hit->lower,
        .number = hit->point->sample_no,
        .value = value,
        .sample_size = state.limits.SampleSize,
        .full_inspection = state.limits.PercentInsp == u"Y",
        .component_numbers = Globals().ComponentNoo || Globals().QuenbyCommonFile,
        .mode = ModeOf(shift),
        .online = online,
        .control_form = state.job.FormType.isEmpty() || state.job.FormType == u"ControlChart",
        .previous = previous};
    // On sample charts the number is at least 1 by now. On charts of readings it was replaced by
    // the looked-up one, which may be 0.
    if (!by_reading || sample_no > 0) {
      const bool angles =
          state.layout.UOM == u"ANG" && (Globals().AngleUnitFlag || Globals().AngleUnitMode == 1);
      ReadPointDetails(key, sample_no, reading_no, angles, point);
    }
    if (clicked.ChartFormCapability && !online) {
      clicked.PointReadingCount = GetBatchNoList(point.number, chart_serial_no, station_no);
      point.reading_count = clicked.PointReadingCount;
    }
    return ComposeReadout(point);
  });
}

// Gives the highest index rather than the count: 5 points give 4, and an empty slot gives -1.
std::optional<int> clsGeneralWeb::UBoundYPosG(int index) const {
  return Reporting("", [&]() -> std::optional<int> {
    const HoverSlot* slot = state_->upper_hover.Slot(index);
    if (slot == nullptr) throw Error(ErrorNumber::kOutOfRange);
    return static_cast<int>(slot->size()) - 1;
  });
}

}  // namespace spc
