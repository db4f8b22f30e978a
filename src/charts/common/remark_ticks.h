// Which points of a chart carry remark ticks, and the remarks they tell of, read once per drawing.
#pragma once

#include <optional>

#include "shared/chart_code.h"
#include "charts/common/chart_frame.h"
#include "charts/common/chart_records.h"
#include "charts/common/point_remarks.h"
#include "charts/common/point_walk.h"
#include "charts/common/point_window.h"

namespace spc {

// Samples and combined charts are keyed by the sample, individual readings by their reading,
// which the chart form finds by its date and time. Other charts have no ticks.
RemarkKeying RemarkKeyingOf(ChartCode code, ChartForm form);

// The remarks of the window's points; nothing for charts without ticks. Throws when a statement
// fails.
std::optional<PointRemarks> LoadRemarkTicks(const ParameterKey& key, RemarkKeying keying,
                                            const ChartRecords& records, const PointWindow& window);

}  // namespace spc
