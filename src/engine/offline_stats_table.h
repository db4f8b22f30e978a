// The offline chart form's table of parameter figures, as the engine keeps it.
#pragma once

#include <QString>

#include <vector>

#include "engine/chart_engine_state.h"

namespace spc {

// The figures of the engine's parameter in hand.
OfflineStatsRecord OfflineStatsOf(const ChartEngineState& state);

// Writes `record` over the element before the last of `table`, whichever element names its
// parameter, when `listed` or when an element but the last names it. With the flag "Y" that happens
// once for each element but the last, the table growing by one element before every write but the
// first. Throws for a table that was never sized, and for a single element that is to be written
// over (there is none before it).
void OfflineDeleteUpdateArray(std::vector<OfflineStatsRecord>& table,
                              const OfflineStatsRecord& record, const QString& flag, bool listed);

}  // namespace spc
