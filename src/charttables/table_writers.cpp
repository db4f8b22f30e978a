#include "charttables/table_writers.h"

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
  TableWriter writer;
};

// One row per chart code whose tables are written.
constexpr WriterRow kWriters[] = {
    {u"XBarR", TransferXBarRData},
    {u"XBarS", TransferXbarSChartData},
    {u"HIST", TransferHistData},
    {u"PRECT", [](ChartFetch& fetch) { TransferPreControlChartData(fetch); }},
    {u"XCHT", [](ChartFetch& fetch) { TransferXChartData(fetch); }},
    {u"XMRCT", [](ChartFetch& fetch) { TransferXMRChartData(fetch); }},
    {u"PARET", FillParetoDetail},
    {u"Median", TransferMedianChartData},
    {u"PCHT", FillPChartDetail},
    {u"NPCHT", FillNPChartDetail},
    {u"UCHT", FillUChartDetail},
    {u"CCHT", FillCChartDetail},
    {u"CP", TransferCpCpkPpPpkChartData},
    {u"CPK", TransferCpCpkPpPpkChartData},
    {u"PP", TransferCpCpkPpPpkChartData},
    {u"PPK", TransferCpCpkPpPpkChartData},
};

}  // namespace

TableWriter TableWriterOf(QStringView chart_code) {
  for (const WriterRow& row : kWriters) {
    if (row.chart_code == chart_code) return row.writer;
  }
  return nullptr;
}

}  // namespace spc
