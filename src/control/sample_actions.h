// The corrective actions of one sample, and the question they raise before the sample changes.
#pragma once

#include <QStringList>

#include "shared/job_tables.h"

namespace spc {

enum class ActionsAnswer {
  kCancelled,  // The user said No: nothing may change.
  kKeep,       // No question was due: a taken action without a text, or none at all.
  kClear,      // The user agreed that the sample's actions go.
};

// A taken action with its text asks one question, trends raised without one another. The boxes
// carry `title`, or the application's title when it is empty.
ActionsAnswer AskOverActions(const ParameterKey& key, int sample_no, const QString& title = {});
// The same question once over the actions of the sample of all `codes` of job `job`: a taken
// action of any of them is looked for before the trends raised.
ActionsAnswer AskOverActions(int job, const QStringList& codes, int sample_no,
                             const QString& title = {});

// The key of one sample in the job tables.
Sql OfSample(const ParameterKey& key, int sample_no);

}  // namespace spc
