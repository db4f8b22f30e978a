/*
 * Reaches a control's internals through OcxControlChart::Private::Of, so that tests can compare
 * what it holds with what it shows. The getters returning references make no copy: a test that
 * compares before and after must take its own, and must not keep the reference longer than the
 * control.
 */
#include "support/control_probe.h"

#include "control/control_private.h"

namespace spc {

const std::vector<JobRecord>& ControlProbe::Jobs() const {
  return OcxControlChart::Private::Of(chart_).preparation.Jobs;
}

const ChartRecordset& ControlProbe::Records() const {
  return OcxControlChart::Private::Of(chart_).preparation.Records();
}

const ParameterEntryTable& ControlProbe::EntryTable() const {
  return OcxControlChart::Private::Of(chart_).parameter_table;
}

const ChartEngineState& ControlProbe::Engine() const {
  return OcxControlChart::Private::Of(chart_).engine.State();
}

// At 15 twips per pixel, 100 twips are 6.67 pixels, which toPoint rounds to 7.
QPoint ControlProbe::CanvasPixel(QPointF twips) const {
  const ChartCanvas& canvas = OcxControlChart::Private::Of(chart_).screen.chart->Canvas();
  return QPointF(twips.x() / canvas.TwipsPerPixelX(), twips.y() / canvas.TwipsPerPixelY())
      .toPoint();
}

std::size_t ControlProbe::RecordsWaiting() const {
  return OcxControlChart::Private::Of(chart_).road.CaptureQueue().size();
}

// Draws through the control's own preparation, so the chart and records are those it holds at the
// time of the call.
RecordingCanvas ShownChartDrawnAgain(OcxControlChart& control) {
  OcxControlChart::Private& shown = OcxControlChart::Private::Of(control);
  const ChartCanvas& screen = shown.screen.chart->Canvas();
  RecordingCanvas canvas(screen.Width(), screen.Height(), screen.TwipsPerPixelX());
  shown.preparation.Draw(shown.preparation.Context().CurrentChart, kChartCanvas, canvas);
  return canvas;
}

}  // namespace spc
