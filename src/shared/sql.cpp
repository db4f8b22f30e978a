#include "shared/sql.h"

#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/date_text.h"
#include "platform/error.h"
#include "shared/dialect.h"

namespace spc {
namespace {

std::string NumberLiteral(double number, int digits) {
  if (!std::isfinite(number)) throw Error(ErrorNumber::kOverflow);
  std::array<char, 32> text{};
  std::to_chars(text.begin(), text.end(), number == 0 ? 0 : number, std::chars_format::general,
                digits);
  return text.data();
}

}  // namespace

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

SqlValue::SqlValue(const Sql& fragment) : text_(fragment.text()) {}

SqlValue::SqlValue(const QString& text) : text_(TextLiteral(text).toStdString()) {}

SqlValue::SqlValue(double number) : text_(NumberLiteral(number, 15)) {}

SqlValue::SqlValue(float number) : text_(NumberLiteral(number, 7)) {}

SqlValue::SqlValue(QDate date) {
  if (date.isValid()) text_ = FormatDateForDB(date).toStdString();
}

SqlValue::SqlValue(QTime time) {
  if (time.isValid()) *this = SqlValue(FormatTime(time));
}

SqlValue::SqlValue(const QDateTime& date_time) {
  if (date_time.isValid()) text_ = DateTimeLiteral(date_time);
}

Sql& Sql::operator+=(const Sql& more) {
  text_ += more.text_;
  return *this;
}

void Sql::Fill(std::string_view pattern, std::initializer_list<SqlValue> values) {
  for (const SqlValue& value : values) {
    const size_t at = pattern.find("{}");
    text_ += pattern.substr(0, at);
    // Two minus signs in a row would start a comment.
    if (text_.ends_with('-') && value.text().starts_with('-')) text_ += ' ';
    text_ += value.text();
    pattern.remove_prefix(at + 2);
  }
  text_ += pattern;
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
  return Sql("update {} set {} where {}", table, Join(assignments), condition);
}

Sql AllEqual(const Columns& columns) {
  std::vector<Sql> conditions;
  conditions.reserve(columns.size());
  for (const Column& column : columns) {
    conditions.push_back(column.value.text() == "NULL" ? Sql("{} is null", column.name)
                                                       : Sql("{} = {}", column.name, column.value));
  }
  return Join(conditions, " and ");
}

QString EscapeQuotes(QString text) { return text.replace(u'\'', "''"); }

}  // namespace spc
