// The capability of a job parameter over its last samples, the mean of its last sample and its
// status colour, as the chart engine works them out from the live tables.
#pragma once

#include <QString>

#include <optional>

#include "statistics/capability.h"
#include "statistics/chart_constants.h"
#include "statistics/sample_window.h"
#include "shared/job_tables.h"

namespace spc {

struct CapabilityIndices {
  double cp = 0;
  double cpk = 0;
  double pp = 0;
  double ppk = 0;
  bool operator==(const CapabilityIndices&) const = default;
};

struct LastSampleRequest {
  int sample_count = 0;       // Samples of the parameter.
  int last_samples = 0;       // How many of the last samples the indices cover.
  CapabilityIndices current;  // Stand in where the window is not narrower than all samples.
  Tolerance tolerance;
  int precision = 0;
  int sample_size = 0;
};

struct LastSampleResult {
  CapabilityIndices indices;
  int max_sample_no = 0;  // The last sample of the window.
};

// `constants` are the engine's, replaced by those of the request's sample size when it has any.
// Cp and Cpk follow the parameter's calculation method; Pp and Ppk the readings' deviation.
LastSampleResult CalculateLastSampleNo(const ParameterKey& key, const LastSampleRequest& request,
                                       ChartConstants& constants);

// The standard deviation of the readings of the span's written samples.
double StdDeviationForLastSampleNo(const ParameterKey& key, const SampleSpan& span);

// The mean of the last sample that counts; 0 without one.
double XBarValue(const ParameterKey& key);

// "R", "B", "Y" or "G" for out of control and not capable, in control and not capable, out of
// control and capable, in control and capable; "N" when the mean and both indices are 0. Mode
// "Ppk" judges Ppk, "Cpk" Cpk; any other gives an empty text. A limit of 0 stands for 1.66.
QString StatusColour(double xbar, std::optional<double> lcl, std::optional<double> ucl, double cpk,
                     double ppk, const QString& mode, double cpk_limit, double ppk_limit);

// StatusColour against the limits of the first XBarSettings row.
QString ProcessStatusColor(double xbar, std::optional<double> lcl, std::optional<double> ucl,
                           double cpk, double ppk, const QString& mode);

}  // namespace spc
