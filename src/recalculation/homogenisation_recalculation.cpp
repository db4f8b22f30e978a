/*
 * Has the samples counted again first, as homogenising one changes both counts, then works the
 * figures out from the readings that still count.
 */
#include "recalculation/homogenisation_recalculation.h"

#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"

namespace spc {

ParameterInWork RecalculateAfterHomogenisation(const JobRecord& job, const ParameterRecord& record,
                                               ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, record);
  WorkOutFigures(work, ReadCountedFigures(work.Key), chart);
  return work;
}

}  // namespace spc
