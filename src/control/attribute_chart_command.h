// The control's attribute-chart commands for the loaded job.
#pragma once

#include "controlchart/cls_chart.h"
#include "controlchart/cls_general_web.h"
#include "model/job_record.h"
#include "charttables/attribute_limits.h"
#include "control/chart_context.h"

namespace spc {

// Gives the engine the job's work order and its date, part, process and machine.
void HoldJobKeys(clsGeneralWeb& engine, const JobRecord& job);

// What the control keeps of the P chart it works out, besides its decimals.
struct PChartMembers {
  clsChart& scale;        // The chart's scale, widened to every point's limits.
  ChartContext& context;  // Its specification values become the scale's.
  int& reading_count;
  int& sample_size;  // Of the last point within the band; kept without one.
};

// The P-chart menu command: the engine shows one set of limits, and the P chart of the host's
// parameter codes is worked out under chart serial number 1 and kept in `members`. Nothing is
// drawn.
AttributeChartLimits PChartCommand(clsGeneralWeb& engine, const JobRecord& job, bool history_form,
                                   const PChartMembers& members);

}  // namespace spc
