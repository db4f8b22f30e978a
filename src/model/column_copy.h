// Copies a column into a record field. A NULL, and for a number a blank text, leaves the field as
// it is.
#pragma once

#include <QString>

#include <optional>

#include "platform/database/row.h"
#include "platform/number_text.h"

namespace spc {

inline void CopyColumn(const Field& field, QString& to) {
  if (!field.IsNull()) to = field.Text();
}

inline void CopyColumn(const Field& field, int& to) {
  if (!field.IsMissing()) to = field.Int();
}

inline void CopyColumn(const Field& field, double& to) {
  if (!field.IsMissing()) to = field.Number();
}

// A column that may be missing: NULL and a blank text leave the field without a value.
inline void CopyColumn(const Field& field, std::optional<double>& to) { to = field.MaybeNumber(); }

// A number column into the plain text of its number, as the chart engine keeps its limits.
inline void CopyColumnAsText(const Field& field, QString& to) {
  if (!field.IsMissing()) to = GeneralText(field.Number());
}

}  // namespace spc
