#include "recalculation/engine_job_update.h"

#include <vector>

#include "statistics/standard_deviation.h"
#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/recalculation.h"

namespace spc {

ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  if (StartedOver(work)) return work;
  work.StdDeviation = StandardDeviation(ReadingsThatCount(work.Key, {}));
  ControlLimitsForJobUpdate(work);
  if (work.CentPercentInspInd != u"Y") {
    SpreadOfSamples(work, Rounding::kExact);
  } else if (!SpreadOfReadings(work, ReadingsThatCount(work.Key, {.open = OpenSample::kCounted}),
                               Rounding::kExact)) {
    work.NoReadings = true;
    return work;
  }
  if (chart != ChartCode::kPreControl) WorkOutIndices(work);
  return work;
}

}  // namespace spc
