// Where a chart-table transfer reads its rows, and the job texts that every header repeats.
#pragma once

#include <QString>

#include <functional>

#include "shared/job_tables.h"
#include "shared/sql.h"

namespace spc {

// The condition " and ..." that keeps the rows whose date and time columns lie in the period.
using WindowClause = std::function<Sql(SqlName date_column, SqlName time_column)>;

struct TransferSource {
  ParameterKey key;        // With the history flag of the tables to read.
  bool whole_job = false;  // The whole live or history job: no window applies.
  WindowClause window;     // Used unless whole_job.

  // The window's condition, empty for the whole job.
  Sql Window(SqlName date_column, SqlName time_column) const;
};

// What one chart's rows are filed under.
struct ChartRowsKey {
  int chart_serial_no = 0;
  QString station;
};

// The job and parameter texts of a chart header.
struct ChartHeaderTexts {
  QString UserCode;
  QString PartNo;
  QString WorkOrderNo;
  QString MachineNo;
  QString processdescription;
  QString PartParaDescription;
  QString UOMDescription;
  QString ProcessCode;
  QString PartParaCode;
};

// A header's `values` followed by its job texts and station.
Columns HeaderColumns(Columns values, const ChartHeaderTexts& texts, const QString& station);

}  // namespace spc
