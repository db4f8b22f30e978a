// The audit trail of changes to job data.
#pragma once

#include <QString>
#include <QStringList>

#include "shared/job_tables.h"

namespace spc {

enum class Change : char { kInsert = 'I', kUpdate = 'U', kDelete = 'D' };

// Records a change of the logged-in user while the audit switch is on. `codes` are Code1 to Code6,
// the key of the changed row; an empty one after the first stays NULL. Inside a transaction the row
// is written after the commit. A failure is reported here and never undoes the change.
void InsertAuditLog(const QString& table, Change change, const QStringList& codes);

// With the job and the parameter as the first two codes.
void InsertAuditLog(const QString& table, Change change, const ParameterKey& key,
                    const QStringList& further_codes = {});

}  // namespace spc
