/*
 * Applies the baseline options every caller shares through the chart's setters, so a test states
 * just its own differences in later calls.
 */
#include "support/host_settings.h"

#include "controlchart/ocx_control_chart.h"

namespace spc {

void SetUsualHostSettings(OcxControlChart& chart, const QString& connection, int job,
                          const QString& code) {
  chart.resize(1024, 700);
  chart.SetConnString(connection);
  chart.SetJobSerialNo(job);
  chart.SetParameterCodes(code);
  chart.SetFilterCount(20);
  chart.SetVisibleButton(true);
}

}  // namespace spc
