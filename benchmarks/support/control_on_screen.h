// A control on screen, showing job 1, parameter "P" of a database, and readings typed into it.
#pragma once

#include <QString>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
#include "support/grid_typing.h"

namespace spc {

void ShowFixtureJob(OcxControlChart& chart, const QString& connection_string,
                    const QString& calling_form = {});

// Types 10.05 and Enter into the first empty reading cell of the pending column, and settles.
void TypeReading(QTableWidget& grid, int row);

}  // namespace spc
