// The error box, and the boundary at which exceptions become one.
#pragma once

#include <QString>

#include <type_traits>

namespace spc {

// Shows nothing for the numbers 0 and 91.
void ShowErrorMessage(int number, const QString& description, const QString& procedure);

// For a catch block: shows the error box for the exception in hand, unless it only repeats the
// open action's database failure. While a transaction is open it throws the exception on instead,
// so that the transaction's owner rolls back and reports once.
void ReportCurrentException(const char* procedure);

// One thing the operator asked for, from its start to its end. One opened within another on the
// same event loop is part of it, while a box's own loop runs actions of its own. Once an action has
// shown a database failure, its later steps that find the server out of reach fail without a box:
// the operator has been told.
class OperatorAction {
 public:
  OperatorAction();
  OperatorAction(const OperatorAction&) = delete;
  OperatorAction& operator=(const OperatorAction&) = delete;
  ~OperatorAction();

  struct State {
    int loop_level = -1;  // Of the event loop that runs the action; -1 while none is open.
    bool told_database_failure = false;
    int failures = 0;  // Reported, whether shown or not.
    QString done;      // What the action has already stored; its error boxes say it first.
  };

 private:
  State enclosing_;
};

// Made just before a write and kept for the steps after its commit. A transaction reports nothing
// inside it, and its owner reports a failure once it is gone, so each error box of the action shown
// while it lives comes after the commit and says first `done`, what is stored already ("The reading
// 25.2 was saved."): a failure of a later step, such as showing it, is not taken for a failed
// write.
class CommittedWrite {
 public:
  explicit CommittedWrite(QString done);
  CommittedWrite(const CommittedWrite&) = delete;
  CommittedWrite& operator=(const CommittedWrite&) = delete;
  ~CommittedWrite();

  // Whether a failure has been reported since it was made.
  bool FailureReported() const;
  // What is stored, once the write knows more of it than when it began.
  void Tell(QString done);

 private:
  OperatorAction action_;
  QString enclosing_done_;
  int failures_before_ = 0;
};

// The failures that the open action has reported so far, whether it showed them or not.
int ReportedFailures();

// Runs `step`, which reports its own failures, as a step of the open action, and tells whether it
// reported none.
template <typename Step>
bool RanWithoutFailure(Step step) {
  const OperatorAction action;
  const int failures = ReportedFailures();
  step();
  return ReportedFailures() == failures;
}

// Runs `work` as an operator's action, or as a step of the open one, and reports a failure under
// the name `procedure`, "AddJobs()" or "". Gives the result of `work`, or an empty value after a
// failure; for work without a result, whether it ended well.
template <typename Work>
auto Reporting(const char* procedure, Work work) {
  constexpr bool kHasResult = !std::is_void_v<std::invoke_result_t<Work>>;
  const OperatorAction action;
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
