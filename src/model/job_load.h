// Loads the job that the host selected, with everything its charts need.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "model/instrument_details.h"
#include "model/job_list.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"
#include "model/sample_numbering.h"
#include "model/stored_reading.h"

namespace spc {

// What a load leaves for the control.
struct LoadedJob {
  JobSelection Selection;
  std::vector<JobRecord> Jobs;
  ComponentCount Components;
  int TotalReadings = 0;  // Of all the parameters.
  ParameterInWork Work;   // The last parameter's.
  StationSettings Station;
  InstrumentTables Instruments;  // Only in automatic mode.
  // Every reading of the first parameter, homogenised ones too; none for the attribute charts.
  std::optional<std::vector<StoredReading>> FirstReadings;
};

// A job whose first parameter has the chart option "1122" or "2211" has no variable data: only
// its records, settings and the keys of its job row are loaded. Writes nothing. `components`
// carries over from the previous load. `start_trend_analysis` gives the control new trend analysers
// before anything is read, so that no run of the previous job carries over. In `automatic` mode it
// also reads the tables of the instruments that feed the parameters.
LoadedJob LoadJobData(int job_serial_no, const QString& code, bool history,
                      const ComponentCount& components = {},
                      const std::function<void()>& start_trend_analysis = {},
                      bool automatic = false);
// The same for the rows of jobs and parameters that a host hands over.
LoadedJob LoadJobRows(const JobSelection& rows, bool history, const ComponentCount& components,
                      const std::function<void()>& start_trend_analysis, bool automatic);

}  // namespace spc
