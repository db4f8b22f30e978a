/*
 * Maps a chart code to the function that writes its tables, through a constant table searched from
 * the top. The result is a plain function pointer to call with the fetch; test it for null first,
 * since a code without a row yields nullptr. CP, CPK, PP and PPK share one writer.
 */
#include "charttables/table_writers.h"

#include <array>

#include "charttables/attribute_transfer.h"
#include "charttables/capability_trend_transfer.h"
#include "charttables/histogram_transfer.h"
#include "charttables/median_transfer.h"
#include "charttables/moving_range_transfer.h"
#include "charttables/pareto_transfer.h"
#include "charttables/pre_control_transfer.h"
#include "charttables/x_chart_transfer.h"
#include "charttables/xbar_r_transfer.h"
#include "charttables/xbar_s_transfer.h"

namespace spc {
namespace {

struct WriterRow {
  QStringView chart_code;
  // Takes a mutable fetch. TransferXChartData takes a const one, so its row wraps it in a lambda
  // without captures, which converts to this pointer type.
  TableWriter writer;
};

// One row per chart code whose tables are written.
constexpr std::array kWriters = {
    WriterRow{u"XBarR", TransferXBarRData},
    WriterRow{u"XBarS", TransferXbarSChartData},
    WriterRow{u"Median", TransferMedianChartData},
    WriterRow{u"HIST", TransferHistData},
    WriterRow{u"PRECT", [](ChartFetch& fetch) { TransferPreControlChartData(fetch); }},
    WriterRow{u"XCHT", [](ChartFetch& fetch) { TransferXChartData(fetch); }},
    WriterRow{u"XMRCT", [](ChartFetch& fetch) { TransferXMRChartData(fetch); }},
    WriterRow{u"PARET", FillParetoDetail},
    WriterRow{u"PCHT", FillPChartDetail},
    WriterRow{u"NPCHT", FillNPChartDetail},
    WriterRow{u"UCHT", FillUChartDetail},
    WriterRow{u"CCHT", FillCChartDetail},
    WriterRow{u"CP", TransferCpCpkPpPpkChartData},
    WriterRow{u"CPK", TransferCpCpkPpPpkChartData},
    WriterRow{u"PP", TransferCpCpkPpPpkChartData},
    WriterRow{u"PPK", TransferCpCpkPpPpkChartData},
};

}  // namespace

TableWriter TableWriterOf(QStringView chart_code) {
  for (const WriterRow& row : kWriters) {
    // The match is exact and case-sensitive: XCHT finds its writer, xcht finds none.
    if (row.chart_code == chart_code) return row.writer;
  }
  return nullptr;
}

}  // namespace spc
