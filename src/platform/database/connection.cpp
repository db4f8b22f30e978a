/*
 * Picks the back end from the connection string, checks and announces statements before sending
 * them, and nests transactions within a single one of the database. Transaction objects share the
 * connection's depth, doomed mark and list of actions: the outermost commits or rolls back, and
 * one that ends without Commit() dooms those around it. InSavepoint() instead undoes a failed step
 * alone, so the rest can still commit.
 */
#include "platform/database/connection.h"

#include <algorithm>
#include <utility>

#include "platform/database/connection_string.h"
#include "platform/database/embedded_connection.h"
#include "platform/database/odbc_connection.h"
#include "platform/environment.h"
#include "platform/error.h"

namespace spc {
namespace {

void Announce(std::string_view statement) {
  if (const auto& observer = CurrentEnvironment().before_statement) observer(statement);
}

// Both back ends would silently cut a statement or a text at a NUL.
void Announce(std::string_view statement, Connection::BoundValues values) {
  const auto holds_nul = [](const BoundValue& value) {
    const auto* text = std::get_if<std::string_view>(&value.value());
    return text && text->find('\0') != std::string_view::npos;
  };
  if (statement.find('\0') != std::string_view::npos || std::ranges::any_of(values, holds_nul)) {
    throw Error(ErrorNumber::kDatabase, "A text holds a NUL character");
  }
  Announce(statement);
}

}  // namespace

std::shared_ptr<Connection> Connection::Open(const QString& connection_string) {
  const QString provider = ConnectionAttribute(connection_string, "Provider");
  if (provider.compare(u"SQLite", Qt::CaseInsensitive) == 0) {
    return OpenEmbeddedConnection(ConnectionAttribute(connection_string, "Data Source"));
  }
  // ODBC itself ignores a provider, and would only say that it found no data source.
  if (!provider.isEmpty() && provider.compare(u"MSDASQL", Qt::CaseInsensitive) != 0) {
    throw Error(ErrorNumber::kDatabase, "The database provider " + provider + " is not known");
  }
  return OpenOdbcConnection(connection_string);
}

int Connection::Run(const std::string& statement, BoundValues values, const RowVisitor& visit) {
  Announce(statement, values);
  return Send(statement, values.size(), values, visit);
}

int Connection::RunForRows(const std::string& statement, size_t per_run, BoundValues values) {
  Announce(statement, values);
  return Send(statement, per_run, values, {});
}

void Connection::AfterCommit(std::function<void()> action) {
  if (InTransaction()) {
    after_commit_.push_back(std::move(action));
  } else {
    action();
  }
}

// Gives the step's exception instead of throwing it, or null on success.
std::exception_ptr Connection::InSavepoint(const std::function<void()>& step) {
  if (!InTransaction()) throw Error(ErrorNumber::kDatabase, "A savepoint needs a transaction");
  const std::string name = "step_" + std::to_string(savepoints_ + 1);
  Run("savepoint " + name);
  ++savepoints_;
  // A Transaction that fails inside the step sets the mark; undoing the step puts back the earlier
  // value, so an older doom stays.
  const bool doomed = doomed_;
  const size_t actions = after_commit_.size();
  std::exception_ptr failure;
  try {
    step();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // A rollback that fails leaves the transaction doomed, and throws.
    doomed_ = true;
    Run("rollback to savepoint " + name);
    doomed_ = doomed;
    // With 2 actions waiting before the step and 3 added by it, the last 3 are dropped.
    after_commit_.erase(after_commit_.begin() + static_cast<std::ptrdiff_t>(actions),
                        after_commit_.end());
  }
  // Rolling back to a savepoint leaves it in place, so it is released after a failure too.
  Run("release savepoint " + name);
  --savepoints_;
  return failure;
}

Transaction::Transaction(std::shared_ptr<Connection> connection)
    : connection_(std::move(connection)) {
  if (!connection_->InTransaction()) {
    connection_->Begin();
    connection_->doomed_ = false;
  }
  // Counted after Begin(), so a Begin() that throws leaves the depth unchanged.
  ++connection_->depth_;
}

Transaction::~Transaction() {
  if (!open_) return;
  connection_->doomed_ = true;
  if (--connection_->depth_ > 0) return;
  connection_->after_commit_.clear();
  connection_->Rollback();
}

void Transaction::Commit() {
  if (connection_->doomed_) {
    throw Error(ErrorNumber::kDatabase, "Nothing was saved, because a step of the change failed");
  }
  if (connection_->depth_ == 1) {
    Announce("COMMIT");
    connection_->Commit();
  }
  // Cleared only once the commit has succeeded; until then the destructor still rolls back.
  open_ = false;
  if (--connection_->depth_ > 0) return;
  // The list is emptied before the actions run, so one that queues another does not change the
  // list being walked.
  for (const auto& action : std::exchange(connection_->after_commit_, {})) action();
}

}  // namespace spc
