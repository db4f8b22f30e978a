// The texts that the chart form prints around a chart drawn from the station's chart tables.
#include "controlchart/cls_general_web.h"
#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/engine_lookups.h"
#include "charttables/page_header.h"
#include "details/point_detail_panel.h"

namespace spc {

// The texts come from three places: the engine state, the global settings and the caller's
// trend_summary, which is filled by reference.
void clsGeneralWeb::ShowHeaderWeb(ChartCanvas& canvas, QString& trend_summary) {
  Reporting("", [&] {
    const PageHeaderContext context{.company = spc::CompanyName(),
                                    .source = Globals().ChartDataSource,
                                    .window = CurrentReportWindow(),
                                    .now = Now(),
                                    .raised_trends = [&] {
                                      // This runs when the header asks for the trends, not when
                                      // the context is built. The summary is written first and the
                                      // count is read after it.
                                      ShowTrendSummary(trend_summary);
                                      return RaisedTrendCount();
                                    }};
    ShowPageHeader(*state_, canvas, context);
  });
}

void clsGeneralWeb::ShowDetailWeb(ChartCanvas& canvas) {
  Reporting("", [&] { ShowDetailPanel(*state_, canvas); });
}

}  // namespace spc
