/*
 * Turns exceptions into error boxes and keeps, per thread, the state of the operator action in
 * progress. An OperatorAction opens or joins that state, a CommittedWrite adds the text of what is
 * stored, and ReportCurrentException counts and shows failures against it. The state is matched by
 * event-loop level, so code in a box's nested loop does not use the flags of the action beneath.
 */
#include "shared/reporting.h"

#include <QThread>

#include <utility>

#include "platform/database/connection.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {
namespace {

OperatorAction::State& OpenAction() {
  thread_local OperatorAction::State action;
  return action;
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

// The open action that runs on this event loop, if any.
OperatorAction::State* RunningAction() {
  OperatorAction::State& action = OpenAction();
  // A running thread's loop level is 0 or more, so the -1 of a state without an action never
  // matches.
  return action.loop_level == LoopLevel() ? &action : nullptr;
}

// The server still out of reach after the action has shown a database failure.
bool RepeatsTheAction(const Error& error) {
  const OperatorAction::State* action = RunningAction();
  return action != nullptr && action->told_database_failure &&
         dynamic_cast<const ServerUnreachable*>(&error) != nullptr;
}

void NoteShown(const Error& error) {
  OperatorAction::State* action = RunningAction();
  if (action != nullptr && error.number() == ErrorNumber::kDatabase) {
    action->told_database_failure = true;
  }
}

}  // namespace

OperatorAction::OperatorAction() : enclosing_(OpenAction()) {
  // On the same loop the state is left alone, so a step adds to its action's failures. An action
  // at level 2, within a box shown at level 1, starts a fresh state.
  if (enclosing_.loop_level != LoopLevel()) OpenAction() = {.loop_level = LoopLevel()};
}

OperatorAction::~OperatorAction() {
  // The levels differ only for the action that made the state; a step restores nothing, so the
  // failures it added stay counted.
  if (enclosing_.loop_level != OpenAction().loop_level) OpenAction() = enclosing_;
}

// `action_` is declared first, so the action is open before its `done` is exchanged and its
// failures are noted.
CommittedWrite::CommittedWrite(QString done)
    : enclosing_done_(std::exchange(OpenAction().done, std::move(done))),
      failures_before_(OpenAction().failures) {}

CommittedWrite::~CommittedWrite() { OpenAction().done = enclosing_done_; }

bool CommittedWrite::FailureReported() const { return ReportedFailures() != failures_before_; }

void CommittedWrite::Tell(QString done) { OpenAction().done = std::move(done); }

int ReportedFailures() { return OpenAction().failures; }

void ShowErrorMessage(int number, const QString& description, const QString& procedure) {
  if (number == 0 || number == static_cast<int>(ErrorNumber::kObjectNotSet)) return;
  const OperatorAction::State* action = RunningAction();
  const QString done =
      action == nullptr || action->done.isEmpty() ? "" : action->done + " Then this failed:\r\n";
  // A single arg call fills all four places in one pass, so a "%1" inside a description stays as
  // it is.
  ShowMessage(
      {QString("\r\n%1%2  %3 %4\r\n").arg(done, QString::number(number), description, procedure),
       "Error"});
}

void ReportCurrentException(const char* procedure) {
  // Must come before the count, so that a failure inside a transaction is not counted here and
  // again by the owner.
  if (InWrite()) throw;
  if (OperatorAction::State* action = RunningAction()) ++action->failures;
  try {
    throw;
  } catch (const Error& error) {
    if (RepeatsTheAction(error)) return;
    ShowErrorMessage(static_cast<int>(error.number()), error.description(), procedure);
    NoteShown(error);
  } catch (const std::exception& error) {
    ShowErrorMessage(static_cast<int>(ErrorNumber::kInternal), error.what(), procedure);
  }
}

}  // namespace spc
