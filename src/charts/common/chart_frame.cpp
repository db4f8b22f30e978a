#include "charts/common/chart_frame.h"

namespace spc {

ChartForm ChartFormOf(const QString& form_name) {
  if (form_name == u"frmMeasurement") return ChartForm::kOnline;
  if (form_name == u"frmChart") return ChartForm::kChartForm;
  return ChartForm::kNone;
}

double PlotWidthFactor(ChartForm form, bool combined, bool control_chart) {
  if (form == ChartForm::kChartForm) return combined ? 6.0 : 8.0;
  return control_chart ? 8.2 : 8.5;
}

}  // namespace spc
