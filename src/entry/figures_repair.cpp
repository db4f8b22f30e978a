#include "entry/figures_repair.h"

#include <optional>

#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/revision_lookups.h"
#include "recalculation/figures_write_back.h"
#include "entry/reading_rows.h"
#include "entry/sample_completion.h"

namespace spc {

namespace {

// Whether the sample counts and has no colour.
bool CountsUncoloured(const ParameterKey& key, int sample_no) {
  const std::optional<Record> row =
      FirstRow(Sql("select ColorStatus from {} where {} and SampleNo = {} and {}",
                   key.Table(JobTable::kSample), key.Condition(), sample_no, NotHomogenised()));
  return row && (*row)[0].Text().trimmed().isEmpty();
}

// Whether the figure write would have coloured `last`, the last sample that counts.
bool ColouredByTheWrite(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart,
                        int last) {
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  if (!CheckSampleControlRevision(key, last, parameter.MonthCtrlLimits)) return false;
  // Not on the pre-control chart, which keeps the last indices, nor where the months of the last
  // indices end before the last sample.
  return SampleOfLastIndices(WorkOn(job, parameter, false), parameter, chart) == last;
}

}  // namespace

bool FiguresUnwritten(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart) {
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  const int last = QueryInt(Sql("select max(SampleNo) from {} where {} and {}",
                                key.Table(JobTable::kSample), key.Condition(), NotHomogenised()));
  return last > 0 && CountsUncoloured(key, last) && ColouredByTheWrite(job, parameter, chart, last);
}

bool FiguresOfSampleUnwritten(const JobRecord& job, const ParameterRecord& parameter,
                              ChartCode chart, int sample_no) {
  return sample_no > 0 && CountsUncoloured({job.JobSerialNo, parameter.PartParaCode}, sample_no) &&
         ColouredByTheWrite(job, parameter, chart, sample_no);
}

bool StoreUnwrittenFigures(const JobRecord& job, const ParameterRecord& parameter,
                           ChartCode chart) {
  if (!FiguresUnwritten(job, parameter, chart)) return false;
  StoreFiguresOfSample(job, parameter, std::nullopt, chart, false);
  return true;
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
          return StoreUnwrittenFigures(job, parameter, chart);
        }));
      });
      if (!stored) repair.failed.push_back(key);
      repair.stored = repair.stored || stored.value_or(false);
    }
  }
  return repair;
}

}  // namespace spc
