#include "recalculation/homogenisation_recalculation.h"

#include <vector>

#include "statistics/standard_deviation.h"
#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/recalculation.h"

namespace spc {

ParameterInWork RecalculateAfterHomogenisation(const JobRecord& job, const ParameterRecord& record,
                                               ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, record);
  if (StartedOver(work)) return work;
  const std::vector<double> readings = ReadingsThatCount(work.Key, {});
  work.StdDeviation = StandardDeviation(readings);
  ControlLimitsFromFirstSamples(work);
  SpreadAndIndices(work, readings, Rounding::kExact, chart);
  return work;
}

}  // namespace spc
