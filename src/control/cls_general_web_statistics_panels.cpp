/*
 * Draws the two histogram statistics panels on the caller's canvas, both from the engine state and
 * the histogram summary that it holds.
 */
#include "controlchart/cls_general_web.h"
#include "shared/reporting.h"
#include "charts/histogram/combined_statistics_panel.h"
#include "charttables/histogram_statistics_panel.h"

namespace spc {

void clsGeneralWeb::ShowDetailHistWeb(ChartCanvas& canvas) {
  Reporting("", [&] { spc::ShowDetailHistWeb(*state_, canvas, state_->histogram_summary); });
}

void clsGeneralWeb::ShowCombDetail(ChartCanvas& canvas) {
  Reporting("", [&] { spc::ShowCombDetail(*state_, canvas, state_->histogram_summary); });
}

}  // namespace spc
