/*
 * Turns a column's raw value into the type a caller asks for, and finds columns by position or
 * name. Int and Number fall back on MaybeNumber and OptionalNumber, so they agree on what counts
 * as a number, while dates, times and bytes start from Characters. A Record copies the texts that
 * a Field only views.
 */
#include "platform/database/row.h"

#include <cmath>
#include <type_traits>

#include "platform/date_text.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

namespace spc {
namespace {

// Moves a value between the variant that owns its text and the one that views it.
template <typename Target, typename Source>
Target Convert(const Source& source) {
  using Text = std::variant_alternative_t<3, Target>;
  return std::visit(
      []<typename T>(const T& value) -> Target {
        // std::string takes a string_view only through an explicit constructor, so a text is built
        // by name; NULL and numbers convert by themselves.
        if constexpr (std::is_constructible_v<Text, const T&>) {
          return Text{value};
        } else {
          return value;
        }
      },
      source);
}

}  // namespace

const Field& Field::Required() const {
  if (IsNull()) throw Error(ErrorNumber::kInvalidUseOfNull);
  return *this;
}

std::optional<double> Field::OptionalNumber() const {
  if (const auto* number = std::get_if<double>(&value_)) {
    return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
  }
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
  return ParsePointNumber(Text());
}

std::optional<int> Field::OptionalInt() const {
  const std::optional<double> number = OptionalNumber();
  return number ? std::optional(RoundToWhole(*number)) : std::nullopt;
}

bool Field::IsMissing() const {
  if (IsNull()) return true;
  return std::holds_alternative<std::string_view>(value_) && Text().trimmed().isEmpty();
}

// Blanks are tested before parsing, so "  " gives nothing while "abc" throws.
std::optional<double> Field::MaybeNumber() const {
  if (IsMissing()) return std::nullopt;
  if (const std::optional<double> number = OptionalNumber()) return number;
  throw Error(ErrorNumber::kTypeMismatch);
}

double Field::Number() const { return MaybeNumber().value_or(0); }

int Field::Int() const {
  const auto* whole = std::get_if<std::int64_t>(&value_);
  // A whole number beyond int, such as 3000000000, changes in the cast and so goes to RoundToWhole
  // instead.
  if (whole && *whole == static_cast<int>(*whole)) return static_cast<int>(*whole);
  return RoundToWhole(Number());
}

QString Field::Text() const {
  if (const auto* whole = std::get_if<std::int64_t>(&value_)) return QString::number(*whole);
  // Fifteen digits hide binary noise: the sum of 0.1 and 0.2 reads "0.3".
  if (const auto* number = std::get_if<double>(&value_)) return QString::number(*number, 'g', 15);
  return QString::fromUtf8(Characters().data(), Characters().size());
}

QByteArray Field::Bytes() const { return QByteArray(Characters().data(), Characters().size()); }

QDate Field::Date() const { return ParseStoredDate(Characters()); }

QTime Field::Time() const { return ParseStoredTime(Characters()); }

QDateTime Field::DateTime() const {
  const QTime time = Time();
  // A text without a readable time counts as midnight.
  return {Date(), time.isValid() ? time : QTime(0, 0)};
}

std::string_view Field::Characters() const {
  const auto* text = std::get_if<std::string_view>(&value_);
  return text ? *text : std::string_view();
}

Field Row::operator[](int column) const {
  if (column < 0 || column >= ColumnCount()) throw Error(ErrorNumber::kNoSuchColumn);
  return At(column);
}

Field Row::operator[](std::string_view name) const {
  for (int column = 0; column < ColumnCount(); ++column) {
    const std::string_view candidate = ColumnName(column);
    // qstrnicmp looks no further than the given length, so without the size test "id" would match
    // "idle".
    if (candidate.size() == name.size() &&
        qstrnicmp(candidate.data(), name.data(), name.size()) == 0) {
      return At(column);
    }
  }
  throw Error(ErrorNumber::kNoSuchColumn,
              "The column " + QString::fromUtf8(name.data(), name.size()) + " was not found");
}

Record::Record(const Row& row) {
  for (int column = 0; column < row.ColumnCount(); ++column) {
    names_.emplace_back(row.ColumnName(column));
    values_.push_back(Convert<Value>(row[column].value()));
  }
}

// names_ is declared before values_, so it is filled when its size is taken; each value starts as
// NULL.
Record::Record(std::vector<std::string> names) : names_(std::move(names)), values_(names_.size()) {}

// The field views the text held in values_, so it must not be used after a Set of that column.
Field Record::At(int column) const { return Field(Convert<Field::Value>(values_[column])); }

}  // namespace spc
