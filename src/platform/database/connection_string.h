#pragma once

#include <QString>

namespace spc {

// The value of `name` in "Name=value;Name=value", or the empty text. Names ignore letter case. A
// value in braces or quotes may hold semicolons.
QString ConnectionAttribute(const QString& connection_string, const QString& name);

}  // namespace spc
