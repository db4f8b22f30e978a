#include "shared/reporting.h"

#include "platform/database/connection.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/global_settings.h"

namespace spc {

void ShowErrorMessage(int number, const QString& description, const QString& procedure) {
  if (number == 0 || number == static_cast<int>(ErrorNumber::kObjectNotSet)) return;
  ShowMessage(
      {QString("\r\n%1  %2 %3\r\n").arg(QString::number(number), description, procedure), "Error"});
}

void ReportCurrentException(const char* procedure) {
  if (Globals().Connection && Globals().Connection->InTransaction()) throw;
  try {
    throw;
  } catch (const Error& error) {
    ShowErrorMessage(static_cast<int>(error.number()), error.description(), procedure);
  } catch (const std::exception& error) {
    ShowErrorMessage(static_cast<int>(ErrorNumber::kInternal), error.what(), procedure);
  }
}

}  // namespace spc
