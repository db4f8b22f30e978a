// Every form of SQL that differs between databases. Nothing outside the dialect files tests the
// database kind.
#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

#include "shared/sql.h"

namespace spc {

enum class Dialect { kEmbedded, kSqlServer, kOracle, kAccess, kDb2 };

// Embedded when the connection is, whatever the host says. An unknown kind speaks as SQL Server.
Dialect CurrentDialect();

// Literals with their delimiters, as the statement builder writes them.
QString TextLiteral(const QString& text);
QString FormatDateForDB(QDate date);  // Empty for an invalid date.
QString DateTimeLiteral(const QDateTime& date_time);

// Whether DB2's text time `column` is at or after `time`; empty for other databases. It closes one
// parenthesis more than it opens: the caller supplies the opening one.
Sql TimeConditionForDB2(const Sql& column, QTime time);

// Whether a text column holds a text. Oracle keeps the empty text as NULL.
Sql HasText(SqlName column);

// "select `columns` `rest`" cut to its first `count` rows; `rest` runs from "from" to "order by".
Sql SelectFirst(int count, const Sql& columns, const Sql& rest);

// Only for a server that the host calls "SQLSERVER".
bool UsesStoredProcedures();
Sql ProcedureCall(SqlName procedure, const std::vector<SqlValue>& arguments);

// The statement that reads the server's clock; empty when the station's clock is the server's.
Sql ServerClockStatement();

}  // namespace spc
