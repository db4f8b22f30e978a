// Where the chart tables read a job parameter's samples and readings: the live tables or their
// history twins, the whole job or only the thread's period.
#pragma once

#include <QString>

#include <optional>

#include "shared/job_tables.h"
#include "shared/time_window.h"

namespace spc {

// The source tags of the chart form. Compared exactly: "histr" is a windowed source.
inline constexpr QStringView kHistorySource = u"HISTR";
inline constexpr QStringView kLiveSource = u"ON";
// The chart dates form's: the rows of the thread's period, live unless history is asked for.
inline constexpr QStringView kPeriodSource = u"SEARCH";

struct ChartSource {
  bool history = false;              // The history twins of the job tables.
  std::optional<TimeWindow> window;  // None for the whole job.

  // What the tags "HISTR" and "ON" read.
  bool WholeArchivedJob() const { return history && !window; }
  bool WholeLiveJob() const { return !history && !window; }

  Sql Table(JobTable table) const { return TableName(table, history); }
  ParameterKey Key(int job, const QString& code) const { return {job, code, history}; }
  // The window's condition on these columns, or nothing for the whole job.
  Sql Window(const Sql& date_column, const Sql& time_column,
             AccessTimeFormat access_format = AccessTimeFormat::kShortTime) const;
};

// "HISTR": the whole job from the history tables. "ON": the whole job from the live tables. Any
// other tag: the rows inside `window`, from the history tables when `history_global_jobs` is set.
ChartSource SourceOf(QStringView tag, bool history_global_jobs, const TimeWindow& window);

// The fetch's own sample and reading statements: only "ON" reads the whole job, and the history
// tables are read when `history_global_jobs` is set, whatever the tag.
ChartSource FetchSourceOf(QStringView tag, bool history_global_jobs, const TimeWindow& window);

// The thread's period of the chart tables.
TimeWindow CurrentTimeWindow();

}  // namespace spc
