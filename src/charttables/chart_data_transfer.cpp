/*
 * Turns the parameters of a job into rows of the station's chart index. ReadIndexParameters joins
 * the parameter table to the plan table, which holds the chart options, and its list is what
 * IndexCharts takes. In one transaction IndexCharts empties the station's tables, drops parameters
 * that fail the data check, passes the others to a ChartIndexBuilder and writes the rows it has
 * collected.
 */
#include "charttables/chart_data_transfer.h"

#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/parameter_type.h"
#include "shared/query.h"
#include "charttables/counted_readings.h"
#include "charttables/station_tables.h"

namespace spc {
namespace {

// Samples that count.
int SamplesOf(const ParameterKey& key, const ChartSource& source) {
  // The window text follows the last condition with no "and" between them, so it has to bring its
  // own or be empty.
  return QueryInt(Sql("select count(*) from {} where {} and {}{}", key.Table(JobTable::kSample),
                      key.Condition(), NotHomogenised(),
                      source.Window(Sql("SampleDate"), Sql("SampleTime"))));
}

// Readings with a value.
int ReadingsOf(const ParameterKey& key, const ChartSource& source) {
  return QueryInt(Sql("select count(*) from {} where {} and {}{}", key.Table(JobTable::kReading),
                      key.Condition(), HasNumber("Reading"),
                      source.Window(Sql("ReadingDate"), Sql("ReadingTime"))));
}

// Whether the parameter has anything to chart: samples that count in the window, or readings that
// count under 100 % inspection; on an archived job that holds for a variable, and an attribute
// wants two readings.
bool HasChartData(const IndexRequest& request, const IndexedJobParameter& parameter) {
  const ParameterKey key = request.source.Key(parameter.JobSerialNo, parameter.chart.PartParaCode);
  // Only archived parameters that are not variables are settled here: an attribute with one
  // reading gets no chart, with two it does, and a type other than "V" or "A" never passes. An
  // archived variable falls through to the same count as a live parameter.
  if (request.history_job && parameter.chart.PartParaType != u"V") {
    return parameter.chart.PartParaType == u"A" && ReadingsOf(key, request.source) >= 2;
  }
  return parameter.FullInspection ? CountChartReadings(key, request.source) > 0
                                  : SamplesOf(key, request.source) > 0;
}

}  // namespace

std::vector<IndexedJobParameter> ReadIndexParameters(const ChartJobKey& job, bool history,
                                                     ParameterOrder order) {
  // Serves only to pick the live or history table names; its zero serial and empty code never
  // reach the query, which filters by the job's own keys.
  const ParameterKey tables{0, {}, history};
  // Sequence numbers are ordered as integers, so 2 comes before 10.
  const Sql ordering =
      order == ParameterOrder::kCode ? Sql("J.PartParaCode") : IntegerOf(Sql("J.SequenceNo"));
  return Query(
      Sql("select J.JobSerialNo, J.PartParaCode, J.PartParaType, W.Chart, J.CentPercentInspInd, "
          "J.AbsNominalValue, J.NoOfReadingsForCpk from {} J, {} W where "
          "W.PartParaCode = J.PartParaCode and W.WorkOrderNo = J.WorkOrderNo and "
          "{} and W.PartNo = J.PartNo and "
          "W.ProcessCode = J.ProcessCode and J.WorkOrderNo = {} and {} = {} and "
          "J.PartNo = {} and J.ProcessCode = {} and J.MachineNo = {} and J.JobSerialNo = {} "
          "order by {}",
          tables.Table(JobTable::kParameter), tables.Table(JobTable::kPlan),
          SameStoredDates(Sql("W.WorkOrderDate"), Sql("J.WorkOrderDate")), job.WorkOrderNo,
          StoredDateOf(Sql("J.WorkOrderDate")), job.WorkOrderDate, job.PartNo, job.ProcessCode,
          job.MachineNo, job.JobSerialNo, ordering),
      [](const Row& row) {
        // Fields are read by position, so a change to the select list must be repeated here. The
        // chart options in row[3] come from the plan, the rest from the parameter row. The two
        // numbers stay optional, which keeps a missing value apart from a stored 0.
        return IndexedJobParameter{{row[1].Text(), ParameterTypeOf(row[2]), row[3].Text()},
                                   row[0].Int(),
                                   row[4].IsYes(),
                                   row[5].OptionalNumber(),
                                   row[6].OptionalNumber()};
      });
}

IndexOutcome IndexCharts(const IndexRequest& request,
                         const std::vector<IndexedJobParameter>& parameters) {
  // A failure in a data check or in the final insert also undoes the emptying, so the station
  // keeps its earlier index.
  return InTransaction([&] {
    FlushTemporaryTables(request.station);
    ChartIndexBuilder index(request.station, request.capability_form && !request.history_job,
                            !request.customer_variant);
    for (const IndexedJobParameter& parameter : parameters) {
      // True means that the parameter counts as checked already, and the count query is skipped.
      // An archived job is always counted, even for a customer variant.
      const bool checked = request.customer_variant && !request.history_job;
      // A parameter dropped here never reaches the builder, so it takes no serial number and
      // leaves the Pareto flag as it was.
      if (!checked && !HasChartData(request, parameter)) continue;
      const ParameterKey key =
          request.source.Key(parameter.JobSerialNo, parameter.chart.PartParaCode);
      // The lambda delays the root-cause query until the builder needs it. It may hold the key by
      // reference because Add calls it before returning and does not keep it.
      index.Add(parameter.chart, [&] { return HasRootCauses(key); });
    }
    WriteChartIndex(index.rows());
    return IndexOutcome{index.pareto_flag()};
  });
}

}  // namespace spc
