// The samples of an X-bar chart pair, read by the drawer itself on the measurement form.
#pragma once

#include <optional>

#include "shared/chart_code.h"
#include "shared/job_tables.h"
#include "charts/common/chart_records.h"
#include "charts/common/point_remarks.h"

namespace spc {

// The samples of the parameter that are not homogenised, in sample order: the mean above the
// range ("XBARR") or the standard deviation ("XBARS"). With `revisions`, only the samples in that
// range, each with the limits of the control-limit revision that holds it ("XBARR" only).
// Throws when the statement fails.
ChartRecords ReadChartSamples(const ParameterKey& key, ChartCode code,
                              std::optional<SampleRange> revisions);

}  // namespace spc
