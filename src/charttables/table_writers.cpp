#include "charttables/table_writers.h"

#include <array>

#include "charttables/capability_trend_transfer.h"
#include "charttables/median_transfer.h"
#include "charttables/moving_range_transfer.h"
#include "charttables/pre_control_transfer.h"
#include "charttables/x_chart_transfer.h"
#include "charttables/xbar_s_transfer.h"

namespace spc {
namespace {

struct WriterRow {
  QStringView chart_code;
  TableWriter writer;
};

// One row per chart code whose tables are written.
constexpr std::array kWriters = {
    WriterRow{u"XMRCT", [](ChartFetch& fetch) { TransferXMRChartData(fetch); }},
    WriterRow{u"Median", TransferMedianChartData},
    WriterRow{u"XBarS", TransferXbarSChartData},
    WriterRow{u"CP", TransferCpCpkPpPpkChartData},
    WriterRow{u"CPK", TransferCpCpkPpPpkChartData},
    WriterRow{u"PP", TransferCpCpkPpPpkChartData},
    WriterRow{u"PPK", TransferCpCpkPpPpkChartData},
    WriterRow{u"PRECT", [](ChartFetch& fetch) { TransferPreControlChartData(fetch); }},
    WriterRow{u"XCHT", [](ChartFetch& fetch) { TransferXChartData(fetch); }},
};

}  // namespace

TableWriter TableWriterOf(QStringView chart_code) {
  for (const WriterRow& row : kWriters) {
    if (row.chart_code == chart_code) return row.writer;
  }
  return nullptr;
}

}  // namespace spc
