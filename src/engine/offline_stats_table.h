// The offline chart form's table of parameter figures, as the engine keeps it.
#pragma once

#include <QString>

#include <vector>

#include "engine/chart_engine_state.h"

namespace spc {

// The figures of the engine's parameter in hand.
OfflineStatsRecord OfflineStatsOf(const ChartEngineState& state);

// Writes `record` over the element before the last of `table`, whichever element names its
// parameter. The search leaves out the last element; a parameter found there, or `listed` on entry,
// has the record written. With the flag "Y" the table first grows by one element on every pass but
// the first, one pass for each element but the last. Throws for a table that was never sized, and
// for one element alone that is to be written (there is none before it).
void OfflineDeleteUpdateArray(std::vector<OfflineStatsRecord>& table,
                              const OfflineStatsRecord& record, const QString& flag, bool listed);

}  // namespace spc
