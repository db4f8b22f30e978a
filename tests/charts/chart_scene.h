// An engine handed a job's chart, as the control hands it over before a drawing.
#pragma once

#include <QString>

#include <optional>

#include "engine/chart_engine_state.h"
#include "support/job_fixture.h"

namespace spc {

// The measurement form's X-bar and range chart of `job` with the mean limits 7 and 13, the range
// limits 0 and 6, two decimals, the second tab and 14 points.
ChartEngineState OnlineEngine(const JobFixture& job, const QString& chart = "XBARR");

// The same on the chart form, at zoom 1.
ChartEngineState ChartFormEngine(const JobFixture& job, const QString& chart = "XBARR");

// Samples whose means run from 8 to 12 and back, with ranges from 1 to 5.
void AddSamples(JobFixture& job, int count);

}  // namespace spc
