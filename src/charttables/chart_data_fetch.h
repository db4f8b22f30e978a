// The chart-data fetch: loads one parameter of the chart form's job, works out the statistics
// that its chart needs and hands them to the chart's table writer.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "controlchart/chart_engine_state.h"
#include "charttables/chart_fetch.h"
#include "charttables/fetch_steps.h"
#include "charttables/table_writers.h"

namespace spc {

struct FetchRequest {
  FetchKind kind = FetchKind::kLive;
  int serial = 0;
  QString chart_code;  // "XBarR", "HIST", "PCHT", ...: compared exactly.
  QString part_para_code;
  ChartJobKey job;
  QString station;
  QString user;
  bool history_global_jobs = false;
  bool homogenisation_done = false;
  bool history_chart = false;
  double median_centre = 0;
  TimeWindow period;
  std::optional<RevisionDisplay> revisions;
};

// Runs the fetch for every parameter row of the code and gives the last one's result; none when
// the job has no such parameter. A live fetch without the history flag first drops a history
// source that an earlier history fetch left; a history fetch leaves one. The indices of charts
// that compute them are recorded in `capability`. Reports a failure and gives what it had.
std::optional<ChartFetch> FetchChartData(const FetchRequest& request,
                                         std::vector<CapabilityRow>& capability,
                                         TableWriter (*writer_of)(QStringView) = TableWriterOf);

// The weeks of a trend over `period`: seven days each from its first day, the last one ending on
// its last day. None when the period runs back more than a week.
std::vector<TimeWindow> WeekWindows(const TimeWindow& period);

}  // namespace spc
