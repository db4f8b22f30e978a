/*
 * Turns a form's name and the canvas size into the layout figures from which the charts of a pair
 * are placed.
 */
#include "charts/common/chart_frame.h"

#include <cmath>

namespace spc {

ChartForm ChartFormOf(const QString& form_name) {
  if (form_name == u"frmMeasurement") return ChartForm::kOnline;
  if (form_name == u"frmChart") return ChartForm::kChartForm;
  return ChartForm::kNone;
}

PairBands PairBandsOf(ChartForm form, bool combined, double width, double height) {
  // A canvas of 6000 by 8000 twips gives bands of 3500 and u = 1000, so the lines run from 500 to
  // 5600.
  if (form == ChartForm::kOnline) return {std::nearbyint(height * 3.5 / 8), width / 6, 2, 5.6};
  if (form == ChartForm::kChartForm) {
    return {std::nearbyint(combined ? height / 6 : height / 5), width / 10, 1,
            combined ? 7.06 : 9.0};
  }
  return {};
}

double PlotWidthFactor(ChartForm form, bool combined, bool control_chart) {
  if (form == ChartForm::kChartForm) return combined ? 6.0 : 8.0;
  return control_chart ? 8.2 : 8.5;
}

}  // namespace spc
