/*
 * Has the samples counted again first, then works the figures out from the readings that still
 * count and hands back the working values.
 */
#include "recalculation/deletion_recalculation.h"

#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"

namespace spc {

ParameterInWork RecalculateAfterDeletion(const JobRecord& job, const ParameterRecord& parameter,
                                         ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  WorkOutFigures(work, ReadCountedFigures(work.Key), chart);
  return work;
}

}  // namespace spc
