/*
 * Writes the pieces of SQL whose form depends on the database. The dialect is worked out anew from
 * the calling thread's settings whenever it is needed, so a statement has to be built under the
 * connection that will run it. Stored times are twelve-hour texts, which the conditions turn into
 * values that order by time before comparing them or joining them to a date. On the embedded
 * database, stored dates pass through a function as well. InsertRows and AppendRows share one
 * batch size, and AppendRows relies on that to get a single statement for each batch.
 */
#include "shared/dialect.h"

#include <QLocale>

#include <algorithm>
#include <optional>

#include "platform/database/connection.h"
#include "platform/date_text.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {
namespace {

enum class Dialect { kEmbedded, kSqlServer, kOracle, kAccess, kDb2 };

// Embedded when the connection is, whatever the host says. An unknown kind speaks as SQL Server.
Dialect CurrentDialect() {
  const GlobalSettings& settings = Globals();
  if (settings.Connection && settings.Connection->IsEmbedded()) return Dialect::kEmbedded;
  // The kind is compared exactly, in capitals: "oracle" would fall through to SQL Server.
  if (settings.DatabaseKind == u"ORACLE") return Dialect::kOracle;
  if (settings.DatabaseKind == u"ACCESS") return Dialect::kAccess;
  return settings.DatabaseKind == u"DB2" ? Dialect::kDb2 : Dialect::kSqlServer;
}

// Stricter than the dialect, which is also SQL Server for an empty or unknown kind. The N prefix
// and stored procedures depend on this, so an unknown server gets neither.
bool IsSqlServerByName() {
  return CurrentDialect() == Dialect::kSqlServer && Globals().DatabaseKind == u"SQLSERVER";
}

// Access reads a date only between # signs; in quotes it would be a text.
QString Delimited(const QString& date) {
  const QChar delimiter = CurrentDialect() == Dialect::kAccess ? u'#' : u'\'';
  return delimiter + date + delimiter;
}

// Month names are English, whatever the user's locale.
QString DateText(QDate date) {
  // 9 March 2015 becomes 2015-03-09, 9.03.2015 or 9-Mar-2015. The month's name keeps day and month
  // from being swapped under a server's own date order.
  switch (CurrentDialect()) {
    case Dialect::kEmbedded: return date.toString(Qt::ISODate);
    case Dialect::kDb2: return QLocale::c().toString(date, u"d.MM.yyyy");
    default: return QLocale::c().toString(date, u"d-MMM-yyyy");
  }
}

// DB2's stored "hh:mm:ss AM" as the six digits of the 24-hour time.
Sql Db2TimeDigits(const Sql& c) {
  // "02:30:15 PM" gives 2 + 12 = 14 and so "143015"; "12:05:00 AM" gives "000500". Noon needs no
  // branch of its own: 12 PM falls to the Else and stays 12. The fixed positions require two-digit
  // hours.
  return Sql(
      "CASE WHEN substr({},10,2)='PM' AND substr({},1,2)<>'12' THEN"
      " RTrim (LTrim(char(Int(substr({}, 1, 2)) + 12)))"
      " WHEN substr({},10,2)='AM' AND substr({},1,2)='12' THEN"
      " '00' Else RTrim (LTrim(substr({}, 1, 2))) End"
      "||substr({},4,2)||substr({},7,2)",
      c, c, c, c, c, c, c, c);
}

// The embedded database's stored time of day as seconds since midnight, read by the connection's
// own function as the control reads every stored time; NULL for a time it cannot read.
Sql EmbeddedSecondsOfDay(const Sql& c) { return Sql("seconds_of_day({})", c); }

// Access takes one row in an insert. SQL Server takes at most 1,000 rows in one VALUES list and
// 2,100 markers in a statement; the embedded database 32,766 markers.
size_t RowsPerStatement(size_t columns) {
  switch (CurrentDialect()) {
    case Dialect::kAccess: return 1;
    case Dialect::kEmbedded: return 500;
    // Keeps below both SQL Server limits: 8 columns give 2000 / 8 = 250 rows, 3 columns give 666,
    // cut to 500. The lower bound of 1 keeps the loop in InsertRows moving when a table has over
    // 2,000 columns. `columns` must not be 0.
    default: return std::clamp<size_t>(2000 / columns, 1, 500);
  }
}

SqlName ComparisonOf(TimeBound bound) {
  return bound == TimeBound::kAtOrAfter ? SqlName(">=") : SqlName("<=");
}

}  // namespace

