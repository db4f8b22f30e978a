/*
 * Writes a period as a condition on separate date and time columns; both time bounds are built
 * first, and whether the dates are equal decides how they are combined.
 */
#include "shared/time_window.h"

namespace spc {

Sql TimeWindowCondition(const TimeWindow& window, const Sql& date_column, const Sql& time_column,
                        AccessTimeFormat access_format) {
  const Sql date = StoredDateOf(date_column);
  const Sql from_time =
      TimeOfDayCondition(time_column, TimeBound::kAtOrAfter, window.from_time, access_format);
  const Sql to_time =
      TimeOfDayCondition(time_column, TimeBound::kAtOrBefore, window.to_time, access_format);
  // One day needs both bounds on the same row: for 08:00 to 10:00, the longer form would also take
  // a row at 14:00, since that is after the start.
  if (window.from_date == window.to_date) {
    return Sql(" and {} = {} and {} and {}", date, window.from_date, from_time, to_time);
  }
  return Sql(" and (({} = {} and {}) or ({} = {} and {}) or ({} > {} and {} < {}))", date,
             window.from_date, from_time, date, window.to_date, to_time, date, window.from_date,
             date, window.to_date);
}

}  // namespace spc
