// The remark of the point under a click: shown for change, replaced, or cleared by an empty answer.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>

#include "controlchart/chart_engine_state.h"
#include "shared/chart_code.h"
#include "model/job_record.h"

namespace spc {

// A sample remark has reading 0.
struct PointIdentity {
  int sample_no = 0;
  int reading_no = 0;
  QDate date;
  QTime time;
  double reading = 0;
};

// The X-bar/R chart remarks the clicked sample, not beyond the last one that counts; the
// individuals and moving-range charts the reading at `point`; the pre-control chart that reading's
// sample. Nothing on any other chart or for a click on no point.
std::optional<PointIdentity> IdentifyPoint(ChartCode chart, const ParameterKey& key,
                                           const ParameterRecord& parameter,
                                           std::optional<int> point, int clicked_sample);

// Asks for the remark, with the stored one to change. Cancel changes nothing and gives false; any
// other answer replaces the remark (a blank one clears it) and gives true.
bool EditRemark(const ParameterKey& key, const PointIdentity& point);

}  // namespace spc
