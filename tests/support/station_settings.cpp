#include "support/station_settings.h"

namespace spc {

void SetUpStation(OcxControlChart& chart, const QString& connection,
                  const StationSettings& settings) {
  chart.SetConnString(connection);
  chart.SetJobSerialNo(settings.job);
  chart.SetParameterCodes(settings.codes);
  chart.SetFilterCount(settings.page);
  if (!settings.form.isEmpty()) chart.SetCallingForm(settings.form);
  chart.SetVisibleButton(true);
}

}  // namespace spc
