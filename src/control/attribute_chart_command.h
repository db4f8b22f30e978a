// The control's attribute-chart commands for the loaded job.
#pragma once

#include <optional>

#include "controlchart/cls_chart.h"
#include "controlchart/cls_general_web.h"
#include "model/job_record.h"
#include "charttables/attribute_limits.h"
#include "control/chart_context.h"

namespace spc {

// Gives the engine the job's work order and its date, part, process and machine.
void HoldJobKeys(clsGeneralWeb& engine, const JobRecord& job);

// What the control keeps of the attribute chart it works out, besides its decimals.
struct AttributeChartMembers {
  clsChart& scale;        // The chart's scale, widened to every point's limits.
  ChartContext& context;  // Its specification values become the scale's.
  int& reading_count;
  int& sample_size;  // Of the last point within the band; kept without one.
};

// An attribute chart's menu command: the engine shows one set of limits, and the chart of the job's
// parameter `part_para_code`, spelled as its rows spell it, is worked out under chart serial number
// 1 and kept in `members`. Nothing is drawn. None, and `members` as they were, when the limits
// cannot be worked out.
std::optional<AttributeChartLimits> AttributeChartCommand(clsGeneralWeb& engine,
                                                          const JobRecord& job,
                                                          const QString& part_para_code,
                                                          AttributeChart chart, bool history_form,
                                                          const AttributeChartMembers& members);

}  // namespace spc
