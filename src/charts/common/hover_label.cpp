#include "charts/common/hover_label.h"

#include "platform/date_text.h"
#include "platform/number_text.h"

namespace spc {

QString HoverLabel(double value, const QString& angle, QDate date, QTime time,
                   LabelLayout layout) {
  QString label = GeneralText(value);
  if (layout == LabelLayout::kValue) return label;
  label += angle + u"\r\n    Date : " + FormatDate(date) + u"\r\n    Time : " + FormatTime(time);
  if (layout == LabelLayout::kDatedOpen) label += u"\r\n";
  return label;
}

}  // namespace spc
