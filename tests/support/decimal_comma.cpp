/*
 * Switches the numeric locale of the C library and Qt's default locale to German for the life of
 * an object, and supplies the text conversion and names that parameterised suites need. The two
 * locales are independent settings, so both are changed and both put back.
 */
#include "support/decimal_comma.h"

#include <clocale>
#include <stdexcept>

namespace spc {
namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

}  // namespace

// A null locale only queries the current name. It is copied into a string because a later
// setlocale may overwrite the returned text. The default-constructed qt_locale_ likewise holds
// Qt's default from before the change.
DecimalCommaStation::DecimalCommaStation() : c_numeric_(std::setlocale(LC_NUMERIC, nullptr)) {
  // The build makes the locale beside the tests, for a machine that has none installed.
  qputenv("LOCPATH", TEST_LOCALES);
  if (std::setlocale(LC_NUMERIC, kGerman) == nullptr) {
    throw std::runtime_error(std::string("No locale ") + kGerman + " in " + TEST_LOCALES);
  }
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

DecimalCommaStation::~DecimalCommaStation() {
  std::setlocale(LC_NUMERIC, c_numeric_.c_str());
  QLocale::setDefault(qt_locale_);
}

AtEitherStation::AtEitherStation() {
  if (GetParam() == Numbers::kDecimalComma) german_.emplace();
}

QString WrittenAt(Numbers numbers, const QString& point_text) {
  if (numbers == Numbers::kPoint) return point_text;
  QString text = point_text;
  // One pass swaps each character at most once, so "1,234.5" becomes "1.234,5"; replacing all
  // points and then all commas would leave only one kind of mark.
  for (QChar& character : text) {
    if (character == u'.') {
      character = u',';
    } else if (character == u',') {
      character = u'.';
    }
  }
  return text;
}

std::string StationName(const testing::TestParamInfo<Numbers>& info) {
  return info.param == Numbers::kPoint ? "Point" : "DecimalComma";
}

void PrintTo(Numbers numbers, std::ostream* out) {
  *out << (numbers == Numbers::kPoint ? "a point" : "a decimal comma");
}

}  // namespace spc
