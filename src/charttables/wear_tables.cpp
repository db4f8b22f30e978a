/*
 * Rebuilds a station's wear charts from an instrument's calibration history. FillChartIndex clears
 * the station's old rows, lists the calibration steps, and for each one reads the history, fits a
 * line and stores the index row, the header and the points. Reading with fitting, and writing, run
 * under separate error reports, so a failure in either costs that step its chart but not the steps
 * after it. The trend returned is overwritten by each step that succeeds.
 */
#include "charttables/wear_tables.h"

#include <optional>
#include <vector>

#include "platform/error.h"
#include "statistics/wear_regression.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/sql.h"

namespace spc {
namespace {

// The calibrations of one step with the figures that apply to all of them. The frequency belongs
// to the instrument and the limits to the step's master row; without any history row they stay 0.
struct StepHistory {
  std::vector<Calibration> calibrations;
  int frequency = 0;
  double lower_limit = 0;
  double upper_limit = 0;
};

// Joins each calibration to its master row and instrument, so a calibration that lacks either is
// left out. The rows come in date order, and the points keep that order.
StepHistory ReadHistory(const QString& instrument, const QString& step) {
  StepHistory history;
  ForEachRow(Sql("select D.CalibrationDate, I.CalibrationFrequency, D.WearValue, M.LSL, M.USL "
                 "from InstrumentCalHistoryDetail D "
                 "inner join InstCalibrationMaster M on M.InstrumentNo = D.InstrumentNo "
                 "and M.CalStepCode = D.CalStepCode "
                 "inner join Instrument I on I.InstrumentNo = D.InstrumentNo "
                 "where D.InstrumentNo = {} and D.CalStepCode = {} order by D.CalibrationDate",
                 instrument, step),
             [&](const Row& row) {
               const QDate date = row[0].Required().Date();
               // An invalid date abandons the whole step instead of skipping one point: the error
               // leaves this function before any line is fitted.
               if (!date.isValid()) throw Error(ErrorNumber::kTypeMismatch);
               // The joins repeat the frequency and limits on every row, so each pass overwrites
               // them and the last row's values remain.
               history.frequency = row[1].Required().Int();
               history.calibrations.push_back({date, row[2].Required().Number()});
               history.lower_limit = row[3].Required().Number();
               history.upper_limit = row[4].Required().Number();
             });
  return history;
}

// Writes the header and then one detail row per point, tied together by serial and station. It
// opens no transaction itself; FillChartIndex wraps the call in one, so that a failure at a later
// point does not leave a header with half its points.
void WriteLine(int serial, const QString& station, const StepHistory& history,
               const WearLine& line) {
  Execute(InsertInto(Sql("WearHeader"), {{"ChartSerialNumber", serial},
                                         {"LSLValue", history.lower_limit},
                                         {"USLValue", history.upper_limit},
                                         {"XBar", line.x_bar},
                                         {"YBar", line.y_bar},
                                         {"CalibrationFrequency", history.frequency},
                                         {"ValueOfA", line.intercept},
                                         {"ValueOfB", line.slope},
                                         {"SumOfXiYi", line.sxy},
                                         {"SumOfXiSqr", line.sxx},
                                         {"PredFailureMinDate", line.lower_limit_date},
                                         {"PredFailureMaxDate", line.upper_limit_date},
                                         {"StationNo", station}}));
  for (const WearPoint& point : line.points) {
    Execute(InsertInto(Sql("WearDetail"), {{"ChartSerialNumber", serial},
                                           {"WearValueY", point.wear},
                                           {"CalDateX", point.date},
                                           {"TotalDays", point.total_days},
                                           {"YEstimate", point.estimate},
                                           {"Xi_XBar", point.x_offset},
                                           {"Yi_YBar", point.y_offset},
                                           {"Sqr_Xi_XBar", point.x_offset_squared},
                                           {"MultXi_XBar_Yi_YBar", point.product},
                                           {"StationNo", station}}));
  }
}

// The instrument's location and the step's description and limits, where the masters hold them.
void ReadStepHeader(const QString& instrument, const QString& step, WearTrend& trend) {
  const std::optional<Record> row =
      FirstRow(Sql("select I.LocationCode, L.LocationDescription, P.ParaDesc, M.LSL, M.USL "
                   "from Instrument I inner join Location L on L.LocationCode = I.LocationCode "
                   "inner join InstCalibrationMaster M on M.InstrumentNo = I.InstrumentNo "
                   "inner join Parameter P on P.ParaCode = M.CalStepCode "
                   "where I.InstrumentNo = {} and M.CalStepCode = {}",
                   instrument, step));
  // Without a matching row the trend keeps what the caller has put in, including the limits taken
  // from the history. With one, the limits below replace those.
  if (!row) return;
  trend.InstrumentLocationCode = (*row)[0].Text();
  trend.InstrumentLocationDesc = (*row)[1].Text();
  trend.CalStepDesc = (*row)[2].Text();
  trend.CalStepLSL = (*row)[3].Number();
  trend.CalStepUSL = (*row)[4].Number();
}

// Keeps only the date, the measured wear and the estimate of each point; the offsets and products
// of the fit go to WearDetail alone.
std::vector<WearRow> PlainRows(const WearLine& line) {
  std::vector<WearRow> rows;
  for (const WearPoint& point : line.points)
    rows.push_back({point.date, point.wear, point.estimate});
  return rows;
}

struct Step {
  QString code;
  QString description;
};

}  // namespace

WearTrend FillChartIndex(const QString& station, const QString& instrument) {
  WearTrend trend;
  // The deletes go by station, not by instrument: charts of another instrument at this station
  // disappear too, while other stations keep theirs. One transaction covers the three tables, so
  // index, headers and details go together.
  InTransaction([&] {
    for (const SqlName table :
         {SqlName("CHARTINDEX"), SqlName("WearHeader"), SqlName("WearDetail")}) {
      Execute(Sql("delete from {} where StationNo = {}", table, station));
    }
  });
  // The inner join drops a step that has no Parameter row, and distinct lists a step once however
  // many calibrations it has. No order is set, so the serials follow the order in which the rows
  // arrive.
  const std::vector<Step> steps =
      Query(Sql("select distinct D.CalStepCode, P.ParaDesc from InstrumentCalHistoryDetail D "
                "inner join Parameter P on D.CalStepCode = P.ParaCode where D.InstrumentNo = {}",
                instrument),
            [](const Row& row) {
              return Step{row[0].Text(), row[1].Text()};
            });
  int serial = 0;
  for (const Step& step : steps) {
    // Counts before anything can fail, so a failed step still uses up its number: if the second of
    // three steps cannot be fitted, the charts are 1 and 3 and the index lists 1, 2 and 3.
    ++serial;
    std::optional<StepHistory> history;
    std::optional<WearLine> line;
    // A step with an empty code has no history to look up and gets only its index row.
    if (!step.code.isEmpty()) {
      Reporting("", [&] {
        history = ReadHistory(instrument, step.code);
        // Assigned last, so a line implies a history. If the fit throws, the history may be filled
        // but the line stays empty, which is why the check further down tests the line.
        line = FitWearLine(history->calibrations, history->frequency, history->lower_limit,
                           history->upper_limit);
      });
    }
    // Inserted outside the transaction of the chart rows, so undoing those does not remove the
    // step from the index.
    Execute(InsertInto(Sql("CHARTINDEX"), {{"ChartType", "Wear"},
                                           {"ChartSerialNumber", serial},
                                           {"PartParaDescription", step.description},
                                           {"StationNo", station}}));
    // A step whose rows cannot be written stays listed without them, and the next step goes on.
    const auto write = [&] { InTransaction([&] { WriteLine(serial, station, *history, *line); }); };
    // The order of the two tests matters: write dereferences both optionals and must not run
    // without a line.
    if (!line || !Reporting("", write)) continue;
    // Set before ReadStepHeader, which may replace the limits with those of the master row.
    trend.CalStepLSL = history->lower_limit;
    trend.CalStepUSL = history->upper_limit;
    ReadStepHeader(instrument, step.code, trend);
    trend.CalibrationFrequency = history->frequency;
    trend.CalStepCode = step.code;
    // Replaces the rows of an earlier step instead of adding to them, so the trend holds the
    // points of a single step.
    trend.rows = PlainRows(*line);
  }
  return trend;
}

}  // namespace spc
