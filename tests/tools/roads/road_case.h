// A case for the road player: the settings of job 1's parameter "P", the samples stored before the
// control opens, and the steps a user takes on it.
//
//   {"parameter": {"SampleSize": 3, "CentPercentInspInd": "Y"}, "chart": "XBARR",
//    "host": {"CalCtrlLimit": false}, "stored": [[10.1, 10.2, 9.9]], "open": [10.05],
//    "steps": [{"do": "type", "text": "10.12"}, {"do": "delete_reading", "via": "XCHT"},
//              {"do": "delete_sample", "sample": 1, "via": "XBARR"},
//              {"do": "homogenise", "sample": 1, "by": "click"}, {"do": "update_job"}]}
#pragma once

#include <QString>

#include <vector>

#include "shared/sql.h"

namespace spc {

enum class Action { kType, kDeleteReading, kDeleteSample, kHomogenise, kUpdateJob };

struct RoadStep {
  Action action = Action::kType;
  QString text;    // The keys typed, before Enter.
  int sample = 0;  // The sample deleted or homogenised.
  QString via;     // The chart whose point menu deletes: "XBARR", "XCHT" or "XMR".
  QString by;      // How the engine homogenises: "click" on its chart, or "marks" of its charts.
};

struct RoadCase {
  Columns parameter;            // Of the parameter's row before the first reading.
  QString chart;                // On show: "XBARR", "XBARS", "MEDN", "XMR" or "XCHT".
  bool cal_ctrl_limit = false;  // The host's setting.
  std::vector<std::vector<double>> stored;
  std::vector<double> open;
  std::vector<RoadStep> steps;
};

// Throws for a file that is no such case, or names a column a case may not set.
RoadCase ReadRoadCase(const QString& path);

}  // namespace spc
