// A station in Germany, whose numbers are written with a decimal comma.
#pragma once

#include <QLocale>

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

}  // namespace spc
