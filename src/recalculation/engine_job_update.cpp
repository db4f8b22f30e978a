#include "recalculation/engine_job_update.h"

#include <vector>

#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"

namespace spc {

ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  const bool full_inspection = work.CentPercentInspInd == u"Y";
  const std::vector<double> readings = ReadingsThatCount(
      work.Key, {.open = full_inspection ? OpenSample::kCounted : OpenSample::kLeftOut});
  if (full_inspection && readings.empty() && work.SampleCount > 0) {
    work.NoReadings = true;
    return work;
  }
  WorkOutFigures(work, readings, chart);
  return work;
}

}  // namespace spc
