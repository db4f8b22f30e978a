/*
 * Picks the indices over the last samples, joins them to the worked-out limits and the current
 * indices, and writes them to the tables before the record in memory takes them. The chart and
 * MonthCpk decide how the last indices are found, and the same choice tells a caller which sample
 * they belong to. The tables are reached through the live form of the work's key.
 */
#include "recalculation/figures_write_back.h"

#include "recalculation/index_write_back.h"
#include "recalculation/recalculation.h"

namespace spc {
namespace {

LastSamples LastIndices(const ParameterInWork& work, const ParameterRecord& record, ChartCode chart,
                        int deleted_sample) {
  const ParameterKey key = work.Key.Live();
  // The record's last indices are handed back as they are, with last_sample left at 0, since no
  // window is worked out.
  if (chart == ChartCode::kPct) {
    return {.indices = {record.LastCp, record.LastCpk, record.LastPp, record.LastPpk}};
  }
  if (record.MonthCpk > 0) {
    return MonthIndices(key, {.tolerance = work.Specification,
                              .precision = work.Precision,
                              .sample_size = record.SampleSize,
                              .deleted_sample = deleted_sample});
  }
  // SampleIndices changes the constants it is given, so it gets a copy and those of the work stay
  // as they were.
  ChartConstants constants = work.Constants;
  return SampleIndices(key,
                       {.sample_count = work.SampleCount,
                        .last_samples = record.CpkPpkLastSamples,
                        .current = {work.Cp, work.Cpk, work.Pp, work.Ppk},
                        .tolerance = work.Specification,
                        .precision = work.Precision,
                        .sample_size = record.SampleSize},
                       constants);
}

}  // namespace

LastSamples StoreFigures(const ParameterInWork& work, const ParameterRecord& record,
                         ChartCode chart, const FiguresWrite& write) {
  const ParameterKey key = work.Key.Live();
  const LastSamples last = LastIndices(work, record, chart, write.deleted_sample);
  Columns columns = WorkedOutLimits(work);
  const Columns indices = IndexColumns({work.Cp, work.Cpk, work.Pp, work.Ppk}, last.indices);
  columns.insert(columns.end(), indices.begin(), indices.end());
  // The colour is judged before the rows are written, so it takes the new limits from the work and
  // not from the stored row.
  const QString colour = ColourOfLastSample(key, work.LCLXBar, work.UCLXBar, last.indices,
                                            work.CentPercentInspInd == u"Y");
  // The parameter's status is that of its last sample: after a deletion the deleted sample's
  // colour would otherwise stay on a sample that is no longer there.
  if (!colour.trimmed().isEmpty()) columns.push_back({"ColorStatus", colour.trimmed()});
  WriteIndexRows({.key = key,
                  .parameter = key.Condition(),
                  .parameter_columns = columns,
                  .last = last,
                  .colour = colour,
                  .month_ctrl_limits = record.MonthCtrlLimits,
                  .sample_change = write.sample_change,
                  .judged = write.judged});
  return last;
}

int SampleOfLastIndices(const ParameterInWork& work, const ParameterRecord& record,
                        ChartCode chart) {
  // The 0 says that no sample is being deleted.
  return LastIndices(work, record, chart, 0).last_sample;
}

void TakeFigures(const ParameterInWork& work, const LastSamples& last, ParameterRecord& record) {
  UpdateJobArrayDetails(work, record);
  record.LastCp = last.indices.cp;
  record.LastCpk = last.indices.cpk;
  record.LastPp = last.indices.pp;
  record.LastPpk = last.indices.ppk;
}

void WriteFigures(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                  const FiguresWrite& write) {
  // The tables come first: when StoreFigures throws, TakeFigures is not reached and the record
  // keeps its former figures.
  TakeFigures(work, StoreFigures(work, record, chart, write), record);
}

}  // namespace spc
