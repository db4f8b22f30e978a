/*
 * Joins the value, the angle text and the date and time lines into one string, returning early for
 * kValue, which therefore leaves out the angle as well as the moment.
 */
#include "charts/common/hover_label.h"

#include "platform/date_text.h"
#include "platform/number_text.h"

namespace spc {

QString HoverLabel(double value, const QString& angle, QDate date, QTime time, LabelLayout layout) {
  QString label = GeneralText(value);
  if (layout == LabelLayout::kValue) return label;
  label += angle + QStringLiteral("\r\n    Date : ") + FormatDate(date) +
           QStringLiteral("\r\n    Time : ") + FormatTime(time);
  if (layout == LabelLayout::kDatedOpen) label += QStringLiteral("\r\n");
  return label;
}

}  // namespace spc
