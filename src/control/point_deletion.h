// The deletion of the reading or the sample under a click: the target, its guards and questions,
// one transaction over the parameters it touches, and their figures worked out again.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

struct DeletionRequest {
  ChartCode chart = ChartCode::kNone;
  std::optional<int> point;  // Among the plotted points.
  int clicked_sample = 0;
  bool history = false;
};

struct DeletionResult {
  bool deleted = false;
  QString done;  // What went, as the boxes of a failure after the deletion's commit say it.
  // The figures of the shown parameter, worked out again after a whole sample went.
  std::optional<ParameterInWork> work;
};

// Deletes from the live tables what the click points at, for the first parameter of the first job,
// or for every parameter of a single-instrument job. Asks first; refuses a history job, a reading
// before the open sample's last one and a sample of a closed revision. On success the loaded
// records of the parameters it touched are read again, with the figures worked out anew; the median
// chart's limits stay unless a sample that went moves them (see UpdateValuesForMedian).
DeletionResult DeleteChartSampleReading(std::vector<JobRecord>& jobs,
                                        const DeletionRequest& request);

}  // namespace spc
