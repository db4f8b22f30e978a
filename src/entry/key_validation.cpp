#include "entry/key_validation.h"

#include "platform/number_text.h"

namespace spc {
namespace {

constexpr char16_t kMinusKey = u'-';
const QString kFieldName = QStringLiteral(" Readings");
const QString kNotNumeric = QStringLiteral("Only numeric values allowed");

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
  if (digit || separator || key == kMinusKey || key == kBackspaceKey) return std::nullopt;
  return Refused(kNotNumeric);
}

// A reading may hold 16 characters once it has its decimal separator, else 10.
std::optional<KeyVerdict> CheckReadingLength(const QString& text, QChar decimal_separator) {
  const int limit = text.contains(decimal_separator) ? 16 : 10;
  if (text.size() < limit) return std::nullopt;
  return Refused(" Length should not be greater than " + QString::number(limit));
}

// A key typed after `text`, Backspace among them.
std::optional<KeyVerdict> CheckTypedKey(char16_t key, const QString& text,
                                        QChar decimal_separator) {
  if (auto refused = NumericCheckValidation(key, text, decimal_separator)) return refused;
  if (key == kBackspaceKey) return std::nullopt;
  return CheckReadingLength(text, decimal_separator);
}

// Text can reach the editor by roads other than keys: each of its characters is judged as if it
// had been typed in turn, so that Enter takes no text that the keys could not have made. A line
// break or a backspace within it is no key but a character.
std::optional<KeyVerdict> CheckWholeText(const QString& text, QChar decimal_separator) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t character = text.at(i).unicode();
    if (character == kEnterKey || character == kBackspaceKey) return Refused(kNotNumeric);
    if (auto refused = CheckTypedKey(character, text.left(i).trimmed(), decimal_separator)) {
      return refused;
    }
  }
  return std::nullopt;
}

}  // namespace

KeyVerdict ValidateReadings(char16_t key, const QString& text, QChar decimal_separator) {
  const QString trimmed = text.trimmed();
  if (key == kEnterKey) {
    if (auto refused = CheckWholeText(text, decimal_separator)) return *refused;
    if (!ParseNumber(trimmed)) return Refused();
    return {.accepted = true, .arms_commit = true};
  }
  if (auto refused = CheckTypedKey(key, trimmed, decimal_separator)) return *refused;
  return {.accepted = true};
}

}  // namespace spc
