#include "recalculation/engine_job_update.h"

#include <vector>

#include "statistics/standard_deviation.h"
#include "shared/query.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/recalculation.h"

namespace spc {
namespace {

// Every reading that is not homogenised, with or without a sample row, in order.
std::vector<double> ReadingsThatCount(const ParameterKey& key) {
  return Query(Sql("select Reading from {} where {} and {} and Reading is not null "
                   "order by SampleNo, ReadingSerialNo",
                   key.Table(JobTable::kReading), key.Condition(), NotHomogenised()),
               [](const Row& row) { return row[0].Number(); });
}

}  // namespace

ParameterInWork RecalculateForJobUpdate(const JobRecord& job, const ParameterRecord& parameter,
                                        ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  if (StartedOver(work)) return work;
  work.StdDeviation = StandardDeviation(ReadingsOfCompleteSamples(work.Key));
  ControlLimitsForJobUpdate(work);
  if (work.CentPercentInspInd != u"Y") {
    SpreadOfSamples(work, Rounding::kExact);
  } else if (!SpreadOfReadings(work, ReadingsThatCount(work.Key), Rounding::kExact)) {
    work.NoReadings = true;
    return work;
  }
  if (chart != ChartCode::kPreControl) WorkOutIndices(work);
  return work;
}

}  // namespace spc
