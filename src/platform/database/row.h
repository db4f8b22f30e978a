// The rows that a statement gives, and their fields.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spc {

// One value of a row, valid only as long as that row. NULL reads as 0, "" or an invalid date.
class Field {
 public:
  // Texts are UTF-8, and dates are texts.
  using Value = std::variant<std::monostate, std::int64_t, double, std::string_view>;

  explicit Field(Value value = {}) : value_(value) {}

  bool IsNull() const { return value_.index() == 0; }
  // NULL, or a text of blanks alone: the column holds no value.
  bool IsMissing() const;
  // Throws the error "Invalid use of Null" for NULL.
  const Field& Required() const;

  // Nothing for NULL and for anything that is not a finite number.
  std::optional<double> OptionalNumber() const;
  std::optional<int> OptionalInt() const;
  // These throw a type mismatch for a text that is neither blank nor a number.
  // Nothing for a missing value.
  std::optional<double> MaybeNumber() const;
  double Number() const;
  int Int() const;

  // A number comes with a point.
  QString Text() const;
  QByteArray Bytes() const;
  // Whether a flag column holds 'Y'.
  bool IsYes() const { return Characters() == "Y"; }

  QDate Date() const;
  QTime Time() const;
  QDateTime DateTime() const;

  const Value& value() const { return value_; }

 private:
  std::string_view Characters() const;

  Value value_;
};

class Row {
 public:
  virtual ~Row() = default;

  // By position from 0, which is the quick way, or by name in any letter case. Throws if absent.
  Field operator[](int column) const;
  Field operator[](std::string_view name) const;

  virtual int ColumnCount() const = 0;
  virtual std::string_view ColumnName(int column) const = 0;

 private:
  virtual Field At(int column) const = 0;
};

// A row that owns its values, and so outlives its statement.
class Record : public Row {
 public:
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

  explicit Record(const Row& row);
  explicit Record(std::vector<std::string> names);

  void Set(int column, Value value) { values_[column] = std::move(value); }

  int ColumnCount() const override { return static_cast<int>(names_.size()); }
  std::string_view ColumnName(int column) const override { return names_[column]; }

 private:
  Field At(int column) const override;

  std::vector<std::string> names_;
  std::vector<Value> values_;
};

}  // namespace spc
