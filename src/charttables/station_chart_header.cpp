/*
 * Looks up a chart's header row in whichever station table it is given and carries its contents
 * into the engine state. One function checks for the header of a given parameter, another reads
 * the row, optionally with its unit code, and a third copies its texts. The job parameter behind
 * the chart is found with keys partly from that row and partly from the engine's current job.
 */
#include "charttables/station_chart_header.h"

#include <QDate>

#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {
namespace {

// A column that not every header table has.
QString TextIfPresent(const Row& row, std::string_view name) {
  // Compares names without regard to case and returns an empty text when the column is missing, so
  // one reader serves header tables of different layouts.
  for (int column = 0; column < row.ColumnCount(); ++column) {
    if (QString::fromUtf8(row.ColumnName(column))
            .compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0) {
      return row[column].Text().trimmed();
    }
  }
  return {};
}

// The name of the part, empty when there is none.
QString PartNameOf(const QString& part_no) {
  return QueryText(Sql("select PartName from Part where PartNo = {}", part_no)).trimmed();
}

}  // namespace

bool HasStationHeader(const StationChart& header, const QString& part_para_code) {
  return FirstRow(Sql("select 1 from {} where ChartSerialNumber = {} and StationNo = {} and "
                      "PartParaCode = {}",
                      header.table, header.serial, header.station, part_para_code))
      .has_value();
}

std::optional<Record> FirstStationHeader(const StationChart& header, bool with_unit) {
  if (!with_unit) {
    return FirstRow(Sql("select * from {} where ChartSerialNumber = {} and StationNo = {}",
                        header.table, header.serial, header.station));
  }
  // The unit is matched by its description, and the join is an inner one: a header whose
  // UOMDescription matches no unit yields no row, which the caller treats like a missing header.
  return FirstRow(
      Sql("select h.*, u.UomCode from {} h, UnitOfMeasurement u where "
          "h.UOMDescription = u.UomDescription and h.ChartSerialNumber = {} and "
          "h.StationNo = {}",
          header.table, header.serial, header.station));
}

void TakeHeaderTexts(ChartEngineState& state, const Row& header) {
  ChartJob& job = state.job;
  // The header's numbers replace those of the engine's job, trimmed of padding so that later
  // comparisons and texts use the bare values.
  job.PartNo = job.PartNoHeader = header["PartNo"].Text().trimmed();
  job.WorkOrderNo = job.WorkOrderNoHeader = header["WorkOrderNo"].Text().trimmed();
  job.MachineNo = header["MachineNo"].Text().trimmed();
  StationChartHeader& texts = state.station_header;
  texts.UserCode = TextIfPresent(header, "UserCode");
  texts.ProcessDescription = header["processdescription"].Text().trimmed();
  texts.PartParaDescription = header["PartParaDescription"].Text().trimmed();
  texts.UOMDescription = header["UOMDescription"].Text().trimmed();
  // Becomes empty when the row was read without the unit and its table has no such column, so no
  // unit code of an earlier chart remains.
  state.layout.UOM = TextIfPresent(header, "UomCode");
  // Uses the part number just taken from the header, so it has to follow that assignment.
  texts.PartName = PartNameOf(job.PartNo);
}

std::optional<ChartParameter> ReadChartParameter(const ChartEngineState& state, const Row& header) {
  // Either history mode is enough to read the archived parameters.
  const bool history = state.modes.HistoryChart || state.modes.HistoryGlobalJobs;
  // Part, work order, process and parameter come from the header row, but the work order date and
  // job serial number come from the engine's job, which must therefore still be the job the chart
  // belongs to. The date has to be ISO text; anything else becomes an invalid QDate.
  const std::optional<Record> row = FirstRow(
      Sql("select PrecisionInd, OneSidedInd, AbsNominalValue from {} where PartNo = {} and "
          "WorkOrderNo = {} and ProcessCode = {} and PartParaCode = {} and {} = {} and "
          "JobSerialNo = {}",
          history ? SqlName("HistoryJobParameter") : SqlName("JobParameter"),
          header["PartNo"].Text().trimmed(), header["WorkOrderNo"].Text().trimmed(),
          header["ProcessCode"].Text().trimmed(), header["PartParaCode"].Text().trimmed(),
          StoredDateOf(Sql("WorkOrderDate")),
          QDate::fromString(state.job.WorkOrderDate, Qt::ISODate), state.job.JobSerialNo));
  if (!row) return std::nullopt;
  // One more than the stored indicator, as in the chart fetch: 2 is used as 3. A NULL precision is
  // refused, while a NULL nominal value stays absent.
  return ChartParameter{.precision = (*row)[0].Required().Int() + 1,
                        .one_side = (*row)[1].Text().trimmed(),
                        .abs_nominal = (*row)[2].OptionalNumber()};
}

}  // namespace spc
