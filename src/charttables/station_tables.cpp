/*
 * Builds the name under which a station's chart rows are kept, and deletes the rows stored under
 * such a name.
 */
#include "charttables/station_tables.h"

#include "shared/query.h"

namespace spc {

// The user counts only when both conditions hold: computer LAB1 and user U4 then give "LAB1|U4",
// otherwise "LAB1".
QString StationName(const GlobalSettings& settings, bool per_user_station,
                    const QString& user_name) {
  if (!settings.DovitNetwork) return settings.ComputerName;
  if (!per_user_station) return settings.ComputerName;
  return settings.ComputerName + u'|' + user_name;
}

void FlushTemporaryTables(const QString& station) {
  InTransaction([&] {
    for (const SqlName table : kStationTables) {
      Execute(Sql("delete from {} where StationNo = {}", table, station));
    }
  });
}

}  // namespace spc
