// What every host sets before its own options: the database, the job and its parameter, a grid
// page of 20 samples and the control's own buttons, on a control of 1024 x 700.
#pragma once

#include <QString>

namespace spc {

class OcxControlChart;

void SetUsualHostSettings(OcxControlChart& chart, const QString& connection, int job,
                          const QString& code);

}  // namespace spc
