// The control's attribute-chart commands for the loaded job.
#pragma once

#include <QString>

#include "controlchart/cls_general_web.h"
#include "model/job_record.h"
#include "charttables/attribute_limits.h"

namespace spc {

// Gives the engine the job's work order and its date, part, process and machine.
void HoldJobKeys(clsGeneralWeb& engine, const JobRecord& job);

// Gives the engine the job's work order, part, process and machine and the computer's name as its
// station, so that the chart's tables are built and read under the same job and station, then
// works out the chart's limits. The live job is read whole; `history_form` reads the archived one.
AttributeChartLimits PopulateAttributeChartOfJob(clsGeneralWeb& engine, const JobRecord& job,
                                                 AttributeChart chart, int chart_serial_number,
                                                 const QString& part_para_code, bool history_form);

// The P-chart menu command: the engine shows one set of limits, and the P chart of the host's
// parameter codes is worked out under chart serial number 1. Nothing is drawn.
AttributeChartLimits PChartCommand(clsGeneralWeb& engine, const JobRecord& job, bool history_form);

}  // namespace spc
