// An open database. Every failure is thrown as an Error that never holds the connection string.
#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/bound_value.h"
#include "platform/database/row.h"

namespace spc {

using RowVisitor = std::function<void(const Row&)>;

class Connection {
 public:
  // "Provider=SQLite;Data Source=FILE" opens an existing embedded database; any other string goes
  // to ODBC, which knows no provider but its own, MSDASQL.
  static std::shared_ptr<Connection> Open(const QString& connection_string);

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  virtual ~Connection() = default;

  virtual bool IsEmbedded() const = 0;

  // The values of the "?" of a statement, which go to the database apart from its text, so that
  // no value can change what the statement does. The column's type converts a bound value as it
  // would the same literal.
  using BoundValues = std::span<const BoundValue>;

  // Runs one UTF-8 statement with a value for each of its markers and returns how many rows it
  // changed. `visit` gets each row of the result and must send no statement itself, because most
  // servers allow one open result.
  int Run(const std::string& statement, BoundValues values, const RowVisitor& visit = {});
  int Run(const std::string& statement, const RowVisitor& visit = {}) {
    return Run(statement, {}, visit);
  }

  // Runs `statement`, which has `per_run` markers, once for each `per_run` of `values`, and returns
  // how many rows changed.
  int RunForRows(const std::string& statement, size_t per_run, BoundValues values);

  bool InTransaction() const { return depth_ > 0; }

  // Runs `action`, which must not throw, once the open transaction is committed, or at once when
  // there is none. A rollback drops it.
  void AfterCommit(std::function<void()> action);

  // Runs `step` within the open transaction so that, when it throws, its own statements alone are
  // undone and the transaction can still commit the rest: gives its exception then, none after a
  // step that ended well. Throws when the savepoint cannot be set or rolled back to, which leaves
  // the transaction to fail.
  std::exception_ptr InSavepoint(const std::function<void()>& step);

 private:
  friend class Transaction;

  // Runs `statement` once for each `per_run` of `values`, or once when there are none.
  virtual int Send(const std::string& statement, size_t per_run, BoundValues values,
                   const RowVisitor& visit) = 0;
  virtual void Begin() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;

  int depth_ = 0;
  int savepoints_ = 0;
  bool doomed_ = false;
  std::vector<std::function<void()>> after_commit_;
};

// Rolls back when it ends uncommitted. One opened inside another joins it: only the outermost
// commits, and it cannot once an inner one has failed.
class Transaction {
 public:
  explicit Transaction(std::shared_ptr<Connection> connection);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  std::shared_ptr<Connection> connection_;
  bool open_ = true;
};

}  // namespace spc
