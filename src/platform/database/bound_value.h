// A value for a "?" of a statement, kept as its type until a connection binds it.
#pragma once

#include <QDateTime>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace spc {

class BoundValue {
 public:
  // NULL, a whole number, a number, a UTF-8 text, a day or a moment, which each database takes in
  // its own date-and-time form.
  using Value =
      std::variant<std::monostate, std::int64_t, double, std::string_view, QDate, QDateTime>;

  BoundValue(std::nullopt_t) {}
  template <std::integral Whole>
  BoundValue(Whole number) : value_(static_cast<std::int64_t>(number)) {}
  BoundValue(bool) = delete;
  BoundValue(char) = delete;
  BoundValue(float) = delete;  // Its literal has 7 digits.
  // Kept to the 15 significant digits of its literal, so that it is stored as that would be.
  // Throws an overflow error for NaN and infinity.
  BoundValue(double number);
  BoundValue(QDate day);                               // NULL when invalid.
  BoundValue(const QDateTime& moment);                 // NULL when invalid.
  BoundValue(std::string_view text) : value_(text) {}  // The text must outlive the value.
  template <typename T>
  BoundValue(const std::optional<T>& value) {
    if (value) *this = BoundValue(*value);
  }

  const Value& value() const { return value_; }

 private:
  Value value_;
};

}  // namespace spc
