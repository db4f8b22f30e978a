// What a shown control keeps behind its screen: its job records, the records its chart was drawn
// from, its table of entry rows and the engine state of the last drawing.
#pragma once

#include <QPoint>
#include <QPointF>

#include <cstddef>
#include <vector>

#include "controlchart/ocx_control_chart.h"
#include "model/job_record.h"
#include "engine/chart_engine_state.h"
#include "entry/parameter_table.h"
#include "control/chart_recordset.h"
#include "support/recording_canvas.h"

namespace spc {

class ControlProbe {
 public:
  explicit ControlProbe(const OcxControlChart& chart) : chart_(chart) {}

  const std::vector<JobRecord>& Jobs() const;
  const ChartRecordset& Records() const;
  const ParameterEntryTable& EntryTable() const;
  const ChartEngineState& Engine() const;
  // The instruments' records that the control has taken in and not yet worked through.
  std::size_t RecordsWaiting() const;
  // The pixel of the chart's canvas at a position in the canvas's twips.
  QPoint CanvasPixel(QPointF twips) const;

 private:
  const OcxControlChart& chart_;
};

// The chart on show drawn again, as a resize draws it, on a canvas of the shown size that keeps
// what is drawn.
RecordingCanvas ShownChartDrawnAgain(OcxControlChart& control);

}  // namespace spc
