// The station's own rows of the chart tables: its name, and emptying them.
#pragma once

#include <QString>

#include <array>

#include "shared/global_settings.h"
#include "shared/sql.h"

namespace spc {

// The computer's name; on a customer network its network name, which is the computer and the user
// joined by "|" where each user has a station of their own.
QString StationName(const GlobalSettings& settings, bool per_user_station,
                    const QString& user_name);

// Every table that holds rows of a station: the chart index first, then each chart's header and
// detail.
inline constexpr std::array<SqlName, 27> kStationTables = {
    "CHARTINDEX",   "XBarRHeader", "XBarRDetail", "XBarSHeader",  "XBarSDetail",  "HistHeader",
    "HistDetail",   "XMRHEADER",   "XMRDetail",   "XHeader",      "XDetail",      "PCTHeader",
    "PCTDetail",    "PHeader",     "PDetail",     "NPHeader",     "NPDetail",     "UHeader",
    "UDetail",      "CHeader",     "CDetail",     "ParetoHeader", "ParetoDetail", "MedianHeader",
    "MedianDetail", "WearHeader",  "WearDetail"};

// Deletes the station's rows of every table, all or none. Throws when a statement fails.
void FlushTemporaryTables(const QString& station);

}  // namespace spc
