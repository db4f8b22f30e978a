// The summary of the trends raised on a job parameter: one line per rule with its count.
#pragma once

#include <QString>

#include "shared/job_tables.h"
#include "shared/time_window.h"

namespace spc {

struct TrendSummary {
  QString text;  // "No trends are raised for the parameter(s)" when there are none.
  int raised = 0;
};

// From the live corrective actions for the source "ON", their history twins for "HISTR", and the
// live ones within `window` for "SEARCH", whose times count to the second. Any other source fails.
TrendSummary ReadTrendSummary(const ParameterKey& key, const QString& source,
                              const TimeWindow& window);

}  // namespace spc
