/*
 * Decides from a tag whether chart queries read the live or the history tables and whether a time
 * window narrows them. Without a window the condition is empty, which means the whole job.
 */
#include "charttables/chart_source.h"

#include "controlchart/chart_engine_state.h"

namespace spc {

Sql ChartSource::Window(const Sql& date_column, const Sql& time_column,
                        AccessTimeFormat access_format) const {
  return window ? TimeWindowCondition(*window, date_column, time_column, access_format) : Sql();
}

ChartSource SourceOf(QStringView tag, bool history_global_jobs, const TimeWindow& window) {
  if (tag == kHistorySource) return {true, std::nullopt};
  if (tag == kLiveSource) return {false, std::nullopt};
  return {history_global_jobs, window};
}

ChartSource FetchSourceOf(QStringView tag, bool history_global_jobs, const TimeWindow& window) {
  // Unlike in SourceOf, the tag decides just the window here, so "HISTR" is windowed too.
  if (tag == kLiveSource) return {history_global_jobs, std::nullopt};
  return {history_global_jobs, window};
}

TimeWindow CurrentTimeWindow() {
  const ReportWindow& period = CurrentReportWindow();
  return {period.FromDate, period.ToDate, period.FromTime, period.ToTime};
}

}  // namespace spc