// A plain ASCII text goes without the prefix, so SQL Server can compare it with a varchar column
// without converting the column to Unicode.
QString TextLiteral(const QString& text) {
  // Without the prefix, SQL Server maps letters to its code page, some of them to a quote.
  const bool is_ascii = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 128; });
  return (!is_ascii && IsSqlServerByName() ? "N'" : "'") + EscapeQuotes(text) + u'\'';
}

QString FormatDateForDB(QDate date) {
  return date.isValid() ? Delimited(DateText(date)) : QString();
}

std::string DateTimeLiteral(const QDateTime& date_time) {
  const Dialect dialect = CurrentDialect();
  // This form is appended as bytes and needs no time text, so it is settled before one is
  // formatted.
  if (dialect == Dialect::kEmbedded) {
    std::string literal = "'";
    AppendStoredMoment(date_time, literal);
    return literal += '\'';
  }
  const QString time = FormatTime(date_time.time(), u" hh:mm:ss");
  switch (dialect) {
    case Dialect::kOracle:
    case Dialect::kDb2:
      // Oracle and DB2 take the standard literal, such as timestamp '2015-03-09 14:30:00', which
      // does not depend on the session's date format.
      return ("timestamp " + Delimited(date_time.date().toString(Qt::ISODate) + time))
          .toStdString();
    default: return Delimited(DateText(date_time.date()) + time).toStdString();
  }
}

Sql TimeConditionForDB2(const Sql& column, QTime time, TimeBound bound) {
  if (CurrentDialect() != Dialect::kDb2) return {};
  const SqlName comparison = ComparisonOf(bound);
  // Both sides get the same arbitrary day, so that the time alone decides. The last parenthesis
  // closes the one that the caller opened.
  return Sql(" timestamp('20051010'||{}){}timestamp({}))", Db2TimeDigits(column), comparison,
             "20051010" + FormatTime(time, u"hhmmss"));
}

Sql TimeOfDayCondition(const Sql& column, TimeBound bound, QTime time,
                       AccessTimeFormat access_format) {
  const SqlName comparison = ComparisonOf(bound);
  const SqlValue bound_text(time);  // NULL, and so no row, for a time that was never set.
  switch (CurrentDialect()) {
    case Dialect::kEmbedded:
      // Whole seconds on both sides: 14:30:15.900 becomes 52215, so a fraction in `time` cannot
      // make it miss a time stored to the second.
      return Sql("{} {} {}", EmbeddedSecondsOfDay(column), comparison,
                 time.isValid() ? std::optional(time.msecsSinceStartOfDay() / 1000) : std::nullopt);
    case Dialect::kAccess:
      return Sql(" cdate(format({},{})) {} cdate({})", column,
                 access_format == AccessTimeFormat::kShortTime ? "short time" : "long time",
                 comparison, bound_text);
    case Dialect::kOracle:
      // Both texts get the same day. In an Oracle format "am" and "pm" mean the same, and either
      // accepts both markers.
      return Sql(
          " to_date('01/01/2002'||{}, 'dd/mm/yyyy hh:mi:ss pm') {}"
          " to_date('01/01/2002'||{}, 'dd/mm/yyyy hh:mi:ss am')",
          column, comparison, bound_text);
    case Dialect::kDb2: return Sql("({}", TimeConditionForDB2(column, time, bound));
    case Dialect::kSqlServer: break;
  }
  // Style 109 reads a twelve-hour time. Without a date, both sides fall on SQL Server's base day,
  // 1 January 1900, and differ by their time alone.
  return Sql(" convert(datetime,{},109) {} convert(datetime,{},109)", column, comparison,
             bound_text);
}

// Equality is written as two bounds, which reuses each dialect's way of reading a time. It needs
// kLongTime: the default would have Access drop the column's seconds, and 14:30:15 would not match
// itself.
Sql SameTimeOfDay(const Sql& column, QTime time) {
  return Sql("{} and {}",
             TimeOfDayCondition(column, TimeBound::kAtOrAfter, time, AccessTimeFormat::kLongTime),
             TimeOfDayCondition(column, TimeBound::kAtOrBefore, time, AccessTimeFormat::kLongTime));
}

