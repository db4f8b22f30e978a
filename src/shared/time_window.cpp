#include "shared/time_window.h"

namespace spc {

Sql TimeWindowCondition(const TimeWindow& window, const Sql& date_column, const Sql& time_column,
                        AccessTimeFormat access_format) {
  const Sql from_time =
      TimeOfDayCondition(time_column, TimeBound::kAtOrAfter, window.from_time, access_format);
  const Sql to_time =
      TimeOfDayCondition(time_column, TimeBound::kAtOrBefore, window.to_time, access_format);
  if (window.from_date == window.to_date) {
    return Sql(" and {} = {} and {} and {}", date_column, window.from_date, from_time, to_time);
  }
  return Sql(" and (({} = {} and {}) or ({} = {} and {}) or ({} > {} and {} < {}))", date_column,
             window.from_date, from_time, date_column, window.to_date, to_time, date_column,
             window.from_date, date_column, window.to_date);
}

}  // namespace spc
