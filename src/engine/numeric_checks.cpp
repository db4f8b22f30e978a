/*
 * Decides key by key what a numeric field takes, and tests the finished text for length and
 * blanks. The two key checks share the same key tests and show a message for each refusal, while
 * ValidFloat and NullCheck only answer.
 */
#include "engine/numeric_checks.h"

#include "platform/dialogs.h"
#include "platform/number_text.h"

namespace spc {
namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kComma = 44;
constexpr int kMinus = 45;
constexpr int kPoint = 46;

void Tell(const QString& text) { ShowMessage({.text = text}); }

bool IsDecimalSeparator(int key) {
  // Only the locale's own separator counts: where it is a comma, a point is refused.
  return (key == kPoint || key == kComma) && key == DecimalSeparator().unicode();
}

bool IsNumberKey(int key) {
  return key == kMinus || (key >= '0' && key <= '9') || key == kBackspace || key == kEnter;
}

}  // namespace

bool NumericCheckValidation(int key, const QString& text, const QString& field_name,
                            bool allow_negative, bool allow_decimals) {
  if (key == kMinus) {
    if (!allow_negative) {
      Tell("Negative values not allowed");
      return false;
    }
    // A minus sign is taken only into an empty text, so "-5" can be typed and "5-" cannot.
    if (!text.isEmpty()) {
      Tell(" Invalid value in" + field_name);
      return false;
    }
  }
  const bool separator = IsDecimalSeparator(key);
  if (separator && !allow_decimals) {
    Tell("Only Integer values allowed.");
    return false;
  }
  // The text does not hold the new key yet, so a separator found in it is an earlier one: with a
  // point as separator, "1.5" takes no second.
  if (separator && !ValidFloat(text)) {
    Tell(" Invalid value in" + field_name);
    return false;
  }
  if (IsNumberKey(key) || separator) return true;
  Tell("Only numeric values allowed");
  return false;
}

bool ValidFloat(const QString& text) { return !text.contains(DecimalSeparator()); }

bool NumericCheck(int key, bool allow_decimals) {
  if (IsNumberKey(key) || (IsDecimalSeparator(key) && allow_decimals)) return true;
  Tell("Only Integer values allowed.");
  return false;
}

bool MaxLengthCheck(const QString& text, int maximum_length) {
  if (text.trimmed().size() < maximum_length) return true;
  Tell(QString("Length should not be greater than  %1").arg(maximum_length));
  return false;
}

bool NullCheck(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace spc
