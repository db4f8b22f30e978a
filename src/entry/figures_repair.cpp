#include "entry/figures_repair.h"

#include <optional>

#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/revision_lookups.h"
#include "recalculation/figures_write_back.h"
#include "entry/reading_rows.h"
#include "entry/sample_completion.h"

namespace spc {

bool FiguresUnwritten(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart) {
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  const Sql samples = key.Table(JobTable::kSample);
  const int last = QueryInt(Sql("select max(SampleNo) from {} where {} and {}", samples,
                                key.Condition(), NotHomogenised()));
  if (last == 0) return false;
  const std::optional<Record> row = FirstRow(
      Sql("select ColorStatus from {} where {} and SampleNo = {}", samples, key.Condition(), last));
  if (!row || !(*row)[0].Text().trimmed().isEmpty()) return false;
  if (!CheckSampleControlRevision(key, last, parameter.MonthCtrlLimits)) return false;
  // Not on the pre-control chart, which keeps the last indices, nor where the months of the last
  // indices end before the last sample.
  return SampleOfLastIndices(WorkOn(job, parameter, false), parameter, chart) == last;
}

FiguresRepair RepairUnwrittenFigures(const std::vector<JobRecord>& jobs, ChartCode chart) {
  FiguresRepair repair;
  for (const JobRecord& job : jobs) {
    for (const ParameterRecord& parameter : job.Parameters) {
      // A parameter without a sample size takes no reading, and so no figure.
      if (parameter.SampleSize <= 0) continue;
      const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
      const std::optional<bool> stored = Reporting("SaveSample()", [&] {
        // Only a parameter that needs it takes the lock.
        if (!FiguresUnwritten(job, parameter, chart)) return std::optional(false);
        return std::optional(InTransaction([&] {
          LockParameter(key);
          // Another station may have stored them since.
          if (!FiguresUnwritten(job, parameter, chart)) return false;
          StoreFiguresOfSample(job, parameter, std::nullopt, chart, false);
          return true;
        }));
      });
      if (!stored) repair.failed.push_back(key);
      repair.stored = repair.stored || stored.value_or(false);
    }
  }
  return repair;
}

}  // namespace spc
