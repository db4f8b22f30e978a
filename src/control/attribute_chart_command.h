// The control's attribute-chart commands for the loaded job.
#pragma once

#include "controlchart/cls_general_web.h"
#include "model/job_record.h"
#include "charttables/attribute_limits.h"

namespace spc {

// Gives the engine the job's work order and its date, part, process and machine.
void HoldJobKeys(clsGeneralWeb& engine, const JobRecord& job);

// An attribute chart's menu command: the engine shows one set of limits, and the chart of the
// host's parameter codes is worked out under chart serial number 1. Nothing is drawn.
AttributeChartLimits AttributeChartCommand(clsGeneralWeb& engine, const JobRecord& job,
                                           AttributeChart chart, bool history_form);

}  // namespace spc
