// The centre line and control limits of the attribute charts: the proportion (P) and number (NP)
// of nonconforming units, and the count of nonconformities (C) and their count per unit (U).
#pragma once

#include <QString>

#include <vector>

#include "charttables/chart_data_fetch.h"

namespace spc {

enum class AttributeChart { kP, kNP, kC, kU };

// The limits of one point whose subgroup is far from the average size.
struct PointLimits {
  double LCLpVal = 0;
  double UCLpVal = 0;
};

struct AttributeChartLimits {
  double centre = 0;  // p-bar, np-bar, c-bar or u-bar.
  double ucl = 0;     // The common limits.
  double lcl = 0;
  // The scale of the chart, widened to every point's limits; the specification values too.
  double scale_ucl = 0;
  double scale_lcl = 0;
  int reading_count = 0;
  int sample_size = 0;
  int precision = 0;  // Decimals of the limits.
  QString WorkOrderNo;
  QString MachineNo;
  std::vector<PointLimits> points;  // P and U only, in the order of the detail rows.
};

// Builds the chart's tables for `request`'s job and parameter unless this station's header of the
// serial number already names them, and works out the limits from the station's rows. A header
// of another job or parameter is deleted with its rows first. The fetch reads the whole live job,
// or the archived one when `request.kind` says so. Without a header or points every value is 0.
AttributeChartLimits PopulateAttributeChart(AttributeChart chart, const FetchRequest& request,
                                            std::vector<CapabilityRow>& capability,
                                            TableWriter (*writer_of)(QStringView) = TableWriterOf);

}  // namespace spc
