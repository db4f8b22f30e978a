// Copies a column into a record field. A NULL leaves the field as it is.
#pragma once

#include <QString>

#include "platform/database/row.h"
#include "platform/number_text.h"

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

// A number column into the plain text of its number, as the chart engine keeps its limits.
inline void CopyColumnAsText(const Field& field, QString& to) {
  if (!field.IsNull()) to = GeneralText(field.Number());
}

}  // namespace spc
