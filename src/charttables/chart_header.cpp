#include "charttables/chart_header.h"

#include "shared/query.h"

namespace spc {

void WriteChartHeader(const HeaderTable& table, const ChartTarget& chart,
                      const ChartIdentity& identity, const Columns& values) {
  Columns columns = {{"ChartSerialNumber", chart.serial},
                     {"StationNo", chart.station},
                     {"PartNo", identity.PartNo},
                     {"WorkOrderNo", identity.WorkOrderNo},
                     {"MachineNo", identity.MachineNo},
                     {"ProcessCode", identity.ProcessCode},
                     {"PartParaCode", identity.PartParaCode},
                     {"processdescription", identity.processdescription},
                     {"PartParaDescription", identity.PartParaDescription}};
  if (table.has_user) columns.push_back({"UserCode", identity.UserCode});
  if (table.has_unit) columns.push_back({"UOMDescription", identity.UOMDescription});
  columns.insert(columns.end(), values.begin(), values.end());
  Execute(InsertInto(Sql("{}", table.name), columns));
}

}  // namespace spc
