/*
 * Passes lookups for the chart tables on under Reporting, and builds SQL text for dates.
 */
#include "controlchart/cls_general_web.h"
#include "shared/reporting.h"
#include "charttables/pareto_transfer.h"
#include "charttables/xbar_r_transfer.h"

namespace spc {

QString clsGeneralWeb::GetRootCause(const QString& root_cause_code) {
  return Reporting("", [&] { return RootCauseDescription(root_cause_code); });
}

QString clsGeneralWeb::ConvertString(const QString& column) {
  // The one arg call fills all three %1, so "D" gives day(D), month(D) and year(D).
  return QString(
             "rtrim(char(day(%1)))|| '-' || rtrim(char(month(%1)))|| '-'|| rtrim(char(year(%1))) ")
      .arg(column);
}

QString clsGeneralWeb::GetXBarRUomCode() {
  return Reporting("", [] { return spc::GetXBarRUomCode(); });
}

}  // namespace spc
