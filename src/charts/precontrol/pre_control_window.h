// Which readings of a pre-control chart get a slot: the setting readings from the left, then the
// run window, after a gap when the chart holds more readings than it shows.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_frame.h"

namespace spc {

struct PreControlWindow {
  int setting_count = 0;  // The first readings, which make up the machine setting.
  int point_limit = 0;    // The most readings that the run window shows.
  int start = 0;          // The run window shows only readings after this many.
  int gap = 0;            // Readings left out between the setting and the run window.
  int slots = 0;          // The reading at position p (from 1) stands in slot p - 1 - gap.

  // The run window's readings, by position from 1: after `start`, at most `point_limit`.
  bool InRun(int position) const { return position > start && position <= start + point_limit; }
  int SlotOf(int position) const { return position - 1 - (position > setting_count ? gap : 0); }
};

// The measurement form shows NoofChartPoints readings after the setting; the chart form all ("A"),
// the last ("L") or the first ("F") FilterCount, and no run window for another filter.
PreControlWindow PreControlWindowFor(int record_count, int setting_count, ChartForm form,
                                     const ChartWindow& request);

}  // namespace spc
