// Checks that a chart's rows are written whole or not at all.
#pragma once

#include <functional>

#include "shared/sql.h"
#include "support/scripted_dialogs.h"

namespace spc {

// Runs `transfer` once for each statement that it sends, failing that statement, and expects the
// error to be shown and `written` (a select of the rows that the transfer writes) to give what it
// gave before. The last run fails nothing.
void ExpectEachFaultToLeaveNoRows(const ScriptedDialogs& dialogs,
                                  const std::function<void()>& transfer, const Sql& written);

}  // namespace spc
