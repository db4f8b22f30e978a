// Which records of a chart's recordset are plotted, and how many slots the x axis has. The upper
// and the lower chart of a pair, and the other chart families, choose their window alike.
#pragma once

#include <QString>

#include <optional>

namespace spc {

struct WindowRequest {
  bool online = false;      // The measurement form pages through the newest samples.
  bool chart_form = false;  // The chart form filters the first or the last samples.
  int NoofChartPoints = 0;
  bool RemainingReadings = false;
  bool Navigate = false;
  bool NavigateNext = false;
  int AbsolutePosition = 0;
  int AbsolutePositionXCHT = 0;
  bool pages_readings = false;  // The chart code is exactly "XMR": it pages by readings.
  QString DisplayFilter;        // "A" all, "L" the last FilterCount, "F" the first FilterCount.
  int FilterCount = 0;
  bool control_chart = false;  // FormType "ControlChart": at least 14 slots.
};

struct PointWindow {
  int skip = 0;          // Records passed over before the first plotted one.
  int count = 0;         // Records plotted after them.
  int slots = 0;         // Slots of the x axis.
  int filter_count = 0;  // The filter in force on the chart form; 0 for none.
  // The online window of the newest samples, which the engine keeps as AbsolutePositionXCHT.
  std::optional<int> newest_skip;
};

PointWindow WindowFor(int record_count, const WindowRequest& request);

}  // namespace spc
