// A quality database with a few believable jobs, for trying the control out.
#pragma once

#include <QString>

#include <vector>

struct SampleJob {
  int job_serial_no;
  const char* parameter;
  const char* description;  // Of the parameter.
  const char* what;
  bool history;
};

// X-bar/R with a remark and an open sample, 100 % inspection of a one-sided tolerance on a
// moving-range chart, a drift with points beyond the limits, a pre-control chart and an archived
// job.
const std::vector<SampleJob>& SampleJobs();

// The micrometer whose two calibration steps have a wear history.
inline constexpr const char* kSampleInstrument = "MIC-3";
inline constexpr const char* kSampleInstrumentDescription = "Digital micrometer";

// Creates the file unless it exists, and makes `station` a manned station of it unless it has a row
// of its own, so that its operator is asked about a reading beyond the specification. Throws a
// text on failure.
void CreateSampleDatabase(const QString& file, const QString& station);
