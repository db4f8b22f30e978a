// What a host's chart form asks of the engine for job 1's parameter "P": a click that homogenises
// a sample, the carrying over of the samples marked on its charts, and the job update.
#pragma once

#include <QString>

#include "controlchart/cls_general_web.h"
#include "shared/job_tables.h"
#include "support/scripted_dialogs.h"

namespace spc {

// The job's keys as the chart form hands them over.
void HandOverJob(const JobHeader& header, clsGeneralWeb& engine);

// Homogenises `sample_no` as a click on the engine's X-bar/R chart does, with the cause "Tool".
void ClickToHomogenise(const JobHeader& header, int sample_no, ScriptedDialogs& dialogs);

// Carries over the sample marked homogenised on a chart of the station, and works the parameter
// out again.
void HomogeniseMarked(const JobHeader& header, int sample_no);

// The chart form's job update with `chart` ("XBARR", "XMR", ...) on show.
void UpdateJobThroughEngine(const JobHeader& header, const QString& chart);

}  // namespace spc
