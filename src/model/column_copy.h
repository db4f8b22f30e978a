// Copies a column into a record field. A NULL leaves the field as it is.
#pragma once

#include <QString>

#include "platform/database/row.h"

namespace spc {

inline void CopyColumn(const Field& field, QString& to) {
  if (!field.IsNull()) to = field.Text();
}

inline void CopyColumn(const Field& field, int& to) {
  if (!field.IsNull()) to = field.Int();
}

inline void CopyColumn(const Field& field, double& to) {
  if (!field.IsNull()) to = field.Number();
}

}  // namespace spc
