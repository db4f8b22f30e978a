// The table writer of each chart code: it appends the chart's header row and detail rows for a
// fetch, in one transaction.
#pragma once

#include <QString>

#include "charttables/chart_fetch.h"

namespace spc {

using TableWriter = void (*)(ChartFetch& fetch);

// None for a chart code without tables of its own.
TableWriter TableWriterOf(QStringView chart_code);

}  // namespace spc
