// The statement builder. Its text can only be a literal, and each value goes to the database as a
// bound value beside the text, so no value can change what a statement does.
//
//   Sql("select XBar from {} where {} and SampleNo > {}", key.Table(JobTable::kSample),
//       key.Condition(), first_sample)
#pragma once

#include <QDateTime>
#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/database/bound_value.h"

namespace spc {

// A piece of SQL fixed at compile time, such as a column name or an alias.
class SqlName {
 public:
  consteval SqlName(const char* text) : text_(text) {}
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

// A literal with one "{}" for each of `kCount` values; any other number does not compile.
template <size_t kCount>
class SqlPattern {
 public:
  consteval SqlPattern(const char* text) : text_(text) {
    size_t count = 0;
    for (const char* at = text; *at != '\0'; ++at) count += at[0] == '{' && at[1] == '}';
    if (count != kCount) throw "The number of values differs from the number of {}";
  }
  constexpr std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

class Sql;

// A value that a statement carries for one of its markers.
using SqlParameter = std::variant<std::int64_t, double, std::string, QDate, QDateTime>;

// A number of rows, written into the statement's text: Access takes no marker after TOP, SQL
// Server one only in parentheses, and DB2 none in FETCH FIRST.
struct RowCount {
  std::int64_t count;
};

// A value for a statement: a marker and its parameter. Invalid dates and times, like missing
// values, are NULL, which is written into the text.
class SqlValue {
 public:
  SqlValue(const Sql& fragment);
  SqlValue(SqlName name);
  SqlValue(const QString& text);
  SqlValue(const char* text) : SqlValue(QString::fromUtf8(text)) {}
  template <std::integral Whole>
  SqlValue(Whole number) : SqlValue(static_cast<std::int64_t>(number)) {}
  SqlValue(std::int64_t number);
  SqlValue(RowCount rows);
  SqlValue(bool) = delete;  // Write "Y" or "N".
  SqlValue(char) = delete;
  // With 15 significant digits (7 for a float). Throws an overflow error for NaN and infinity.
  SqlValue(double number);
  SqlValue(float number);
  SqlValue(QDate date);
  SqlValue(QTime time);  // The text of a time column: '02:05:09 PM'.
  SqlValue(const QDateTime& date_time);
  SqlValue(std::nullopt_t) {}
  SqlValue(const BoundValue& value);
  template <typename T>
  SqlValue(const std::optional<T>& value) {
    if (value) *this = SqlValue(*value);
  }

  // With each value as its literal in the current dialect.
  const std::string& text() const { return text_; }
  // With a marker for each parameter.
  const std::string& marked() const { return marked_; }
  const std::vector<SqlParameter>& parameters() const { return parameters_; }

 private:
  SqlValue(std::string literal, SqlParameter parameter);

  std::string text_ = "NULL";
  std::string marked_ = "NULL";
  std::vector<SqlParameter> parameters_;
};

// A statement, or a fragment of one.
class Sql {
 public:
  Sql() = default;

  template <typename... Values>
  explicit Sql(SqlPattern<sizeof...(Values)> pattern, const Values&... values) {
    Fill(pattern.text(), {SqlValue(values)...});
  }

  Sql& operator+=(const Sql& more);
  friend Sql operator+(Sql left, const Sql& right) { return left += right; }

  bool empty() const { return marked_.empty(); }
  // UTF-8, with each value as its literal, for a host that runs the statement itself.
  const std::string& text() const { return text_; }
  // What goes to the database: the text with a marker for each value, and the values.
  const std::string& marked() const { return marked_; }
  const std::vector<SqlParameter>& parameters() const { return parameters_; }

 private:
  friend Sql ConvertToHistoryTables(const Sql& statement);

  void Fill(std::string_view pattern, std::initializer_list<SqlValue> values);

  std::string text_;
  std::string marked_;
  std::vector<SqlParameter> parameters_;
};

// The parameters as the connection takes them; they refer to the statement's own texts.
std::vector<BoundValue> BoundValuesOf(const Sql& statement);

// The values or fragments of a range, with `separator` between them.
template <typename Range>
Sql Join(const Range& items, SqlName separator = ", ") {
  Sql joined;
  for (const auto& item : items) {
    joined += joined.empty() ? Sql("{}", item) : Sql("{}{}", separator, item);
  }
  return joined;
}

struct Column {
  SqlName name;
  SqlValue value;
};
using Columns = std::vector<Column>;

// `table` is a fragment: Sql("AuditLog") or key.Table(...).
Sql InsertInto(const Sql& table, const Columns& columns);
Sql Update(const Sql& table, const Columns& columns, const Sql& condition);
// "A = 1 and B = 'x'" over the columns, in their order; a missing value matches as "B is null".
Sql AllEqual(const Columns& columns);

QString EscapeQuotes(QString text);

}  // namespace spc
