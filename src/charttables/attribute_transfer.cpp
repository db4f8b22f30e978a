/*
 * Fills an attribute chart's header and detail tables from the job's readings. The four public
 * functions differ only in the table description they pass to TransferAttributeChart, which writes
 * the header and then has the database copy the readings in one statement, without going through
 * `fetch.readings`.
 */
#include "charttables/attribute_transfer.h"

#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

struct AttributeTables {
  HeaderTable header;
  SqlName detail;
  // Decides both where the size is stored and which readings are copied: when true, a reading
  // without a numeric SubGroupSize is left out.
  bool subgroup_per_reading;  // Else the parameter's subgroup size is in the header.
};

constexpr AttributeTables kP{{.name = "PHeader", .has_unit = false}, "PDetail", true};
constexpr AttributeTables kU{{.name = "UHeader", .has_unit = false}, "UDetail", true};
constexpr AttributeTables kC{{.name = "CHeader", .has_unit = false}, "CDetail", false};
constexpr AttributeTables kNp{{.name = "NPHeader", .has_unit = false}, "NPDetail", false};

// A row without a count is no point, nor is one without the subgroup size that its count is a
// share of.
void CopyReadings(const AttributeTables& tables, const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  const bool per_reading = tables.subgroup_per_reading;
  // The same fragment goes into the insert list and the select list, so the columns stay aligned
  // whether it is there or empty.
  const Sql subgroup = per_reading ? Sql("SubGroupSize, ") : Sql();
  const Sql sized = per_reading ? Sql(" and {}", HasNumber("SubGroupSize")) : Sql();
  Execute(
      Sql("insert into {} (ReadingNo, ChartSerialNumber, {}Reading, SampleDateTime, StationNo)"
          " select ReadingSerialNo, {}, {}Reading, {}, {} from {} where {} and {}{}{}"
          " order by SampleNo, ReadingSerialNo",
          tables.detail, subgroup, fetch.serial, subgroup,
          StoredDateTimeOf(Sql("ReadingDate"), Sql("ReadingTime")), fetch.station,
          source.Table(JobTable::kReading), fetch.Key().Condition(), HasNumber("Reading"), sized,
          source.Window(Sql("ReadingDate"), Sql("ReadingTime"))));
}

// Reporting encloses the transaction, so an error leaves the transaction before it is reported,
// and header and details stand or fall together.
void TransferAttributeChart(const AttributeTables& tables, const ChartFetch& fetch) {
  Reporting("", [&] {
    InTransaction([&] {
      Columns header;
      if (!tables.subgroup_per_reading) {
        // C and NP limits rest on one size per chart, which PopulateAttributeChart reads back from
        // this column.
        header.push_back({"SubgroupSize", fetch.parameter.SubGroupSize});
      }
      WriteChartHeader(tables.header, fetch, header);
      CopyReadings(tables, fetch);
    });
  });
}

}  // namespace

void FillPChartDetail(ChartFetch& fetch) { TransferAttributeChart(kP, fetch); }
void FillUChartDetail(ChartFetch& fetch) { TransferAttributeChart(kU, fetch); }
void FillCChartDetail(ChartFetch& fetch) { TransferAttributeChart(kC, fetch); }
void FillNPChartDetail(ChartFetch& fetch) { TransferAttributeChart(kNp, fetch); }

}  // namespace spc
