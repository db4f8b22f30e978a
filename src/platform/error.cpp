#include "platform/error.h"

namespace spc {
namespace {

const char* UsualDescription(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kInvalidArgument: return "Invalid argument";
    case ErrorNumber::kOverflow: return "Overflow";
    case ErrorNumber::kOutOfRange: return "Subscript out of range";
    case ErrorNumber::kDivisionByZero: return "Division by zero";
    case ErrorNumber::kTypeMismatch: return "Type mismatch";
    case ErrorNumber::kFileAccess: return "File access error";
    case ErrorNumber::kObjectNotSet: return "Object not set";
    case ErrorNumber::kInvalidUseOfNull: return "Invalid use of Null";
    case ErrorNumber::kPrinter: return "Printer error";
    case ErrorNumber::kNoCurrentRow: return "The record was not found";
    case ErrorNumber::kNoSuchColumn: return "The column was not found";
    case ErrorNumber::kDatabase: return "Database error";
    case ErrorNumber::kInternal: break;
  }
  return "Internal error";
}

}  // namespace

Error::Error(ErrorNumber number) : std::runtime_error(UsualDescription(number)), number_(number) {}

Error::Error(ErrorNumber number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

}  // namespace spc
