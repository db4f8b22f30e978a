#include "entry/key_validation.h"

#include "platform/number_text.h"

namespace spc {
namespace {

constexpr char16_t kMinusKey = u'-';
const QString kFieldName = QStringLiteral(" Readings");

KeyVerdict Refused(const QString& message = {}) { return {.message = message}; }

bool IsSeparatorKey(char16_t key, QChar decimal_separator) {
  return key == decimal_separator && (key == u'.' || key == u',');
}

// Nothing when the key may follow `text`; otherwise the refusal.
std::optional<KeyVerdict> NumericCheckValidation(char16_t key, const QString& text,
                                                 QChar decimal_separator) {
  const bool separator = IsSeparatorKey(key, decimal_separator);
  if (key == kMinusKey && !text.isEmpty()) return Refused(" Invalid value in " + kFieldName);
  if (separator && text.contains(decimal_separator)) {
    return Refused(" Invalid value in " + kFieldName);
  }
  const bool digit = key >= u'0' && key <= u'9';
  if (digit || separator || key == kMinusKey || key == kEnterKey || key == kBackspaceKey) {
    return std::nullopt;
  }
  return Refused("Only numeric values allowed");
}

// Only the point raises the limit, whatever the regional separator.
std::optional<KeyVerdict> CheckReadingLength(const QString& text) {
  const int limit = text.contains(u'.') ? 16 : 10;
  if (text.size() < limit) return std::nullopt;
  return Refused(" Length should not be greater than " + QString::number(limit));
}

}  // namespace

KeyVerdict ValidateReadings(char16_t key, const QString& text, QChar decimal_separator) {
  const QString trimmed = text.trimmed();
  if (key == kEnterKey && !ParseNumber(trimmed)) return Refused();
  if (auto refused = NumericCheckValidation(key, trimmed, decimal_separator)) return *refused;
  if (key != kEnterKey && key != kBackspaceKey) {
    if (auto refused = CheckReadingLength(trimmed)) return *refused;
  }
  return {.accepted = true, .arms_commit = key == kEnterKey};
}

}  // namespace spc
