// Look-ups in the machine master. Each reports its own failure and then gives the empty text.
#pragma once

#include <QString>

namespace spc {

QString GetMachineDescription(const QString& machine_no);

// "code || description" of the cell in which the machine stands.
QString GetMachineLocation(const QString& machine_no);

}  // namespace spc
