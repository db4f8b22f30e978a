// Which control-limit revisions a chart of several revisions shows, over which samples, and the
// highest and lowest of their limits, which scale the chart so that every revision's lines fit.
#pragma once

#include <QString>

#include "controlchart/chart_engine_state.h"
#include "shared/job_tables.h"

namespace spc {

struct RevisionChoice {
  ParameterKey key;             // History keys read the history twin of the job parameter.
  bool date_selection = false;  // Revisions whose first sample was taken in the report window.
  ReportWindow dates;
  bool three_only = false;  // Shows at most three revisions.
};

struct ChartEngineState;

// The revisions that an engine's display of several control-limit revisions shows for a job's
// parameter, from the live or history tables as the engine's history flag says.
RevisionChoice RevisionChoiceOf(const ChartEngineState& state, int job, const QString& code);

// The job serial number as the callers pass it, a text. Throws for one that is no number.
int JobSerialNoOf(const QString& text);

// Over all revisions, those before the window or those after it, as the paging flags say; without
// paging the window becomes the samples that the revisions cover.
void GetRevisionLimitsForWindow(const RevisionChoice& choice, RevisionWindow& window);

// Moves the window's start to `count` samples before its end, and takes the revisions that hold
// the whole window; for a window from the first sample every revision that starts in it.
void GetRevisionLimitsForSample(const RevisionChoice& choice, int count, RevisionWindow& window);

// Over the revisions that hold samples from `from_sample` to `to_sample`.
void GetRevisionLimitsForSampleRange(const RevisionChoice& choice, int from_sample, int to_sample,
                                     RevisionWindow& window);

// Whether the parameter's limits are recalculated as samples come in: its RepetativeReCalc holds
// anything but "N".
bool CheckrepetativeCalc(const ParameterKey& key);

}  // namespace spc
