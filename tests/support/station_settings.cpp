/*
 * Passes a host's settings to the control, and for an administrator also sizes it and loads it.
 */
#include "support/station_settings.h"

namespace spc {

void SetUpStation(OcxControlChart& chart, const QString& connection, const HostSetup& settings) {
  chart.SetConnString(connection);
  chart.SetJobSerialNo(settings.job);
  chart.SetParameterCodes(settings.codes);
  chart.SetFilterCount(settings.page);
  if (!settings.form.isEmpty()) chart.SetCallingForm(settings.form);
  chart.SetVisibleButton(true);
}

void ShowToAnAdministrator(OcxControlChart& chart, const QString& connection,
                           const HostSetup& settings) {
  chart.resize(1024, 700);
  SetUpStation(chart, connection, settings);
  chart.SetVisibleAddDeleteMenu(1);
  chart.SetRoleID("ADMIN");
  // Comes last, because this call loads the chart with the settings made before it.
  chart.SetDatabase("SQLITE");
}

}  // namespace spc
