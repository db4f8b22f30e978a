/*
 * Answers each look-up by machine number with a single query run through Reporting, which throws a
 * failure on while a transaction is open.
 */
#include "shared/machines.h"

#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {

QString GetMachineDescription(const QString& machine_no) {
  return Reporting("", [&] {
    return QueryText(Sql("select Description from Machine where MachineNo = {}", machine_no));
  });
}

QString GetMachineLocation(const QString& machine_no) {
  return Reporting("", [&] {
    // The join gives no row when the machine's location code is not in Location, and the result is
    // then empty, as for an unknown machine.
    const std::optional<Record> row =
        FirstRow(Sql("select MC.LocationCode, LO.LocationDescription from Machine MC, Location LO"
                     " where LO.LocationCode = MC.LocationCode and MC.MachineNo = {}",
                     machine_no));
    return row ? (*row)[0].Text() + " || " + (*row)[1].Text() : QString();
  });
}

}  // namespace spc
