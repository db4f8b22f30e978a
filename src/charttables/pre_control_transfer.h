// Writes the pre-control chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Adds the header, centred between the specification limits (a lower limit alone pairs with the
// parameter's best sample), and the readings of the source together with the setting readings of
// samples 1 to 5, each reading once, all or nothing. The whole job needs no setting readings; a
// parameter of fewer than five readings has none.
void TransferPreControlChartData(const ChartFetch& fetch);

}  // namespace spc
