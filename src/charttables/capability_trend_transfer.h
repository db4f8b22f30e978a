// Writes one week of a capability trend into the individuals chart's tables.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// Works out the week's Cp, Cpk, Pp and Ppk from nothing, so that no earlier week's figures stand,
// and adds one point that carries them at the week's first reading, with the week's reading count
// as its batch, and a header with a mean of 0, all or nothing. A week without a reading adds the
// header alone. Leaves the week's indices in the fetch's statistics.
void TransferCpCpkPpPpkChartData(ChartFetch& fetch);

}  // namespace spc
