/*
 * Gathers the paging and filter settings from the engine's state into a request, has WindowFor
 * choose the records to draw, and writes the newest position back for the next request to read.
 */
#include "charts/common/chart_window.h"

namespace spc {

WindowRequest WindowRequestOf(const ChartEngineState& engine, ChartForm form) {
  const ChartWindow& w = engine.window;
  return {.online = form == ChartForm::kOnline,
          .chart_form = form == ChartForm::kChartForm,
          .NoofChartPoints = w.NoofChartPoints,
          .RemainingReadings = w.RemainingReadings,
          .Navigate = w.Navigate,
          .NavigateNext = w.NavigateNext,
          .AbsolutePosition = w.AbsolutePosition,
          .AbsolutePositionXCHT = w.AbsolutePositionXCHT,
          .pages_readings = engine.layout.CurrentChart == u"XMR",
          .DisplayFilter = w.DisplayFilter,
          .FilterCount = w.FilterCount,
          .control_chart = engine.job.FormType == u"ControlChart"};
}

PointWindow ChooseWindow(ChartEngineState& engine, ChartForm form, int record_count) {
  return ChooseWindow(engine, WindowRequestOf(engine, form), record_count);
}

PointWindow ChooseWindow(ChartEngineState& engine, const WindowRequest& request, int record_count) {
  const PointWindow window = WindowFor(record_count, request);
  // Stored only when WindowFor reports one; otherwise the earlier position stays, and later
  // requests carry it on as AbsolutePositionXCHT.
  if (window.newest_skip) engine.window.AbsolutePositionXCHT = *window.newest_skip;
  return window;
}

HoverSlot* ResetHoverSlot(HoverTable& table, int slot, int record_count) {
  // Callers must check for null: a slot out of range leaves the table untouched, so there is
  // nowhere to record points.
  if (slot < 0 || slot >= HoverTable::kSlots) return nullptr;
  return &table.Reset(slot, record_count + 1);
}

}  // namespace spc
