// Which statistics each chart code needs before its table writer runs, for each kind of fetch.
#pragma once

#include <QString>

#include <optional>

namespace spc {

enum class FetchKind {
  kLive,     // The live or history job over the period, as the source says.
  kHistory,  // An archived job, whole, with its stored limits and indices.
  kWeekly,   // One week of a capability trend.
};

// The statistics steps, run in this order.
enum FetchStep : unsigned {
  kConstants = 1u << 0,
  kCountSamples = 1u << 1,
  kAverages = 1u << 2,  // Of the samples.
  kDeviation = 1u << 3,
  // Under 100 % inspection those of the readings, which include the deviation; otherwise the two
  // steps above.
  kInspectionAverages = 1u << 4,
  kRoundDeviation = 1u << 5,
  kSigmaFromRanges = 1u << 6,
  kSlidingLimits = 1u << 7,
  kXBarLimits = 1u << 8,
  kIndices = 1u << 9,         // The calculation method, then Cp, Cpk, Pp and Ppk.
  kStoredIndices = 1u << 10,  // The job's own Cp, Cpk, Pp and Ppk.
  kStoredXBarLimits = 1u << 11,
};

struct ChartBranch {
  bool needs_readings = false;  // Runs only for more than one reading.
  unsigned steps = 0;
  bool records_capability = false;  // Adds or replaces the parameter's indices.
};

// None where the chart code runs no branch in this kind of fetch. Codes are compared exactly.
std::optional<ChartBranch> BranchOf(FetchKind kind, QStringView chart_code);

}  // namespace spc