Sql StoredDateOf(const Sql& date_column) {
  if (CurrentDialect() != Dialect::kEmbedded) return date_column;
  return Sql("stored_date({})", date_column);
}

Sql SameStoredDate(const Sql& column, QDate date) {
  // A comparison with NULL is never true, so a missing date needs its own test.
  if (!date.isValid()) return Sql("{} is null", StoredDateOf(column));
  return Sql("{} = {}", StoredDateOf(column), date);
}

Sql SameStoredDates(const Sql& left, const Sql& right) {
  return Sql("{} = {}", StoredDateOf(left), StoredDateOf(right));
}

Sql DateTimeOf(const Sql& date_column, const Sql& time_column) {
  switch (CurrentDialect()) {
    case Dialect::kEmbedded:
      // The decimal point makes the division a real one: 06:00 is 21600 / 86400.0 = 0.25 of a day,
      // where whole numbers would give 0.
      return Sql("(julianday({}) + {} / 86400.0)", StoredDateOf(date_column),
                 EmbeddedSecondsOfDay(time_column));
    case Dialect::kAccess: return Sql("({} + cdate({}))", date_column, time_column);
    case Dialect::kOracle:
      return Sql("to_date(to_char({},'dd/mm/yyyy')||' '||{}, 'dd/mm/yyyy hh:mi:ss pm')",
                 date_column, time_column);
    case Dialect::kDb2:
      // Date and time digits join to the fourteen that DB2 reads as a timestamp, such as
      // 20150309143015.
      return Sql("timestamp(varchar_format({},'YYYYMMDD')||{})", date_column,
                 Db2TimeDigits(time_column));
    case Dialect::kSqlServer: break;
  }
  // The time alone converts to its hour on 1 January 1900, which is day zero of a datetime, so the
  // sum adds only the time of day.
  return Sql("(convert(datetime,{}) + convert(datetime,{},109))", date_column, time_column);
}

Sql StoredDateTimeOf(const Sql& date_column, const Sql& time_column) {
  const Sql moment = DateTimeOf(date_column, time_column);
  // The embedded moment is a Julian day number, good for ordering; datetime() turns it into a text
  // like "2015-03-09 14:30:00".
  return CurrentDialect() == Dialect::kEmbedded ? Sql("datetime({})", moment) : moment;
}

Sql HasText(SqlName column) {
  // To Oracle, '' is NULL, so a comparison with it would match no row. Elsewhere the comparison
  // also leaves out NULL.
  if (CurrentDialect() == Dialect::kOracle) return Sql("{} is not null", column);
  return Sql("{} <> ''", column);
}

Sql HasNumber(SqlName column) {
  // trim() of NULL is NULL, which fails the test too. A number passes before trim() would write
  // it out as a text.
  if (CurrentDialect() == Dialect::kEmbedded) {
    return Sql("(typeof({}) in ('real', 'integer') or trim({}) <> '')", column, column);
  }
  return Sql("{} is not null", column);
}

Sql NumberOrNull(SqlName column) {
  if (CurrentDialect() != Dialect::kEmbedded) return Sql("{}", column);
  // A case without an else yields NULL, which sum, count and avg pass over.
  return Sql("(case when {} then {} end)", HasNumber(column), column);
}

Sql SelectValues(const Sql& values) {
  switch (CurrentDialect()) {
    // Oracle's dual and DB2's sysdummy1 are tables of one row, for a select that needs a "from".
    case Dialect::kOracle: return Sql("select {} from dual", values);
    case Dialect::kDb2: return Sql("select {} from sysibm.sysdummy1", values);
    default: return Sql("select {}", values);
  }
}

