/*
 * Reloads the parameter, reads the readings that count and works its figures out, unless full
 * inspection finds none.
 */
#include "recalculation/engine_job_update.h"

#include <vector>

#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"

namespace spc {

ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  const CountedFigures counted = ReadCountedFigures(work.Key);
  // Three counted samples without a single value stop here; with no counted sample at all the work
  // goes on to WorkOutFigures.
  if (work.CentPercentInspInd == u"Y" && counted.spread.empty() && work.SampleCount > 0) {
    work.NoReadings = true;
    return work;
  }
  WorkOutFigures(work, counted, chart);
  return work;
}

}  // namespace spc
