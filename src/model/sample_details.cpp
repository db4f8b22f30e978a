#include "model/sample_details.h"

#include <span>

#include "platform/rounding.h"
#include "statistics/sample_window.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/sample_sums.h"

namespace spc {
namespace {

// The rows that count into SampleDetails, in sample order.
void ReadSamples(const ParameterKey& key, ParameterRecord& parameter) {
  parameter.SampleDetails.clear();
  ForEachRow(Sql("select XBar, SampleRange, StdDeviation, SampleNo, SampleDate, SampleTime from {} "
                 "where {} and {} order by SampleNo",
                 key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
             [&](const Row& row) {
               parameter.SampleDetails.push_back({.StdDeviation = row[2].OptionalNumber(),
                                                  .XBar = row[0].OptionalNumber(),
                                                  .SampleRange = row[1].OptionalNumber(),
                                                  .SampleDate = row[4].Date(),
                                                  .SampleTime = row[5].Time(),
                                                  .SampleNo = row[3].Int()});
             });
}

// X-double-bar and S-bar of all samples, or of the window that the recalculation setting names.
void SetAverages(const ParameterRecord& parameter, ParameterInWork& work) {
  if (work.SampleCount >= 1) {
    work.SBar = AverageOf(work.SumStdDeviation, work.SampleFigures.deviations);
    work.XDoubleBar = AverageOf(work.SumXBar, work.SampleFigures.means);
  }
  work.SBar = RoundTo(work.SBar, work.Precision);

  const std::span<const SampleDetailRecord> samples = parameter.SampleDetails;
  const int block = parameter.RecalcLimitAfterSamples;
  if (parameter.RepetativeReCalc == "Y" && block > 0) {
    const PositionRange window = LastCompleteBlock(static_cast<int>(samples.size()), block);
    const SampleAverages averages =
        AveragesOf(SumsOf(samples.subspan(window.begin, window.size()))).value_or(SampleAverages{});
    work.XDoubleBar = averages.x_double_bar;
    work.SBar = averages.s_bar;
  } else if (parameter.RepetativeReCalc == "N" && block > 0 && work.SampleCount >= block) {
    const auto first = samples.first(std::min<size_t>(block, samples.size()));
    if (const std::optional<SampleAverages> averages = AveragesOf(SumsOf(first))) {
      work.XDoubleBar = averages->x_double_bar;
      work.RBar = averages->r_bar;
      work.SBar = averages->s_bar;
    }
  }
}

void SetSLimits(ParameterRecord& parameter, ParameterInWork& work) {
  const int block = parameter.RecalcLimitAfterSamples;
  const bool recalculated =
      (parameter.RepetativeReCalc == "Y" || parameter.RepetativeReCalc == "N") && block > 0 &&
      work.SampleCount >= block;
  if (!recalculated) {
    parameter.LCLxS = parameter.LCLXBar;
    parameter.UCLxS = parameter.UCLXBar;
    parameter.LCLs = parameter.LCLr;
    parameter.UCLs = parameter.UCLr;
    return;
  }
  const XBarRSLimits limits = Rounded(
      XBarRSLimitsOf({work.XDoubleBar, work.RBar, work.SBar}, work.Constants), work.Precision);
  parameter.UCLs = work.UCLs = limits.sigma.upper;
  parameter.LCLs = work.LCLs = limits.sigma.lower;
  parameter.UCLxS = work.UCLxS = limits.xbar_s.upper;
  parameter.LCLxS = work.LCLxS = limits.xbar_s.lower;
}

}  // namespace

ParameterInWork UpdateSampleDetails(std::vector<JobRecord>& jobs, bool history) {
  ParameterInWork work;
  Reporting("UpdateSampleDetails()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        work = WorkOn(job, parameter, history);
        ReadSamples(work.Key, parameter);
        SetAverages(parameter, work);
        SetSLimits(parameter, work);
      }
    }
  });
  return work;
}

}  // namespace spc
