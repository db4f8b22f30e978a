// Corrective-action rows of the fixture's job parameter, as the trend analyser writes them.
#pragma once

#include <QDateTime>

#include "trends/corrective_action_writer.h"
#include "support/job_fixture.h"

namespace spc {

TrendJob TrendJobOf(const JobFixture& job);

// A row of `trend` at level 1 on the sample, taken at `at`; the history twin for a history job.
void WriteCorrectiveAction(const JobFixture& job, int sample_no, int trend,
                           const QDateTime& at = {QDate(2026, 3, 2), QTime(8, 0)});

}  // namespace spc
