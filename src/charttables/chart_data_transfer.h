// Prepares a station's charts of a job: empties the station's chart tables and indexes each chart
// that a parameter's chart options select and its data can fill.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "charttables/chart_fetch.h"
#include "charttables/chart_index.h"

namespace spc {

// A parameter of the job as the index reads it.
struct IndexedJobParameter {
  IndexedParameter chart;
  int JobSerialNo = 0;
  bool FullInspection = false;  // CentPercentInspInd "Y"; any other value is sampling.
  std::optional<double> AbsNominalValue;
  std::optional<double> NoOfReadingsForCpk;
};

enum class ParameterOrder { kSequence, kCode };

// The parameters of the job's plan, by the plan's full key; `job_serial_no` narrows them to one
// job. From the history tables when `history` is set.
std::vector<IndexedJobParameter> ReadIndexParameters(const ChartJobKey& job, bool history,
                                                     ParameterOrder order);

struct IndexRequest {
  QString station;
  bool capability_form = false;   // Each parameter gets the four capability trends.
  bool customer_variant = false;  // No Pareto chart, and a live job indexes without a data check.
  ChartSource source;             // Where the data check looks.
  bool history_job = false;       // An archived job: its own data check, and no capability form.
};

struct IndexOutcome {
  bool pareto_flag = false;  // The last chart considered was a Pareto chart.
};

// Empties the station's tables and writes the index of the parameters, all or nothing. Throws
// when a statement fails.
IndexOutcome IndexCharts(const IndexRequest& request,
                         const std::vector<IndexedJobParameter>& parameters);

}  // namespace spc
