/*
 * Builds statements in two parallel forms: a text with each value as a literal, and a marked text
 * beside a list of parameters. SqlValue makes both forms of one value, Fill puts them into a
 * pattern, and += joins fragments into larger statements. Parameters stand in the order of their
 * markers, and whatever adds text must keep them so.
 */
#include "shared/sql.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/date_text.h"
#include "platform/error.h"
#include "shared/dialect.h"

namespace spc {
namespace {

std::string NumberLiteral(double number, int digits) {
  if (!std::isfinite(number)) throw Error(ErrorNumber::kOverflow);
  std::array<char, 32> text{};
  // A zero is written anew because -0.0 would give "-0". The array starts as zeros, and 15 digits
  // with signs, point and exponent take at most 22 characters, so the text stays terminated.
  std::to_chars(text.begin(), text.end(), number == 0 ? 0 : number, std::chars_format::general,
                digits);
  return text.data();
}

// The number that the literal stands for, as a server reads it.
double NumberOf(const std::string& literal) {
  double number = 0;
  std::from_chars(literal.data(), literal.data() + literal.size(), number);
  return number;
}

}  // namespace

SqlValue::SqlValue(std::string literal, SqlParameter parameter)
    : text_(std::move(literal)), marked_("?"), parameters_{std::move(parameter)} {}

SqlValue::SqlValue(const BoundValue& value) {
  std::visit(
      [this]<typename T>(const T& typed) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          *this = SqlValue(QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())));
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
          *this = SqlValue(typed);
        }
      },
      value.value());
}

SqlValue::SqlValue(const Sql& fragment)
    : text_(fragment.text()), marked_(fragment.marked()), parameters_(fragment.parameters()) {}

SqlValue::SqlValue(SqlName name) : text_(name.text()), marked_(name.text()) {}

SqlValue::SqlValue(const QString& text)
    : SqlValue(TextLiteral(text).toStdString(), text.toStdString()) {}

SqlValue::SqlValue(std::int64_t number) : SqlValue(std::to_string(number), number) {}

SqlValue::SqlValue(RowCount rows) : text_(std::to_string(rows.count)), marked_(text_) {}

// The bound number is read back from the literal so that both forms agree: 0.1 + 0.2 is held as
// 0.30000000000000004, but gives "0.3" and binds 0.3.
SqlValue::SqlValue(double number) {
  std::string literal = NumberLiteral(number, 15);
  const double kept = NumberOf(literal);
  *this = SqlValue(std::move(literal), kept);
}

// Widened to a double, 25.2f is about 25.2000008; seven digits bring back "25.2", which is then
// bound.
SqlValue::SqlValue(float number) {
  std::string literal = NumberLiteral(number, 7);
  const double kept = NumberOf(literal);
  *this = SqlValue(std::move(literal), kept);
}

SqlValue::SqlValue(QDate date) {
  if (date.isValid()) *this = SqlValue(FormatDateForDB(date).toStdString(), date);
}

SqlValue::SqlValue(QTime time) {
  if (time.isValid()) *this = SqlValue(FormatTime(time));
}

SqlValue::SqlValue(const QDateTime& date_time) {
  if (date_time.isValid()) *this = SqlValue(DateTimeLiteral(date_time), date_time);
}

Sql& Sql::operator+=(const Sql& more) {
  text_ += more.text_;
  marked_ += more.marked_;
  parameters_.insert(parameters_.end(), more.parameters_.begin(), more.parameters_.end());
  return *this;
}

// SqlPattern has matched the number of "{}" to the values, so each search finds one. Only the
// pattern is searched, so a "{}" inside a value is left alone. "{} > {}" with the name X and the
// number 5 gives "X > 5", and "X > ?" with the parameter 5.
void Sql::Fill(std::string_view pattern, std::initializer_list<SqlValue> values) {
  // Two minus signs in a row would start a comment.
  const auto append = [](std::string& to, std::string_view piece, const std::string& value) {
    to += piece;
    // "X -{}" with -5 gives the text "X - -5", while the marked form stays "X -?".
    if (to.ends_with('-') && value.starts_with('-')) to += ' ';
    to += value;
  };
  for (const SqlValue& value : values) {
    const size_t at = pattern.find("{}");
    append(text_, pattern.substr(0, at), value.text());
    append(marked_, pattern.substr(0, at), value.marked());
    parameters_.insert(parameters_.end(), value.parameters().begin(), value.parameters().end());
    pattern.remove_prefix(at + 2);
  }
  text_ += pattern;
  marked_ += pattern;
}

std::vector<BoundValue> BoundValuesOf(const Sql& statement) {
  std::vector<BoundValue> values;
  values.reserve(statement.parameters().size());
  for (const SqlParameter& parameter : statement.parameters()) {
    values.push_back(std::visit(
        []<typename T>(const T& typed) -> BoundValue {
          if constexpr (std::is_same_v<T, std::string>) {
            // This views the string inside the statement, not a copy, so it stays valid after the
            // lambda returns, for as long as the statement lives unchanged.
            const std::string_view text = typed;
            return text;
          } else {
            return typed;
          }
        },
        parameter));
  }
  return values;
}

Sql InsertInto(const Sql& table, const Columns& columns) {
  std::vector<SqlName> names;
  std::vector<SqlValue> values;
  for (const Column& column : columns) {
    names.push_back(column.name);
    values.push_back(column.value);
  }
  return Sql("insert into {} ({}) values ({})", table, Join(names), Join(values));
}

Sql Update(const Sql& table, const Columns& columns, const Sql& condition) {
  std::vector<Sql> assignments;
  for (const Column& column : columns) {
    assignments.push_back(Sql("{} = {}", column.name, column.value));
  }
  // The condition's parameters follow those of the assignments, as its markers do. An empty
  // condition would leave a bare "where", so one must be given.
  return Sql("update {} set {} where {}", table, Join(assignments), condition);
}

Sql AllEqual(const Columns& columns) {
  std::vector<Sql> conditions;
  conditions.reserve(columns.size());
  for (const Column& column : columns) {
    // In SQL "= NULL" holds for no row, so a missing value needs "is null", which adds no
    // parameter.
    conditions.push_back(column.value.text() == "NULL" ? Sql("{} is null", column.name)
                                                       : Sql("{} = {}", column.name, column.value));
  }
  return Join(conditions, " and ");
}

// Doubles each single quote, as a quoted SQL text needs: "5' rod" becomes "5'' rod".
QString EscapeQuotes(QString text) { return text.replace(u'\'', "''"); }

}  // namespace spc
