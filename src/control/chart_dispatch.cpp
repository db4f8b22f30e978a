#include "control/chart_dispatch.h"

#include <algorithm>

#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/histogram/draw_histogram.h"
#include "charts/precontrol/draw_pre_control_chart.h"
#include "charts/xbar/draw_xbar_chart.h"

namespace spc {
namespace {

const QString kMeasurementForm = QStringLiteral("frmMeasurement");

}  // namespace

ChartFamily FamilyOf(ChartCode code) {
  const auto* found = std::ranges::find(kChartFamilies, code, &ChartFamily::code);
  if (found == kChartFamilies.end()) {
    return {code, RecordsetKind::kNone, Drawing::kNone, GridKind::kNone};
  }
  return *found;
}

void DrawChart(Drawing drawing, ChartEngineState& engine, ChartCanvas& canvas,
               ChartRecords& records) {
  switch (drawing) {
    case Drawing::kControlPair:
      DrawXBarChartForOnOffLine(engine, canvas, records, kMeasurementForm);
      DrawBarRSMRChartForOnOffLine(engine, canvas, records, kMeasurementForm);
      return;
    case Drawing::kHistogram: DrawHistogramForOnOffLine(engine, canvas, kMeasurementForm); return;
    case Drawing::kPreControl:
      DrawPreControlForOnOffLine(engine, canvas, records, kMeasurementForm);
      return;
    case Drawing::kIndividuals:
    case Drawing::kNone: return;
  }
}

}  // namespace spc
