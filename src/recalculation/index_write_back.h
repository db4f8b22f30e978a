// The capability indices of a job parameter over its last samples, and how they are written back
// with the current ones to its row and to the row of its last sample.
#pragma once

#include <QString>

#include "statistics/chart_constants.h"
#include "statistics/tolerance.h"
#include "shared/audit.h"
#include "shared/job_tables.h"
#include "shared/sql.h"
#include "limits/last_sample_capability.h"
#include "recalculation/fault_marks.h"

namespace spc {

struct LastSamples {
  CapabilityIndices indices;
  int last_sample = 0;  // Of their window; 0 for none.
};

// What the window of the months from the latest control-limit revision's to this one takes.
struct MonthWindow {
  Tolerance tolerance;
  int precision = 0;
  int sample_size = 0;
  int deleted_sample = 0;  // 0 for none.
};

// Over the samples of those months.
LastSamples MonthIndices(const ParameterKey& key, const MonthWindow& window);

// Over the request's last samples; `constants` become those of its sample size.
LastSamples SampleIndices(const ParameterKey& key, const LastSampleRequest& request,
                          ChartConstants& constants);

// The colour of the last sample's mean against the X-bar limits and of the last indices: judged on
// Ppk for a parameter inspected in full, otherwise on Cpk.
QString ColourOfLastSample(const ParameterKey& key, std::optional<double> lcl_xbar,
                           std::optional<double> ucl_xbar, const CapabilityIndices& last,
                           bool full_inspection);

// The current and the last indices in the job parameter's columns.
Columns IndexColumns(const CapabilityIndices& current, const CapabilityIndices& last);

struct IndexRows {
  ParameterKey key;  // Of the live tables.
  Sql parameter;     // Chooses the job parameter's row.
  Columns parameter_columns;
  LastSamples last;
  QString colour;
  int month_ctrl_limits = 0;               // How a revision closes its samples.
  Change sample_change = Change::kUpdate;  // Of the last sample's audit row.
  JudgedSamples judged;                    // Whose fault marks are judged again.
};

// The job parameter's row, the fault marks against its limits (JudgeFaults) and, while its revision
// is open, the last sample's colour and last indices, each with its audit row: both or neither, in
// one transaction. Throws, writing nothing, when no row of the job parameter is chosen.
void WriteIndexRows(const IndexRows& rows);

}  // namespace spc
