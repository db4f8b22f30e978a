// Small questions about a job parameter and its control-limit revisions, answered from the live
// tables. A revision is open while its Cp, Cpk, Pp and Ppk are all NULL and closed when all are
// set. Each look-up shows the error box itself and gives its empty answer after a failure.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "shared/job_tables.h"

namespace spc {

// With an empty code: the job's reference job, else a job that names this one as its reference.
int GetRefJobSrNo(int job, const QString& code);
int GetReadingNumberToXBar(const ParameterKey& key);
int GetMonthsForCpkCal(const ParameterKey& key);
int GetMonthsForCntrlLimitCal(const ParameterKey& key);
QString GetCalculationMethod(const ParameterKey& key);
// Whether all four indices of the job parameter row are set.
bool ChkRecordExistsInCntrlLimitRivision(const ParameterKey& key);

// "3-2015" of the latest revision; empty without one.
QString GetMonthYearFromRev(const ParameterKey& key);
// FromSample of the latest revision.
int GetFromSampleFromRev(const ParameterKey& key);
// "01-" and the month of the first open revision: "01-3-2015", or "01-" without one.
QString GetMonthYearForCpCpkFromRev(const ParameterKey& key);
// FromSample of the first open revision.
int GetLatestSampleNoDeletion(const ParameterKey& key);
// FromSample and ToSample of the revision that holds the sample (FromSample twice while ToSample
// is NULL); two empty texts without one.
QStringList GetFromToSampleForDeletion(const ParameterKey& key, int sample_no);

// Whether a sample may still be changed. `month_ctrl_limits` 0: unless a closed revision holds it;
// above 0: unless it is dated before the month of the latest revision; below 0: never.
bool CheckSampleControlRevision(const ParameterKey& key, int sample_no, int month_ctrl_limits);
// The same rule as a condition on the job parameter's sample rows: those that may no longer be
// changed. Throws a type mismatch when the latest revision names no month that the rule needs.
Sql FrozenSamples(const ParameterKey& key, int month_ctrl_limits);

// The parameter's percent-inspection flag, when it has a count of last samples for Cpk and Ppk.
// Reads the history twins for a history key; a job parameter without its plan is a failure.
std::optional<QString> FetchParameterSettings(const ParameterKey& key);

}  // namespace spc
