/*
 * Sends built statements to the connection held in the global settings. The row helpers rest on
 * ForEachRow and the single-value ones on FirstRow, so an exception from a statement passes
 * through them to the caller.
 */
#include "shared/query.h"

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"

namespace spc {

std::shared_ptr<Connection> CurrentConnection() {
  if (!Globals().Connection) throw Error(ErrorNumber::kDatabase, "No database is open");
  return Globals().Connection;
}

int Execute(const Sql& statement) {
  return CurrentConnection()->Run(statement.marked(), BoundValuesOf(statement));
}

void ForEachRow(const Sql& statement, const RowVisitor& visit) {
  CurrentConnection()->Run(statement.marked(), BoundValuesOf(statement), visit);
}

std::optional<Record> FirstRow(const Sql& statement) {
  std::optional<Record> first;
  ForEachRow(statement, [&](const Row& row) {
    // Later rows are still visited and ignored.
    if (!first) first.emplace(row);
  });
  return first;
}

int QueryInt(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  return row ? (*row)[0].Int() : 0;
}

double QueryNumber(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  return row ? (*row)[0].Number() : 0;
}

QString QueryText(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  return row ? (*row)[0].Text() : QString();
}

// Tests the connection itself instead of calling CurrentConnection, which would throw when none is
// open: ReportCurrentException asks this while it handles another exception.
bool InWrite() { return Globals().Connection && Globals().Connection->InTransaction(); }

QDateTime GetServerDateTime() {
  const Sql statement = ServerClockStatement();
  // Without a statement for the server's clock, Now() answers instead.
  if (statement.empty()) return Now();
  const std::optional<Record> row = FirstRow(statement);
  return row ? (*row)[0].DateTime() : ZeroDate();
}

}  // namespace spc
