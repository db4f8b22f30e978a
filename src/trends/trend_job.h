// The job parameter whose samples the trend analyser judges, and the samples it has stored.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "shared/job_tables.h"
#include "shared/sql.h"

namespace spc {

struct TrendJob {
  JobHeader header;
  int JobSerialNo = 0;
  QString PartParaCode;
};

// The job's key as the trend tables store it: texts trimmed, the start time with colons.
Columns TrendJobKey(const TrendJob& job, const QString& station);

struct JudgedSample {
  int SampleNo = 0;
  std::optional<double> XBar;  // A NULL value satisfies no comparison.
  std::optional<double> SampleRange;
  QString MachineNo;
};

// The samples that count, in sample order, from the live table.
std::vector<JudgedSample> ReadStoredSamples(const TrendJob& job);

// Those of the job's machine.
std::vector<JudgedSample> OnMachine(const std::vector<JudgedSample>& samples,
                                    const QString& machine_no);

}  // namespace spc
