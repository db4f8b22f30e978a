// The canvas units per pixel by which the panels of a chart page place their texts.
#pragma once

#include <QString>

namespace spc {

// The ratio that the chart form hands over as text, such as PixelRatioX. Throws a type mismatch
// for a text that is no number and a division by zero for 0.
double PixelRatio(const QString& text);

}  // namespace spc
