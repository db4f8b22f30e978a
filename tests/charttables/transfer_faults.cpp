/*
 * Takes the rows of `written` once, before the first run, and compares them after a failed
 * statement, so a header left without its details shows up as a difference.
 */
#include "transfer_faults.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"
#include "support/statement_faults.h"

namespace spc {

void ExpectEachFaultToLeaveNoRows(const ScriptedDialogs& dialogs,
                                  const std::function<void()>& transfer, const Sql& written) {
  const QStringList before = RowsOf(written);
  FailEachStatementInTurn(dialogs, {.write = transfer, .check = [&](const StatementFault&) {
                                      EXPECT_EQ(RowsOf(written), before);
                                    }});
}

}  // namespace spc