Sql SelectFirst(int count, const Sql& columns, const Sql& rest) {
  const RowCount rows{count};
  switch (CurrentDialect()) {
    case Dialect::kEmbedded: return Sql("select {} {} limit {}", columns, rest, rows);
    case Dialect::kDb2: return Sql("select {} {} fetch first {} rows only", columns, rest, rows);
    case Dialect::kOracle:
      // Oracle numbers rows before it orders them, hence the inner select.
      return Sql("select * from (select {} {}) where rownum < {}", columns, rest,
                 RowCount{count + 1LL});
    default: return Sql("select top {} {} {}", rows, columns, rest);
  }
}

Sql IntegerOf(const Sql& column) {
  switch (CurrentDialect()) {
    case Dialect::kAccess: return Sql("CInt({})", column);
    case Dialect::kOracle: return Sql("To_Number({})", column);
    case Dialect::kDb2: return Sql("int({})", column);
    case Dialect::kEmbedded: return Sql("cast({} as integer)", column);
    case Dialect::kSqlServer: break;
  }
  return Sql("cast({} as int)", column);
}

// No rows give no statements, so a caller may take front() only when it passed some. Each row must
// hold its values in the order of `columns`.
std::vector<Sql> InsertRows(SqlName table, const std::vector<SqlName>& columns,
                            const std::vector<std::vector<SqlValue>>& rows) {
  const Dialect dialect = CurrentDialect();
  const size_t per_statement = RowsPerStatement(columns.size());
  std::vector<Sql> statements;
  for (size_t first = 0; first < rows.size(); first += per_statement) {
    const size_t end = std::min(rows.size(), first + per_statement);
    Sql values;
    for (size_t i = first; i < end; ++i) {
      // Oracle gets "select 1, 2 from dual union all select 3, 4 from dual", the others "values
      // (1, 2), (3, 4)".
      if (dialect == Dialect::kOracle) {
        values += Sql("{}{}", i > first ? Sql(" union all ") : Sql(), SelectValues(Join(rows[i])));
      } else {
        values += Sql("{}({})", i > first ? Sql(", ") : Sql("values "), Join(rows[i]));
      }
    }
    statements.push_back(Sql("insert into {} ({}) {}", table, Join(columns), values));
  }
  return statements;
}

void AppendRows(SqlName table, const std::vector<SqlName>& columns,
                std::span<const BoundValue> values) {
  if (values.empty()) return;
  const std::shared_ptr<Connection> connection = CurrentConnection();
  // One statement of markers, run for every full statement's rows, and one for the rest.
  const auto insert = [&](size_t row_count, Connection::BoundValues bound) {
    // `row_count` is never above the batch size, so InsertRows returns exactly one statement and
    // front() holds all the markers.
    const std::vector<std::vector<SqlValue>> markers(
        row_count, std::vector<SqlValue>(columns.size(), SqlName("?")));
    const Sql statement = InsertRows(table, columns, markers).front();
    connection->RunForRows(statement.marked(), row_count * columns.size(), bound);
  };
  // `values` must hold whole rows. With 3 columns and 1,200 rows, a batch is 500 rows and the rest
  // 200: the first 3,000 values run as two batches, the last 600 in a shorter statement.
  const size_t rows = values.size() / columns.size();
  const size_t per_statement = RowsPerStatement(columns.size());
  const size_t rest = rows % per_statement;
  const size_t full = values.size() - rest * columns.size();
  if (full > 0) insert(per_statement, values.first(full));
  if (rest > 0) insert(rest, values.subspan(full));
}

bool UsesStoredProcedures() { return IsSqlServerByName(); }

// Arguments go by position, so their order must be that of the procedure's parameters. The "exec"
// form is SQL Server's: ask UsesStoredProcedures first.
Sql ProcedureCall(SqlName procedure, const std::vector<SqlValue>& arguments) {
  return Sql("exec {} {}", procedure, Join(arguments));
}

Sql ServerClockStatement() {
  switch (CurrentDialect()) {
    case Dialect::kEmbedded: return {};
    case Dialect::kAccess: return Sql("SELECT NOW()");
    case Dialect::kOracle: return Sql("SELECT CURRENT_TIMESTAMP FROM DUAL");
    case Dialect::kDb2: return Sql("SELECT CURRENT_TIMESTAMP FROM SYSIBM.SYSDUMMY1");
    case Dialect::kSqlServer: break;
  }
  return Sql("SELECT CURRENT_TIMESTAMP");
}

}  // namespace spc
