// A station in Germany, whose numbers are written with a decimal comma, and suites that run at it
// as well as at a station whose numbers take a point.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace spc {

// While it lives, Qt's default locale and the C library's numbers are German, as in a program
// started under LANG=de_DE.UTF-8. Throws when the machine has no such locale.
class DecimalCommaStation {
 public:
  DecimalCommaStation();
  DecimalCommaStation(const DecimalCommaStation&) = delete;
  DecimalCommaStation& operator=(const DecimalCommaStation&) = delete;
  ~DecimalCommaStation();

 private:
  QLocale qt_locale_;
  std::string c_numeric_;
};

enum class Numbers { kPoint, kDecimalComma };

// A second base of a fixture, after the one that sets the sandbox up: each test runs at the
// station its parameter names. Instantiate the suite with AT_POINT_AND_COMMA_STATIONS.
class AtEitherStation : public testing::WithParamInterface<Numbers> {
 protected:
  AtEitherStation();

 private:
  std::optional<DecimalCommaStation> german_;
};

inline constexpr Numbers kEitherStation[] = {Numbers::kPoint, Numbers::kDecimalComma};

// A number's text as the station writes it, from the text of a point station: at a comma station
// the decimal point and the thousands' comma trade places.
QString WrittenAt(Numbers numbers, const QString& point_text);

std::string StationName(const testing::TestParamInfo<Numbers>& info);
void PrintTo(Numbers numbers, std::ostream* out);

// Runs each TEST_P of `suite` as Locales/suite.Test/Point and Locales/suite.Test/DecimalComma.
#define AT_POINT_AND_COMMA_STATIONS(suite) \
  INSTANTIATE_TEST_SUITE_P(Locales, suite, testing::ValuesIn(kEitherStation), StationName)

}  // namespace spc
