// The exception that the library throws. Its number and text are what the error box shows.
#pragma once

#include <QString>

#include <stdexcept>

namespace spc {

enum class ErrorNumber {
  kInvalidArgument = 5,
  kOverflow = 6,
  kOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kInternal = 51,
  kFileAccess = 75,
  kObjectNotSet = 91,  // Never shown.
  kInvalidUseOfNull = 94,
  kPrinter = 482,  // The printer cannot print.
  kNoCurrentRow = 3021,
  kNoSuchColumn = 3265,
  kDatabase = -2147467259,
};

class Error : public std::runtime_error {
 public:
  // With the number's usual description.
  explicit Error(ErrorNumber number);
  Error(ErrorNumber number, const QString& description);

  ErrorNumber number() const { return number_; }
  QString description() const { return QString::fromUtf8(what()); }

 private:
  ErrorNumber number_;
};

// A database error that says the server cannot be reached: a connection to it failed to open.
class ServerUnreachable : public Error {
 public:
  explicit ServerUnreachable(const QString& description)
      : Error(ErrorNumber::kDatabase, description) {}
};

}  // namespace spc
