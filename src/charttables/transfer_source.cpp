/*
 * Builds two pieces of SQL input for chart transfers: the optional period condition of a query and
 * the closing columns of a header row.
 */
#include "charttables/transfer_source.h"

namespace spc {

Sql TransferSource::Window(SqlName date_column, SqlName time_column) const {
  // Calling an empty std::function would throw, so a source without a window gives an empty
  // condition. The whole job does so even when a window is set.
  if (whole_job || !window) return {};
  return window(date_column, time_column);
}

Columns HeaderColumns(Columns values, const ChartHeaderTexts& texts, const QString& station) {
  // Adds ten columns behind the caller's own, so six values come back as sixteen.
  values.insert(values.end(), {{"UserCode", texts.UserCode},
                               {"PartNo", texts.PartNo},
                               {"WorkOrderNo", texts.WorkOrderNo},
                               {"MachineNo", texts.MachineNo},
                               {"processdescription", texts.processdescription},
                               {"PartParaDescription", texts.PartParaDescription},
                               {"UOMDescription", texts.UOMDescription},
                               {"ProcessCode", texts.ProcessCode},
                               {"PartParaCode", texts.PartParaCode},
                               {"StationNo", station}});
  return values;
}

}  // namespace spc
