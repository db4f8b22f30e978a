#include "platform/database/embedded_connection.h"

#include <sqlite3.h>

#include <QFileInfo>

#include <chrono>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/error.h"

namespace spc {
namespace {

using DatabaseHandle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

class EmbeddedRow final : public Row {
 public:
  explicit EmbeddedRow(sqlite3_stmt* statement)
      : statement_(statement), column_count_(sqlite3_column_count(statement)) {}

  int ColumnCount() const override { return column_count_; }
  std::string_view ColumnName(int column) const override {
    return sqlite3_column_name(statement_, column);
  }

 private:
  Field At(int column) const override {
    // The connection has no mutex, so its values may be read directly.
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    switch (sqlite3_value_type(value)) {
      case SQLITE_NULL: return Field();
      case SQLITE_INTEGER: return Field(static_cast<std::int64_t>(sqlite3_value_int64(value)));
      case SQLITE_FLOAT: return Field(sqlite3_value_double(value));
      default:
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        return Field(std::string_view(bytes, sqlite3_value_bytes(value)));
    }
  }

  sqlite3_stmt* statement_;
  int column_count_;
};

// The text of a function's argument; empty for NULL.
std::string_view TextArgument(sqlite3_value* argument) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argument));
  if (text == nullptr) return {};
  return {text, static_cast<size_t>(sqlite3_value_bytes(argument))};
}

// seconds_of_day(time): the seconds since midnight of a stored time of day, read as every other
// reader of a stored time reads it; NULL for a time that is missing or cannot be read.
void SecondsOfDay(sqlite3_context* context, int, sqlite3_value** arguments) {
  const QTime time = ParseStoredTime(TextArgument(arguments[0]));
  if (!time.isValid()) return sqlite3_result_null(context);
  sqlite3_result_int(context, time.msecsSinceStartOfDay() / 1000);
}

