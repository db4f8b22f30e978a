// A control on screen, showing job 1, parameter "P" of the station's database.
#pragma once

#include <QString>

#include "controlchart/ocx_control_chart.h"
#include "support/sandbox.h"

namespace spc {

inline void ShowFixtureJob(OcxControlChart& chart, const Sandbox& station,
                           const QString& calling_form = {}) {
  chart.resize(1280, 800);
  chart.show();
  chart.SetConnString(station.ConnectionString());
  chart.SetJobSerialNo(1);
  chart.SetParameterCodes("P");
  chart.SetFilterCount(20);
  if (!calling_form.isEmpty()) chart.SetCallingForm(calling_form);
  chart.SetVisibleButton(true);
  chart.SetDatabase("SQLITE");
}

}  // namespace spc
