/*
 * Turns a chart code into its family and runs the family's drawers on one canvas. FamilyOf looks
 * the code up in kChartFamilies; DrawChart switches on the drawing and brings the shared recordset
 * to the type that the drawer takes. The histogram drawer takes no records, so its case leaves the
 * recordset alone.
 */
#include "control/chart_dispatch.h"

#include <algorithm>

#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/histogram/draw_histogram.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "charts/precontrol/draw_pre_control_chart.h"
#include "charts/xbar/draw_xbar_chart.h"

namespace spc {
namespace {

const QString kMeasurementForm = QStringLiteral("frmMeasurement");

// The records in the form the drawer takes: after another chart's they are none.
template <typename Records>
Records& As(ChartRecordset& records) {
  // Records already of the right type are kept, as they may have been loaded for this drawing.
  // Emplacing destroys the other type, and references to it with it.
  if (!std::holds_alternative<Records>(records)) records.emplace<Records>();
  return std::get<Records>(records);
}

}  // namespace

ChartFamily FamilyOf(ChartCode code) {
  const auto* found = std::ranges::find(kChartFamilies, code, &ChartFamily::code);
  if (found == kChartFamilies.end()) {
    return {code, RecordsetKind::kNone, Drawing::kNone, GridKind::kNone};
  }
  return *found;
}

void DrawChart(Drawing drawing, ChartEngineState& engine, ChartCanvas& canvas,
               ChartRecordset& records) {
  switch (drawing) {
    case Drawing::kControlPair: {
      ChartRecords& points = As<ChartRecords>(records);
      // The upper chart goes first: the samples it leaves in the records are handed to the lower
      // one.
      DrawXBarChartForOnOffLine(engine, canvas, points, kMeasurementForm);
      DrawBarRSMRChartForOnOffLine(engine, canvas, points, kMeasurementForm);
      return;
    }
    case Drawing::kHistogram: DrawHistogramForOnOffLine(engine, canvas, kMeasurementForm); return;
    case Drawing::kIndividuals:
      DrawXChartForOnOffLine(engine, canvas, As<IndividualRecords>(records), kMeasurementForm);
      return;
    case Drawing::kPreControl:
      DrawPreControlForOnOffLine(engine, canvas, As<ChartRecords>(records), kMeasurementForm);
      return;
    case Drawing::kNone: return;
  }
}

}  // namespace spc