// stored_date(date): a stored date as "yyyy-mm-dd", in whichever form another writer stored it,
// read as every other reader of a stored date reads it; NULL for a date that is missing or cannot
// be read.
void StoredDate(sqlite3_context* context, int, sqlite3_value** arguments) {
  const QDate date = ParseStoredDate(TextArgument(arguments[0]));
  if (!date.isValid()) return sqlite3_result_null(context);
  const QByteArray iso = date.toString(Qt::ISODate).toLatin1();
  sqlite3_result_text(context, iso.constData(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
}

class EmbeddedConnection final : public Connection {
 public:
  explicit EmbeddedConnection(const QFileInfo& file) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.absoluteFilePath().toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    database_.reset(handle);
    if (result != SQLITE_OK) Fail();
    sqlite3_busy_handler(handle, &EmbeddedConnection::WaitForLock, this);
    if (sqlite3_create_function_v2(handle, "seconds_of_day", 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                   &SecondsOfDay, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "stored_date", 1, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                                   nullptr, &StoredDate, nullptr, nullptr, nullptr) != SQLITE_OK) {
      Fail();
    }

    bool has_tables = false;
    Send("select 1 from sqlite_schema limit 1", 0, {}, [&](const Row&) { has_tables = true; });
    if (!has_tables) throw Error(ErrorNumber::kDatabase, "The database file is empty");
    Send("pragma journal_mode = wal", 0, {}, {});
    Send("pragma synchronous = full", 0, {}, {});
  }

  bool IsEmbedded() const override { return true; }

 private:
  // SQLite's own wait sleeps up to a tenth of a second between tries. A station that saves
  // steadily takes the lock again a few milliseconds after each commit, so a station waiting so
  // would mostly look while the lock is held, and could be refused after the whole lock wait
  // although none of the other's transactions lasted nearly so long. Trying every millisecond, it
  // takes its turn in the first pause between them.
  static int WaitForLock(void* connection, int tries) {
    auto& self = *static_cast<EmbeddedConnection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) self.waiting_since_ = now;
    if (now - self.waiting_since_ >= self.lock_wait_) return 0;
    sqlite3_sleep(1);
    return 1;
  }

  StatementHandle Prepare(const std::string& text) const {
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(database_.get(), text.c_str(), -1, &handle, &rest) != SQLITE_OK) {
      Fail();
    }
    StatementHandle statement(handle, sqlite3_finalize);
    // SQLite would quietly ignore every statement after the first.
    if (std::string_view(rest).find_first_not_of(" \t\r\n;") != std::string_view::npos) {
      throw Error(ErrorNumber::kDatabase, "Only one statement can be sent at a time");
    }
    return statement;
  }

  int Send(const std::string& text, size_t per_run, BoundValues values,
           const RowVisitor& visit) override {
    const StatementHandle statement = Prepare(text);
    sqlite3_stmt* handle = statement.get();
    const bool writes = !sqlite3_stmt_readonly(handle);
    const EmbeddedRow row(handle);
    std::string moment;
    int changed = 0;
    const size_t runs = per_run == 0 ? 1 : values.size() / per_run;
    for (size_t run = 0; run < runs; ++run) {
      for (size_t marker = 0; marker < per_run; ++marker) {
        const int at = static_cast<int>(marker) + 1;
        if (Bind(handle, at, values[run * per_run + marker], moment) != SQLITE_OK) Fail();
      }
      int result = SQLITE_OK;
      while ((result = sqlite3_step(handle)) == SQLITE_ROW) {
        if (visit) visit(row);
      }
      if (result != SQLITE_DONE) Fail();
      if (writes) changed += sqlite3_changes(database_.get());
      sqlite3_reset(handle);
    }
    return changed;
  }

  // A day or a moment goes as the text that the database stores, made in `moment`. A whole number
  // kept as a number goes as a whole number, as its literal would be read.
  static int Bind(sqlite3_stmt* handle, int at, const BoundValue& value, std::string& moment) {
    return std::visit(
        [&]<typename T>(const T& typed) {
          if constexpr (std::is_same_v<T, std::int64_t>) {
            return sqlite3_bind_int64(handle, at, typed);
          } else if constexpr (std::is_same_v<T, double>) {
            if (IsWholeLiteral(typed)) {
              return sqlite3_bind_int64(handle, at, static_cast<sqlite3_int64>(typed));
            }
            return sqlite3_bind_double(handle, at, typed);
          } else if constexpr (std::is_same_v<T, std::string_view>) {
            return sqlite3_bind_text(handle, at, typed.data(), static_cast<int>(typed.size()),
                                     SQLITE_STATIC);
          } else if constexpr (std::is_same_v<T, QDate> || std::is_same_v<T, QDateTime>) {
            moment.clear();
            if constexpr (std::is_same_v<T, QDate>) {
              moment = typed.toString(Qt::ISODate).toStdString();
            } else {
              AppendStoredMoment(typed, moment);
            }
            return sqlite3_bind_text(handle, at, moment.data(), static_cast<int>(moment.size()),
                                     SQLITE_TRANSIENT);
          } else {
            return sqlite3_bind_null(handle, at);
          }
        },
        value.value());
  }

  // Whether the 15 digits of a number's literal are those of a whole number, which SQLite reads as
  // an integer: a whole number below 10^15 is written without a point or an exponent.
  static bool IsWholeLiteral(double number) {
    return std::abs(number) < 1e15 && number == std::trunc(number);
  }

  // Takes the write lock at once, so that what a transaction reads stays true until it commits.
  void Begin() override { Send("begin immediate", 0, {}, {}); }
  void Commit() override { Send("commit", 0, {}, {}); }
  void Rollback() noexcept override {
    sqlite3_exec(database_.get(), "rollback", nullptr, nullptr, nullptr);
  }

  [[noreturn]] void Fail() const {
    throw Error(ErrorNumber::kDatabase, QString::fromUtf8(sqlite3_errmsg(database_.get())));
  }

  // Before the handle, which may still wait as it closes.
  const std::chrono::milliseconds lock_wait_ = CurrentEnvironment().lock_wait;
  std::chrono::steady_clock::time_point waiting_since_;
  DatabaseHandle database_{nullptr, sqlite3_close};
};

}  // namespace

std::shared_ptr<Connection> OpenEmbeddedConnection(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile()) throw Error(ErrorNumber::kDatabase, "The database file does not exist");
  return std::make_shared<EmbeddedConnection>(info);
}

}  // namespace spc
