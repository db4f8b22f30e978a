/*
 * Looks for corrective actions recorded against a sample and turns what it finds into one of three
 * answers, putting at most one question to the user. The overload for a single parameter forwards
 * to the one for a list of codes, so both go through the same checks in the same order. Nothing is
 * deleted here: the caller acts on the answer.
 */
#include "control/sample_actions.h"

#include "platform/dialogs.h"
#include "shared/query.h"

namespace spc {
namespace {

ActionsAnswer Answered(const QString& question, const QString& title) {
  const Answer answer = ShowMessage({.text = question, .title = title, .buttons = Buttons::kYesNo});
  return answer == Answer::kYes ? ActionsAnswer::kClear : ActionsAnswer::kCancelled;
}

}  // namespace

Sql OfSample(const ParameterKey& key, int sample_no) {
  return key.Condition() + Sql(" and SampleNo = {}", sample_no);
}

ActionsAnswer AskOverActions(const ParameterKey& key, int sample_no, const QString& title) {
  return AskOverActions(key.job, {key.code}, sample_no, title);
}

ActionsAnswer AskOverActions(int job, const QStringList& codes, int sample_no,
                             const QString& title) {
  const Sql of_sample = Sql("JobSerialNo = {} and PartParaCode in ({}) and SampleNo = {}", job,
                            Join(codes), sample_no);
  const std::optional<Record> taken =
      FirstRow(Sql("select CorrectiveAction from CorrectiveAction where {} and "
                   "CorrectiveActionTakenDate is not null",
                   of_sample));
  if (taken) {
    // A taken action whose text is null ends the search, so no question about raised trends
    // follows for that sample.
    if ((*taken)[0].IsNull()) return ActionsAnswer::kKeep;
    return Answered("Corrective action has been taken. Do you want to delete the sample?", title);
  }
  // No row of the sample has a taken date at this point, so whatever is counted is still without
  // one.
  const bool raised =
      QueryInt(Sql("select count(*) from CorrectiveAction where {}", of_sample)) > 0;
  if (!raised) return ActionsAnswer::kKeep;
  return Answered("Trends have been raised. Do you want to delete the sample?", title);
}

}  // namespace spc
