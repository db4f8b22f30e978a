/*
 * Draws the station's charts onto a canvas from the chart tables. Each public method names its
 * kind of chart, and the drawing code calls back into the engine to fetch the data it needs. The
 * state is written directly during a drawing, without passing through held changes.
 */
#include "controlchart/cls_general_web.h"
#include "shared/reporting.h"
#include "charttables/station_chart_drivers.h"
#include "charttables/station_histogram.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

void DrawFromTables(clsGeneralWeb& engine, StationChartKind kind, int serial,
                    const QString& part_para_code, ChartCanvas& canvas) {
  // The drawing decides which fetch it wants and under which code; this only picks the engine's
  // matching method. The lambda holds its surroundings by reference, so it must not be kept beyond
  // this call.
  const FillStationTables fill = [&](FetchKind fetch, const QString& fetch_code) {
    // A new FetchKind needs its own case: nothing is returned after the switch.
    switch (fetch) {
      case FetchKind::kLive:
        return engine.FetchDataForChartForParameter(serial, fetch_code, part_para_code);
      case FetchKind::kHistory:
        return engine.FetchDataForHistoryChartForParameter(serial, fetch_code, part_para_code);
      case FetchKind::kWeekly:
        return engine.FetchDataForChartForParameterCpCpkPpPpk(serial, fetch_code, part_para_code);
    }
  };
  // The fetches run inside the drawing, so this one Reporting covers them too.
  Reporting("", [&] {
    DrawStationChart(StateInHand(engine), kind, serial, part_para_code, canvas, fill);
  });
}

}  // namespace

void clsGeneralWeb::XCHT(int chart_serial_number, const QString& part_para_code,
                         ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kIndividuals, chart_serial_number, part_para_code,
                 canvas);
}

void clsGeneralWeb::XMRCT(int chart_serial_number, const QString& part_para_code,
                          ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kMovingRange, chart_serial_number, part_para_code,
                 canvas);
}

void clsGeneralWeb::MedianChart(int chart_serial_number, const QString& part_para_code,
                                ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kMedian, chart_serial_number, part_para_code, canvas);
}

void clsGeneralWeb::PreControl(int chart_serial_number, const QString& part_para_code,
                               ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kPreControl, chart_serial_number, part_para_code, canvas);
}

void clsGeneralWeb::XbarR(int chart_serial_number, const QString& part_para_code,
                          ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kXBarR, chart_serial_number, part_para_code, canvas);
}

void clsGeneralWeb::XbarS(int chart_serial_number, const QString& part_para_code,
                          ChartCanvas& canvas) {
  DrawFromTables(*this, StationChartKind::kXBarS, chart_serial_number, part_para_code, canvas);
}

// The histogram has its own path because its fetch also says whether the tables are to be written,
// and it needs the fetched data handed back.
void clsGeneralWeb::Hist(int chart_serial_number, const QString& part_para_code,
                         ChartCanvas& canvas) {
  const FetchHistogram fetch = [&](FetchKind kind, bool write_tables) {
    // Only kHistory counts as history here; kWeekly would be fetched like kLive.
    const bool history = kind == FetchKind::kHistory;
    // Without tables to write, the statistics alone are fetched, for live and history alike. So
    // kHistory with write_tables false calls FetchStatisticsForParameter with history true, and
    // with write_tables true it calls the history fetch.
    if (!write_tables) {
      FetchStatisticsForParameter(chart_serial_number, "HIST", part_para_code, history);
    } else if (history) {
      FetchDataForHistoryChartForParameter(chart_serial_number, "HIST", part_para_code);
    } else {
      FetchDataForChartForParameter(chart_serial_number, "HIST", part_para_code);
    }
    // Must follow the fetch above: it hands over what the engine holds of the latest one.
    return LastChartFetch();
  };
  Reporting("", [&] {
    DrawStationHistogram(*state_, chart_serial_number, part_para_code, canvas, fetch);
  });
}

}  // namespace spc
