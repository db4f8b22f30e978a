// A write that is made to fail at its first statement, then at its second, and so on.
#pragma once

#include <QStringList>

#include <functional>
#include <string>

#include "support/scripted_dialogs.h"

namespace spc {

// The statement that failed in one run of a write.
struct StatementFault {
  // Counted from 1 within the run.
  int number = 0;
  std::string statement;
  // A commit came before it in the same run.
  bool after_commit = false;
};

struct FaultyWrite {
  // Puts the tables and the loaded job back before each run; nothing fails in it.
  std::function<void()> prepare = [] {};
  std::function<void()> write;
  // Looks at the tables after a run that failed.
  std::function<void(const StatementFault&)> check;
};

// Runs the write once for each statement that it sends, failing that statement, until a run
// sends fewer statements than the one to fail; that last run fails nothing. Expects each failed
// run to show one error box. Gives the number of runs that failed.
int FailEachStatementInTurn(const ScriptedDialogs& dialogs, const FaultyWrite& run);

// The samples of job 1's parameter "P" whose row disagrees with their readings: a row whose
// readings are not a full sample, whose mean is not theirs or whose homogenisation mark differs
// from one of theirs, and a full sample of readings without a row. Empty when all agree.
QStringList SamplesAtOddsWithReadings();

}  // namespace spc
