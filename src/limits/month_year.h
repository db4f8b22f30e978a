// The month of a control-limit revision: its Month and Year columns, joined as "3-2015".
#pragma once

#include <QDate>
#include <QString>

#include "platform/database/row.h"

namespace spc {

// Month, "-" and Year; a NULL column leaves its part empty.
QString JoinMonthYear(const Row& row);

// The first day of the month that "3-2015", "Mar-2015" or "01-3-2015" names; invalid for any
// other text.
QDate MonthYearDate(const QString& text);

// The first day of the month of `date`.
QDate FirstOfMonth(QDate date);

}  // namespace spc
