#include "entry/figures_repair.h"

#include <optional>

#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/revision_lookups.h"
#include "entry/reading_rows.h"
#include "entry/sample_completion.h"

namespace spc {

bool FiguresUnwritten(const ParameterKey& key, int month_ctrl_limits, ChartCode chart) {
  // The pre-control chart keeps the last indices and colours no sample.
  if (chart == ChartCode::kPct) return false;
  const Sql samples = key.Table(JobTable::kSample);
  const int last = QueryInt(Sql("select max(SampleNo) from {} where {} and {}", samples,
                                key.Condition(), NotHomogenised()));
  if (last == 0) return false;
  const std::optional<Record> row = FirstRow(
      Sql("select ColorStatus from {} where {} and SampleNo = {}", samples, key.Condition(), last));
  if (!row || !(*row)[0].Text().trimmed().isEmpty()) return false;
  return CheckSampleControlRevision(key, last, month_ctrl_limits);
}

FiguresRepair RepairUnwrittenFigures(const std::vector<JobRecord>& jobs, ChartCode chart) {
  FiguresRepair repair;
  for (const JobRecord& job : jobs) {
    for (const ParameterRecord& parameter : job.Parameters) {
      const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
      // A parameter without a sample size takes no reading, and so no figure.
      if (parameter.SampleSize <= 0 || !FiguresUnwritten(key, parameter.MonthCtrlLimits, chart)) {
        continue;
      }
      const std::optional<bool> stored = Reporting("SaveSample()", [&] {
        return std::optional(InTransaction([&] {
          LockParameter(key);
          // Another station may have stored them since.
          if (!FiguresUnwritten(key, parameter.MonthCtrlLimits, chart)) return false;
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
