// The hover texts of the individuals chart's points. The mouse-over readout shows them, and the
// click and the readout read the value, date and time back out of them, so every blank counts.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace spc {

enum class PointLabelForm {
  kOnline,          // "12.5\r\n    Date : 03-Feb-2015\r\n    Time : 02:05:09 PM"
  kChartFormFirst,  // "   Reading : 12.5\r\n   Date : ...\r\n   Time :  02:05:09 PM\r\n"
  kChartForm,       // "Reading : 12.5\r\n   Date : ...", captioned in the user's language.
  kCompactFirst,    // "Reading : 12.5", after the date lines on the chart form.
  kCompact,         // The date lines, then "   Reading : 12.5".
};

struct PointLabelChoice {
  bool chart_form = false;
  bool compact = false;       // CompactReadingLabel.
  bool customer_log = false;  // CustomerLogFolder: compact on the chart form.
};

// The measurement form's later points always take the online form.
PointLabelForm PointLabelFormOf(bool first, const PointLabelChoice& choice);

struct PointLabelText {
  QString value;
  QString angle;  // Degrees, minutes and seconds after the value; empty for other units.
  QDate date;     // The reading's, or the chart row's; invalid for none.
  QTime time;
  QString component;  // "Component No. : 7" or "Batch No : 7"; empty for none.
  QString roll;       // "\r\nRoll No : 3"; empty for none.
};

struct PointLabelFlags {
  bool chart_form = false;
  bool components = false;   // QuenbyCommonFile or ComponentNoo.
  bool common_file = false;  // QuenbyCommonFile.
  bool date_only = false;    // XChart: the chart form's rows hold a date alone.
};

QString PointLabel(PointLabelForm form, const PointLabelText& text, const PointLabelFlags& flags);

}  // namespace spc
