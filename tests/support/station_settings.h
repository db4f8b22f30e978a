// What the tests' host sets on a control before SetDatabase loads it.
#pragma once

#include <QString>

#include "controlchart/ocx_control_chart.h"

namespace spc {

struct HostSetup {
  int job = 1;
  QString codes = "P";
  int page = 20;  // Samples per chart window and grid page.
  QString form;   // "frmMonitor" takes typed readings.
};

// The connection, the job and its codes, the page and the buttons, as a host sets them.
void SetUpStation(OcxControlChart& chart, const QString& connection,
                  const HostSetup& settings = {});

// The station set up at 1024 x 700 for an administrator, whose chart menu offers remarks and
// deletion, and loaded from the embedded database.
void ShowToAnAdministrator(OcxControlChart& chart, const QString& connection,
                           const HostSetup& settings = {.form = "frmMonitor"});

}  // namespace spc
