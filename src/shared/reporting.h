// The error box, and the boundary at which exceptions become one.
#pragma once

#include <QString>

#include <type_traits>

namespace spc {

// Shows nothing for the numbers 0 and 91.
void ShowErrorMessage(int number, const QString& description, const QString& procedure);

// For a catch block: shows the error box for the exception in hand. While a transaction is open it
// throws the exception on instead, so that the transaction's owner rolls back and reports once.
void ReportCurrentException(const char* procedure);

// Runs `work` and reports a failure under the name `procedure`, "AddJobs()" or "". Gives the
// result of `work`, or an empty value after a failure; for work without a result, whether it ended
// well.
template <typename Work>
auto Reporting(const char* procedure, Work work) {
  constexpr bool kHasResult = !std::is_void_v<std::invoke_result_t<Work>>;
  try {
    if constexpr (kHasResult) {
      return work();
    } else {
      work();
      return true;
    }
  } catch (...) {
    ReportCurrentException(procedure);
    return std::conditional_t<kHasResult, std::invoke_result_t<Work>, bool>();
  }
}

}  // namespace spc
