// Whether a job parameter is measured or counted.
#pragma once

#include <QString>

#include "platform/database/row.h"

namespace spc {

// A job parameter's PartParaType: "A" for a parameter of counted nonconformities, "V" for a
// measured one. Another system may leave it NULL or blank, and then the parameter is measured, as
// the control loads it.
inline QString ParameterTypeOf(const Field& column) {
  return column.IsMissing() ? "V" : column.Text();
}

}  // namespace spc
