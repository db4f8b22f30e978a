// The points of a control chart's window: segments cut at the limit lines, coloured markers,
// remark ticks and hover records. The upper and the lower chart of a pair differ only in the
// description they pass.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "controlchart/cls_chart.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_frame.h"
#include "charts/common/chart_records.h"
#include "charts/common/chart_writer.h"
#include "charts/common/hover_label.h"
#include "charts/common/point_remarks.h"
#include "charts/common/point_window.h"
#include "charts/common/revision_staircase.h"

namespace spc {

// Which value of a record a chart plots, and which limits of its revision apply.
struct PlottedValue {
  std::optional<double> ChartRecord::*value;
  std::optional<double> RevisionLimits::*revision_ucl;
  std::optional<double> RevisionLimits::*revision_lcl;
  std::optional<double> RevisionLimits::*revision_centre;
  // Decimals to which a value is rounded before it is tested; none to test it as stored.
  std::optional<int> rounding;
};

// The value a chart plots for a record, rounded as the chart tests it.
std::optional<double> PlottedOf(const ChartRecord& record, const PlottedValue& plotted);

// The values of all the records that have one.
std::vector<double> PlottedValues(const ChartRecords& records, const PlottedValue& plotted);

// How a chart finds a point's remarks: by its sample, with the sample's corrective action; by
// its reading; or, on the chart form, by the date and time of its reading.
enum class RemarkKeying { kNone, kSample, kReading, kReadingTime };

struct PointWalk {
  PlottedValue plotted;
  LabelLayout label_layout = LabelLayout::kDated;
  // The hover records of the chart's slot, one per record; none when the slot is not drawable.
  HoverSlot* hover = nullptr;
  RemarkKeying remark_keying = RemarkKeying::kNone;
  const PointRemarks* remarks = nullptr;
  // Each record is a reading, whose sample is its SampleNo1: raised runs and corrective actions
  // colour it by that sample.
  bool readings_of_samples = false;
  double tick_half_length = 0;
  // Set while several revisions are shown.
  RevisionStaircase* staircase = nullptr;
  // The text after a point's value in its hover record, for angles; the window's first point has
  // its own arrow.
  std::function<QString(double, AngleArrow)> angle_text;
  bool printing = false;  // Points and segments get a heavier pen, by the zoom.
  double zoom = 0;
  bool chart_form = false;  // Clamped points show their true values; segments are wider.
  int precision = 0;
};

struct WalkResult {
  int last_window_index = 0;  // 1-based within the window; 0 when no point was plotted.
};

// The texts that the walk writes keep the drawing's font; the combined page's smaller print ends
// with the walk.
WalkResult WalkPoints(ChartWriter& writer, const ChartFrame& frame, clsChart& scale,
                      AuxiliaryEngine& lists, const ChartRecords& records,
                      const PointWindow& window, const PointWalk& walk);

}  // namespace spc
