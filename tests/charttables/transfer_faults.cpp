#include "transfer_faults.h"

#include <gmock/gmock.h>

#include <string>

#include "platform/environment.h"
#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {

void ExpectEachFaultToLeaveNoRows(const std::function<void()>& transfer, const Sql& written) {
  const QStringList before = RowsOf(written);
  std::function<void(std::string_view)>& hook = CurrentEnvironment().before_statement;
  const std::function<void(std::string_view)> recorder = hook;
  for (int failing = 1;; ++failing) {
    int sent = 0;
    hook = [&](std::string_view statement) {
      if (++sent == failing) throw Error(ErrorNumber::kDatabase, "disk full");
      if (recorder) recorder(statement);
    };
    transfer();
    hook = recorder;
    if (sent < failing) break;
    EXPECT_EQ(RowsOf(written), before) << "failing statement " << failing;
  }
}

}  // namespace spc
