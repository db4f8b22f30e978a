// The figures that a save committed its reading without: the figure write leaves the last sample
// that counts coloured, so a last sample without a colour tells of figures that were never stored.
#pragma once

#include <vector>

#include "shared/chart_code.h"
#include "shared/job_tables.h"
#include "model/job_record.h"

namespace spc {

// Whether the figures of the parameter were left unwritten: its last sample that counts has no
// colour where the figure write on `chart` would have given it one. Reads only.
bool FiguresUnwritten(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart);

// The same for `sample_no`, the last sample when it counts: for a save whose reading follows it,
// which reads that one row and only where it has no colour reads on.
bool FiguresOfSampleUnwritten(const JobRecord& job, const ParameterRecord& parameter,
                              ChartCode chart, int sample_no);

// Within the open transaction, stores every figure of the parameter where FiguresUnwritten finds
// them unwritten, as the save would have; for a change of its rows, which then finds the figures of
// an unbroken station. Tells whether it stored them.
bool StoreUnwrittenFigures(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart);

struct FiguresRepair {
  bool stored = false;               // Some parameter's figures were stored.
  std::vector<ParameterKey> failed;  // Those whose figures could not be stored.
};

// Every figure of each parameter of the live `jobs` whose figures were left unwritten, worked out
// again from the rows that count and stored as the save stores them, in one transaction with the
// parameter's lock. A failure is reported as the save's are and writes nothing.
FiguresRepair RepairUnwrittenFigures(const std::vector<JobRecord>& jobs, ChartCode chart);

}  // namespace spc
