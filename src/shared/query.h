// Statements on the thread's connection. All of these throw when a statement fails.
#pragma once

#include <QDateTime>

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/database/connection.h"
#include "shared/sql.h"

namespace spc {

// Throws when no connection is open.
std::shared_ptr<Connection> CurrentConnection();

// Returns how many rows changed.
int Execute(const Sql& statement);

// `visit` must send no statement itself.
void ForEachRow(const Sql& statement, const RowVisitor& visit);

// What `read` makes of each row.
template <typename Read>
auto Query(const Sql& statement, Read read) {
  std::vector<std::invoke_result_t<Read, const Row&>> rows;
  ForEachRow(statement, [&](const Row& row) { rows.push_back(read(row)); });
  return rows;
}

std::optional<Record> FirstRow(const Sql& statement);

// The first field of the first row; 0 or empty when that is NULL or there is no row.
int QueryInt(const Sql& statement);
double QueryNumber(const Sql& statement);
QString QueryText(const Sql& statement);

// Whether a transaction is open on the thread's connection.
bool InWrite();

// Runs `write` as one transaction, or as part of the open one. It must open no dialog.
template <typename Write>
auto InTransaction(Write write) {
  Transaction transaction(CurrentConnection());
  if constexpr (std::is_void_v<std::invoke_result_t<Write>>) {
    write();
    transaction.Commit();
  } else {
    auto result = write();
    transaction.Commit();
    return result;
  }
}

// The database server's clock.
QDateTime GetServerDateTime();

}  // namespace spc
