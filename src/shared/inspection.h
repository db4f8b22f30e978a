// How the parts of a job parameter are inspected.
#pragma once

#include <QString>

#include "platform/database/row.h"

namespace spc {

// A job parameter's CentPercentInspInd: "Y" when every part is inspected, "N" when parts are
// sampled. Another system may leave it NULL, and then the parts are sampled.
inline QString InspectionOf(const Field& column) { return column.IsNull() ? "N" : column.Text(); }

}  // namespace spc
