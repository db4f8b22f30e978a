#include "charttables/table_writers.h"

#include "charttables/attribute_transfer.h"
#include "charttables/histogram_transfer.h"
#include "charttables/pareto_transfer.h"
#include "charttables/xbar_r_transfer.h"

namespace spc {
namespace {

struct WriterRow {
  QStringView chart_code;
  TableWriter writer;
};

// One row per chart code whose tables are written.
constexpr WriterRow kWriters[] = {
    {u"XBarR", TransferXBarRData}, {u"HIST", TransferHistData},   {u"PARET", FillParetoDetail},
    {u"PCHT", FillPChartDetail},   {u"NPCHT", FillNPChartDetail}, {u"UCHT", FillUChartDetail},
    {u"CCHT", FillCChartDetail},
};

}  // namespace

TableWriter TableWriterOf(QStringView chart_code) {
  for (const WriterRow& row : kWriters) {
    if (row.chart_code == chart_code) return row.writer;
  }
  return nullptr;
}

}  // namespace spc
