// Every form of SQL that differs between databases. Nothing outside the dialect files tests the
// database kind.
#pragma once

#include <QDateTime>
#include <QString>

#include <span>
#include <string>
#include <vector>

#include "shared/sql.h"

namespace spc {

// Literals with their delimiters, as the statement builder writes them into a statement's text.
QString TextLiteral(const QString& text);
QString FormatDateForDB(QDate date);  // Empty for an invalid date.
// In bytes: a transfer writes one for every reading.
std::string DateTimeLiteral(const QDateTime& date_time);

enum class TimeBound { kAtOrAfter, kAtOrBefore };

// Whether DB2's text time `column` is at or after (or before) `time`; empty for other databases.
// It closes one parenthesis more than it opens: the caller supplies the opening one.
Sql TimeConditionForDB2(const Sql& column, QTime time, TimeBound bound = TimeBound::kAtOrAfter);

// How Access reads a stored time before comparing it: "short time" drops its seconds.
enum class AccessTimeFormat { kShortTime, kLongTime };

// Whether the stored twelve-hour time text of `column` ("02:30:00 PM") lies at or after (or before)
// `time` of day. 12 AM is midnight and 12 PM noon. Balanced in every dialect.
Sql TimeOfDayCondition(const Sql& column, TimeBound bound, QTime time,
                       AccessTimeFormat access_format = AccessTimeFormat::kShortTime);

// Whether the stored twelve-hour time text of `column` is `time` of day, to the second.
Sql SameTimeOfDay(const Sql& column, QTime time);

// A stored date column as the dialect compares it with a date: on the embedded database, whatever
// form another writer stored it in, as the control reads it.
Sql StoredDateOf(const Sql& date_column);

// Whether the stored date of `column` is `date`; an invalid date matches a missing one.
Sql SameStoredDate(const Sql& column, QDate date);
// Whether two stored date columns hold the same day, whatever forms their writers stored it in.
Sql SameStoredDates(const Sql& left, const Sql& right);

// The moment of a stored date column and twelve-hour time column, as a value that orders by time.
Sql DateTimeOf(const Sql& date_column, const Sql& time_column);
// The same moment as a date-and-time column stores it, for a copy from one table to another.
Sql StoredDateTimeOf(const Sql& date_column, const Sql& time_column);

// Whether a text column holds a text. Oracle keeps the empty text as NULL.
Sql HasText(SqlName column);

// Whether a number column holds a number. The embedded database keeps a blank text that another
// system stored there, which is as missing as NULL; a server's number column holds numbers alone.
Sql HasNumber(SqlName column);
// The number of the column, NULL where it is missing: what a sum, a count or an average takes.
Sql NumberOrNull(SqlName column);

// "select `values`", one row from no table.
Sql SelectValues(const Sql& values);

// "select `columns` `rest`" cut to its first `count` rows; `rest` runs from "from" to "order by".
Sql SelectFirst(int count, const Sql& columns, const Sql& rest);

// A text column read as a whole number, for ordering.
Sql IntegerOf(const Sql& column);

// Statements that append `rows` to `table`, as few as the database allows: one per few hundred
// rows, and one per row where a statement takes one row only.
std::vector<Sql> InsertRows(SqlName table, const std::vector<SqlName>& columns,
                            const std::vector<std::vector<SqlValue>>& rows);

// Appends rows to `table`, held one after another in `values`, a value per column, through a
// statement of InsertRows with markers that runs for each statement's share of the rows.
void AppendRows(SqlName table, const std::vector<SqlName>& columns,
                std::span<const BoundValue> values);

// Only for a server that the host calls "SQLSERVER".
bool UsesStoredProcedures();
Sql ProcedureCall(SqlName procedure, const std::vector<SqlValue>& arguments);

// The statement that reads the server's clock; empty when the station's clock is the server's.
Sql ServerClockStatement();

}  // namespace spc
