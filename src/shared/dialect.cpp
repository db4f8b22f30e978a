#include "shared/dialect.h"

#include <QLocale>

#include <algorithm>

#include "platform/database/connection.h"
#include "platform/date_text.h"
#include "shared/global_settings.h"

namespace spc {
namespace {

bool IsSqlServerByName() {
  return CurrentDialect() == Dialect::kSqlServer && Globals().DatabaseKind == u"SQLSERVER";
}

QString Delimited(const QString& date) {
  const QChar delimiter = CurrentDialect() == Dialect::kAccess ? u'#' : u'\'';
  return delimiter + date + delimiter;
}

// Month names are English, whatever the user's locale.
QString DateText(QDate date) {
  switch (CurrentDialect()) {
    case Dialect::kEmbedded: return date.toString(Qt::ISODate);
    case Dialect::kDb2: return QLocale::c().toString(date, u"d.MM.yyyy");
    default: return QLocale::c().toString(date, u"d-MMM-yyyy");
  }
}

}  // namespace

Dialect CurrentDialect() {
  const GlobalSettings& settings = Globals();
  if (settings.Connection && settings.Connection->IsEmbedded()) return Dialect::kEmbedded;
  if (settings.DatabaseKind == u"ORACLE") return Dialect::kOracle;
  if (settings.DatabaseKind == u"ACCESS") return Dialect::kAccess;
  return settings.DatabaseKind == u"DB2" ? Dialect::kDb2 : Dialect::kSqlServer;
}

QString TextLiteral(const QString& text) {
  // Without the prefix, SQL Server maps letters to its code page, some of them to a quote.
  const bool is_ascii = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 128; });
  return (!is_ascii && IsSqlServerByName() ? "N'" : "'") + EscapeQuotes(text) + u'\'';
}

QString FormatDateForDB(QDate date) {
  return date.isValid() ? Delimited(DateText(date)) : QString();
}

QString DateTimeLiteral(const QDateTime& date_time) {
  const QString time = FormatTime(date_time.time(), u" hh:mm:ss");
  switch (CurrentDialect()) {
    case Dialect::kOracle:
    case Dialect::kDb2:
      return "timestamp " + Delimited(date_time.date().toString(Qt::ISODate) + time);
    default: return Delimited(DateText(date_time.date()) + time);
  }
}

Sql TimeConditionForDB2(const Sql& column, QTime time) {
  if (CurrentDialect() != Dialect::kDb2) return {};
  const Sql& c = column;
  return Sql(
      " timestamp('20051010'||CASE WHEN substr({},10,2)='PM' AND substr({},1,2)<>'12' THEN"
      " RTrim (LTrim(char(Int(substr({}, 1, 2)) + 12)))"
      " WHEN substr({},10,2)='AM' AND substr({},1,2)='12' THEN"
      " '00' Else RTrim (LTrim(substr({}, 1, 2))) End"
      "||substr({},4,2)||substr({},7,2))>=timestamp({}))",
      c, c, c, c, c, c, c, c, "20051010" + FormatTime(time, u"hhmmss"));
}

Sql HasText(SqlName column) {
  if (CurrentDialect() == Dialect::kOracle) return Sql("{} is not null", column);
  return Sql("{} <> ''", column);
}

Sql SelectFirst(int count, const Sql& columns, const Sql& rest) {
  switch (CurrentDialect()) {
    case Dialect::kEmbedded: return Sql("select {} {} limit {}", columns, rest, count);
    case Dialect::kDb2: return Sql("select {} {} fetch first {} rows only", columns, rest, count);
    case Dialect::kOracle:
      // Oracle numbers rows before it orders them, hence the inner select.
      return Sql("select * from (select {} {}) where rownum < {}", columns, rest, count + 1LL);
    default: return Sql("select top {} {} {}", count, columns, rest);
  }
}

bool UsesStoredProcedures() { return IsSqlServerByName(); }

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
