// Small look-ups of the chart engine: who took a sample, a point's batch, the job behind a chart.
#pragma once

#include <QString>

#include <array>

#include "controlchart/chart_engine_state.h"
#include "shared/sql.h"

namespace spc {

// Empty when the sample has no reading or its operator is unknown.
QString GetSampleOperator(bool history, int job_serial_no, const QString& part_para_code,
                          int sample_no);

// The batch number of the chart's detail row at `position`, counted from 1 in sample order; 0
// when the chart has no rows. Throws for a position outside the rows.
int GetBatchNoList(int position, int chart_serial_no, const QString& station);

// The first two fields of the statement's first row, then 0; zeros without a row.
std::array<double, 3> GetMinMaxFromQuery(const Sql& statement);

// Reads the job of the keys in `job` and the thread's job serial number, and takes over its keys
// and serial number; the station becomes this computer, or its network name where the network
// option is on. Without such a job, says so and changes nothing. Throws when the chart-form
// options disagree, which leaves no job to look for.
void GetJobDetailsForChart(ChartJob& job);

// Whether the right at `position` (from 1) of `rights` is `wanted` or full rights, "F". Throws for
// a position below 1.
bool AccessRights(const QString& rights, int position, const QString& wanted);

// Empty when the installation has no company row.
QString CompanyName();

}  // namespace spc
