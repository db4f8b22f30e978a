#include "trend_station.h"

#include "shared/query.h"
#include "support/sandbox.h"

namespace spc {

void WriteTrendSettings(const Columns& columns) {
  Execute(InsertInto(Sql("Company"), {{"CompanyName", "Works"}, {"GlobalTrendSetting", "N"}}));
  Columns row = {{"StationNo", "STATION1"}};
  row.insert(row.end(), columns.begin(), columns.end());
  Execute(InsertInto(Sql("XBarSettings"), row));
}

void WriteTrendMaster(int trend, const QString& message, const QString& root_cause) {
  Execute(Update(Sql("Trends"), {{"CustomisedMessage", message}, {"RootCauseCode", root_cause}},
                 Sql("Trend = {}", trend)));
}

TrendStation::TrendStation(ParameterKey key) : job(std::move(key)) {
  const JobHeader& header = job.header();
  sample = {.job = {header, job.key().job, job.key().code},
            .chart = ChartCode::kXBarR,
            .LSL = 0,
            .USL = 20,
            .UCLx = 13,
            .LCLx = 7,
            .UCLr = 5,
            .LCLr = 0,
            .CentPercentInspInd = "N",
            .Precision = 2,
            .Instrument = "GAUGE1"};
  CreateTrendAnalysers(analysers);
}

TrendStation& TrendStation::Take(double mean, double range) {
  job.Sample({mean - range / 2, mean, mean + range / 2});
  ++sample.SampleNo;
  ++sample.SampleCount;
  sample.Mean = mean;
  sample.Range = range;
  HandOff();
  return *this;
}

TrendStation& TrendStation::Take(const std::vector<std::pair<double, double>>& samples) {
  for (const auto& [mean, range] : samples) Take(mean, range);
  return *this;
}

void TrendStation::HandOff() {
  CallTrendClass(analysers, 0, sample, [this](const QString& instrument, const QString& status) {
    signals.push_back(instrument + " " + status);
  });
}

QStringList TrendStation::RaisedOnLastSample() const {
  return RowsOf(
      Sql("select Trend, Levels, TrendSampleNos from CorrectiveAction where {} and "
          "SampleNo = {} order by Trend",
          job.key().Condition(), sample.SampleNo));
}

}  // namespace spc
