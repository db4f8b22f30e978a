// Reading and updating the control-limit revision rows of a job parameter. These statements go to
// the live tables and write no audit row: the revisions are kept outside the job's history.
#pragma once

#include <QDate>
#include <QString>

#include "statistics/sample_window.h"
#include "shared/job_tables.h"
#include "limits/last_sample_capability.h"

namespace spc {

// Ends the revision that starts at `from_sample` at `last_sample_no`.
void UpdateToSample(const ParameterKey& key, int from_sample, int last_sample_no);

// Cp to Ppk of the revision that starts at `from_sample`.
void WriteRevisionIndices(const ParameterKey& key, int from_sample,
                          const CapabilityIndices& indices);

// The mean range of the revision of that month and year that starts at `from_sample`.
void WriteRevisionRBar(const ParameterKey& key, const QString& month, const QString& year,
                       int from_sample, double r_bar);

// "3-2015" of the latest revision that ended before the sample; empty without one.
QString MonthYearOfRevisionBefore(const ParameterKey& key, int sample_no);

// "3-2015" of the revision that holds the sample, or empty when that revision also holds the
// parameter's newest sample. Throws for a parameter without samples.
QString MonthYearOfClosedRevision(const ParameterKey& key, int sample_no);

// The first sample that counts of the month before `today`'s, or else of the month before that;
// 0 when neither has one.
int GetFromSampleOfLastMonth(const ParameterKey& key, QDate today);

// The first and last sample that counts dated from `from` to before `until`; {0, 0} for none.
// Invalid dates leave that end open.
SampleSpan SamplesDated(const ParameterKey& key, QDate from, QDate until);

}  // namespace spc
