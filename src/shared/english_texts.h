#pragma once

#include <QString>

namespace spc {

// The built-in text of a message number; empty for an unknown one.
QString EnglishText(int number);

}  // namespace spc
