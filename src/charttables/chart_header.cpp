/*
 * Writes a chart's header as a single insert. The columns that name the job and parameter come
 * first, then those that only some tables have, then the values of the chart itself.
 */
#include "charttables/chart_header.h"

#include "shared/query.h"

namespace spc {

ChartTarget TargetOf(const ChartFetch& fetch) { return {fetch.serial, fetch.station}; }

// The process code is taken from the fetched parameter, while part, work order and machine come
// from the job key. A table without a user or unit column must say so in its HeaderTable, or the
// insert names a column it lacks.
void WriteChartHeader(const HeaderTable& table, const ChartFetch& fetch, const Columns& values) {
  const FetchedParameter& parameter = fetch.parameter;
  Columns columns = {{"ChartSerialNumber", fetch.serial},
                     {"StationNo", fetch.station},
                     {"PartNo", fetch.job.PartNo},
                     {"WorkOrderNo", fetch.job.WorkOrderNo},
                     {"MachineNo", fetch.job.MachineNo},
                     {"ProcessCode", parameter.ProcessCode},
                     {"PartParaCode", parameter.PartParaCode},
                     {"processdescription", parameter.ProcessDescription},
                     {"PartParaDescription", parameter.PartParaDescription}};
  if (table.has_user) columns.push_back({"UserCode", fetch.user});
  if (table.has_unit) columns.push_back({"UOMDescription", parameter.UOMDescription});
  columns.insert(columns.end(), values.begin(), values.end());
  Execute(InsertInto(Sql("{}", table.name), columns));
}

}  // namespace spc
