// The period of a chart or a trend: its first and last day, the time of day from which the first
// day counts and the time up to which the last day counts.
#pragma once

#include <QDate>
#include <QTime>

#include "shared/dialect.h"
#include "shared/sql.h"

namespace spc {

struct TimeWindow {
  QDate from_date;
  QDate to_date;
  QTime from_time;
  QTime to_time;
};

// " and ..." for a where clause, on a stored date column and twelve-hour time column. On one day it
// takes the rows from the start to the end time, both included. Over several days it takes the
// first day from the start time on, the last day up to the end time and every day between; a
// reversed window keeps only the two end pieces. Whether it is one day goes by the dates alone. A
// window that was never set matches no row.
Sql TimeWindowCondition(const TimeWindow& window, const Sql& date_column, const Sql& time_column,
                        AccessTimeFormat access_format = AccessTimeFormat::kShortTime);

}  // namespace spc
