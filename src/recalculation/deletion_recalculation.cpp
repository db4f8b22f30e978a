#include "recalculation/deletion_recalculation.h"

#include <optional>
#include <vector>

#include "platform/rounding.h"
#include "statistics/standard_deviation.h"
#include "recalculation/counted_data.h"
#include "recalculation/index_write_back.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/reading_statistics.h"
#include "recalculation/recalculation.h"

namespace spc {

ParameterInWork RecalculateAfterDeletion(const JobRecord& job, const ParameterRecord& parameter,
                                         ChartCode chart) {
  ParameterInWork work = ReloadForRecalculation(job, parameter);
  // R-bar takes one decimal more than the parameter's, as the limits do.
  if (work.SampleCount > 0) {
    work.RBar =
        RoundTo(AverageOf(parameter.SumSampleRange, work.SampleFigures.ranges), work.Precision);
  }
  if (StartedOver(work)) return work;
  // The spread takes the open sample's readings too: they are the process as it runs now.
  const CountedSamples counted{.open = OpenSample::kCounted};
  const std::vector<double> readings = ReadingsThatCount(work.Key, counted);
  work.StdDeviation = StandardDeviation(readings);
  // The blocks are counted in reading rows, so that a reading without a value loses none.
  if (const std::optional<int> blocks =
          RecalcBlockCountOf(CountReadingsThatCount(work.Key, counted), work.SampleSize,
                             work.RecalcLimitAfterSamples, work.RepetativeReCalc)) {
    work.RecalcBlockCount = *blocks;
  }
  DataForControlLimitsCalculation(work);
  SpreadAndIndices(work, readings, Rounding::kRounded, chart);
  return work;
}

void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample) {
  UpdateJobArrayDetails(work, record);
  const ParameterKey key = work.Key.Live();
  LastSamples last{.indices = {record.LastCp, record.LastCpk, record.LastPp, record.LastPpk}};
  if (chart != ChartCode::kPct && record.MonthCpk > 0) {
    last = MonthIndices(key, {.tolerance = work.Specification,
                              .precision = work.Precision,
                              .sample_size = record.SampleSize,
                              .deleted_sample = deleted_sample});
  } else if (chart != ChartCode::kPct) {
    ChartConstants constants = work.Constants;
    last = SampleIndices(key,
                         {.sample_count = work.SampleCount,
                          .last_samples = record.CpkPpkLastSamples,
                          .current = {work.Cp, work.Cpk, work.Pp, work.Ppk},
                          .tolerance = work.Specification,
                          .precision = work.Precision,
                          .sample_size = record.SampleSize},
                         constants);
  }
  Columns columns = WorkedOutLimits(work);
  const Columns indices = IndexColumns({work.Cp, work.Cpk, work.Pp, work.Ppk}, last.indices);
  columns.insert(columns.end(), indices.begin(), indices.end());
  const QString colour = ColourOfLastSample(key, work.LCLXBar, work.UCLXBar, last.indices,
                                            work.CentPercentInspInd == u"Y");
  // The parameter's status is that of its last sample now, as after a save: the deleted sample's
  // colour would otherwise stay on a sample that is no longer there.
  if (!colour.trimmed().isEmpty()) columns.push_back({"ColorStatus", colour.trimmed()});
  WriteIndexRows({.key = key,
                  .parameter = key.Condition(),
                  .parameter_columns = columns,
                  .last = last,
                  .colour = colour,
                  .deleted_sample = deleted_sample,
                  .month_ctrl_limits = record.MonthCtrlLimits});
  record.LastCp = last.indices.cp;
  record.LastCpk = last.indices.cpk;
  record.LastPp = last.indices.pp;
  record.LastPpk = last.indices.ppk;
}

}  // namespace spc
