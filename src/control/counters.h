// Counters of the job on screen: how far each parameter has come, how many readings the first
// parameter has, and each parameter's last sample mean. On a server that the host calls
// "SQLSERVER" they are asked of its stored procedures.
#pragma once

#include <QString>

#include <vector>

#include "shared/job_tables.h"
#include "model/job_record.h"
#include "entry/parameter_table.h"

namespace spc {

// The parameter's CentPercentInspInd: "Y" for 100 % inspection, "N" (also for NULL) for sampling;
// empty without a row.
QString CheckCpCpkOrPpPpk(const ParameterKey& key);

// Mode "Y": the number of readings. Mode "N": the highest sample that has a reading. Both count
// homogenised readings. Empty for any other mode.
QString SampleOrReading(const ParameterKey& key, const QString& mode);

// Writes each parameter's progress counter into the entry table. A failing row is reported, left
// empty, and the next goes on.
void DisplaySampleOrReading(const std::vector<JobRecord>& jobs, bool history,
                            ParameterEntryTable& table);

// Whether a reading may go to the parameter of row `job_index`, `parameter_index` of the table: no
// parameter is behind it by its progress counter, then by the readings of its open sample (a
// finished sample counts as full). Throws for a parameter without a row.
bool AllowToEnteredForColumn(const std::vector<JobRecord>& jobs, const ParameterEntryTable& table,
                             int job_index, int parameter_index);

// The parameters of the job, in the live tables.
int NoOfParameter(int job_serial_no);

// The readings of the first parameter of the first job, homogenised ones too.
int ReadingCount(const std::vector<JobRecord>& jobs, bool history);

// The highest sample that counts; 0 without one.
int MaxSampleNo(const ParameterKey& key);
// The mean of sample `sample_no`; 0 when it has no row.
double UpdateArrayForXBar(const ParameterKey& key, int sample_no);
// Brings every parameter's LastSampleXBar up to date.
void MaxSampleNoNUpdateArray(std::vector<JobRecord>& jobs, bool history);

}  // namespace spc
