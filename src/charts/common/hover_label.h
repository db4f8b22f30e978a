// The text of a point's hover record. The mouse-over readout and the click test read the value,
// the date and the time back out of it, so its layout is fixed.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace spc {

enum class LabelLayout {
  kValue,      // "12.5"
  kDated,      // "12.5\r\n    Date : 05-Mar-2024\r\n    Time : 02:05:09 PM"
  kDatedOpen,  // The same, with one more line break.
};

// `angle` follows the value on the first line, for a parameter measured in degrees.
QString HoverLabel(double value, const QString& angle, QDate date, QTime time, LabelLayout layout);

}  // namespace spc
