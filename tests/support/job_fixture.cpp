/*
 * Writes a job with its parameter and plan row into the test database, then appends readings and
 * samples through chained calls. The constructor lays down the rows that the later updates
 * address, and the calls after it share a sample number and a time that advance with each finished
 * sample. Inserts build their columns by joining small lists, so one set of header and key values
 * ends up in every related table. Settings that affect how readings are split have to be made
 * before the readings are added.
 */
#include "support/job_fixture.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "shared/query.h"

namespace spc {
namespace {

// Takes the left list by value, so a chain of sums extends one copy and leaves the callers' lists
// alone.
Columns operator+(Columns left, const Columns& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

// Builds an equality for each column, joined with "and". In SQL nothing equals NULL, so a key
// holding a NULL value would find no row.
Sql Matching(const Columns& columns) {
  std::vector<Sql> conditions;
  for (const Column& column : columns) {
    conditions.push_back(Sql("{} = {}", column.name, column.value));
  }
  return Join(conditions, " and ");
}

// Looks for the key alone: when a row with it exists, that row stays as it is and the values in
// `others` are ignored. This lets several fixtures in one database share masters and a job.
void InsertOnce(const Sql& table, const Columns& key, const Columns& others) {
  if (FirstRow(Sql("select 1 from {} where {}", table, Matching(key)))) return;
  Execute(InsertInto(table, key + others));
}

// The masters have fixed keys, so just the first fixture in a database inserts them; the
// parameter's master is keyed by `code` and is added for each new code. The location goes in ahead
// of the machine that names it.
void InsertMasters(const QString& code) {
  InsertOnce(Sql("Part"), {{"PartNo", "PART1"}}, {{"PartName", "Shaft"}});
  InsertOnce(Sql("Process"), {{"ProcessCode", "TURN"}}, {{"ProcessDescription", "Turning"}});
  InsertOnce(Sql("Location"), {{"LocationCode", "CELL1"}}, {{"LocationDescription", "Cell one"}});
  InsertOnce(Sql("Machine"), {{"MachineNo", "M1"}},
             {{"Description", "Lathe"}, {"LocationCode", "CELL1"}});
  InsertOnce(Sql("UnitOfMeasurement"), {{"UomCode", "MM"}}, {{"UOMDescription", "Millimetre"}});
  InsertOnce(Sql("Instrument"), {{"InstrumentNo", "GAUGE1"}}, {{"Description", "Micrometer"}});
  InsertOnce(Sql("PartParameter"), {{"PartParaCode", code}},
             {{"PartParaDescription", "Diameter " + code}});
}

// The parameter row and the plan row both carry these columns, and taking them from one place
// makes the two start out equal.
Columns SharedWithPlan() {
  return {{"PartParaType", "V"}, {"PrecisionInd", 2}, {"OneSidedInd", "B"}};
}

Columns DefaultParameter() {
  Columns columns = {{"StationNo", "STATION1"},
                     {"UomCode", "MM"},
                     {"InstrumentNo", "GAUGE1"},
                     {"SequenceNo", 1},
                     {"SampleSize", 3},
                     {"SubGroupSize", 3},
                     {"LSLValue", 6},
                     {"USLValue", 16},
                     {"NominalValue", 11},
                     {"CentPercentInspInd", "N"},
                     {"CheckSpecLmtInd", "N"},
                     {"CLCalculateSpecifyInd", "C"},
                     {"RepetativeReCalc", "N"},
                     {"RecalcLimitAfterSamples", 25},
                     {"Formulae", "N"}};
  // The control limits and indices start as 0 rather than NULL; a test that needs real ones sets
  // them through Parameter.
  static constexpr SqlName kZeros[] = {"AbsNominalValue",
                                       "UCLXBar",
                                       "LCLXBar",
                                       "UCLr",
                                       "LCLr",
                                       "UCLs",
                                       "LCLs",
                                       "Cp",
                                       "Cpk",
                                       "Pp",
                                       "Ppk",
                                       "CpkPpkLastSamples",
                                       "MonthCpk",
                                       "MonthCtrlLimits"};
  for (const SqlName name : kZeros) columns.push_back({name, 0});
  return columns + SharedWithPlan();
}

// Works out what a finished sample's row stores. Readings 10.0, 10.2 and 10.4 give the mean 10.2,
// the range 0.4 and squares adding up to 0.08, so the deviation is sqrt(0.08 / 2) = 0.2. There
// must be at least one reading, because minmax has no result for an empty range.
Columns StatisticsOf(const std::vector<double>& readings) {
  const auto count = static_cast<double>(readings.size());
  const double mean = std::accumulate(readings.begin(), readings.end(), 0.0) / count;
  double squares = 0;
  for (const double reading : readings) squares += (reading - mean) * (reading - mean);
  const auto [low, high] = std::ranges::minmax(readings);
  // Rounds to nine decimals, since a binary difference such as 10.1 - 9.9 comes out slightly off
  // 0.2 and would be stored that way.
  const auto tidy = [](double value) { return std::round(value * 1e9) / 1e9; };
  // A single reading has no spread, and the divisor count - 1 would be 0, so its deviation is
  // stored as 0.
  return {{"XBar", tidy(mean)},
          {"SampleRange", tidy(high - low)},
          {"StdDeviation", tidy(count > 1 ? std::sqrt(squares / (count - 1)) : 0)}};
}

}  // namespace

// Works without a fixture and leaves any fixture's sample counter alone, so the caller chooses
// sample and serial numbers that do not clash. The reading is an SqlValue, which lets a test store
// something other than a double.
void InsertForeignReading(int sample_no, int serial_no, const SqlValue& reading) {
  Execute(InsertInto(Sql("JobReading"), {{"JobSerialNo", 1},
                                         {"PartParaCode", "P"},
                                         {"SampleNo", sample_no},
                                         {"ReadingSerialNo", serial_no},
                                         {"Reading", reading},
                                         {"HomogenizationInd", "N"}}));
}

// key_ is declared before header_ and so is initialised first; the work order must be built from
// key_.job, as `key` has been moved from by then. Job 1 gets the work order "WO1".
JobFixture::JobFixture(ParameterKey key)
    : key_(std::move(key)),
      header_{.WorkOrderNo = "WO" + QString::number(key_.job),
              .WorkOrderDate = QDate(2026, 3, 1),
              .BatchNo = "B1",
              .PartNo = "PART1",
              .ProcessCode = "TURN",
              .MachineNo = "M1",
              .JobStartDate = QDate(2026, 3, 2),
              .JobStartTime = "06:00:00 AM"} {
  InTransaction([&] {
    InsertMasters(key_.code);
    // A second fixture for the same job but another code finds this row and adds only its own
    // parameter and plan. One with the same key as well adds nothing here, yet its sample numbers
    // start at 1 again.
    InsertOnce(key_.Table(JobTable::kJob), {{"JobSerialNo", key_.job}},
               HeaderColumns() + Columns{{"SingleInstrument", "N"}, {"SingleSwitch", "N"}});
    InsertOnce(key_.Table(JobTable::kParameter),
               {{"JobSerialNo", key_.job}, {"PartParaCode", key_.code}},
               HeaderColumns() + DefaultParameter());
    InsertOnce(key_.Table(JobTable::kPlan), PlanKey(),
               SharedWithPlan() + Columns{{"Chart", "1111"},
                                          {"CriticalInd", "N"},
                                          {"PartParaSeqNo", 1},
                                          {"SettingValue", 0},
                                          {"SampleFrequency", 0}});
  });
}

// Changes the table's row but not header_. Rows written afterwards, and the key that finds the
// plan, still use the header values the fixture was constructed with.
JobFixture& JobFixture::Job(const Columns& columns) {
  Execute(Update(key_.Table(JobTable::kJob), columns, Sql("JobSerialNo = {}", key_.job)));
  return *this;
}

// The numbers belong together: the sample means 10.0 and 10.2 average 10.1 and the ranges 0.2 and
// 0.4 average 0.3. For samples of three, 10.1 ± 1.023 x 0.3 gives 9.793 and 10.407, and 2.574 x
// 0.3 gives 0.772. Changing a reading means working the limits out again.
JobFixture& JobFixture::TwoSampleCapabilityCase() {
  return Parameter({{"LSLValue", 9},
                    {"USLValue", 11},
                    {"CpkCalcFlag", "RBARBYD2"},
                    {"CpkPpkLastSamples", 25},
                    {"LCLXBar", 9.793},
                    {"UCLXBar", 10.407},
                    {"LCLR", 0},
                    {"UCLR", 0.772}})
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.2, 10.4});
}

JobFixture& JobFixture::Parameter(const Columns& columns) {
  Execute(Update(key_.Table(JobTable::kParameter), columns, key_.Condition()));
  for (const Column& column : columns) {
    const std::string_view name = column.name.text();
    // These two columns exist in both rows and would disagree if only the parameter changed. The
    // comparison is by exact spelling, so a name in another case would not reach the plan.
    if (name == "PrecisionInd" || name == "OneSidedInd") Plan({column});
  }
  return *this;
}

// The plan row has no job number in its key; it is found by work order, part, process and
// parameter code.
JobFixture& JobFixture::Plan(const Columns& columns) {
  Execute(Update(key_.Table(JobTable::kPlan), columns, Matching(PlanKey())));
  return *this;
}

// Samples that follow count on from here, one minute apart, until the next call.
JobFixture& JobFixture::At(const QDateTime& time) {
  time_ = time;
  return *this;
}

// Stores the readings and the sample's row in one transaction, so a failure does not leave
// readings without their row. Readings calls this inside a transaction of its own, so
// InTransaction has to allow nesting.
JobFixture& JobFixture::Sample(const std::vector<double>& readings) {
  InTransaction([&] {
    OpenSample(readings);
    Execute(InsertInto(key_.Table(JobTable::kSample), SampleColumns() + StatisticsOf(readings) +
                                                          Columns{{"PartParaType", "V"},
                                                                  {"MachineNo", header_.MachineNo},
                                                                  {"SampleDate", time_.date()},
                                                                  {"SampleTime", time_.time()}}));
  });
  // Moves on only after the rows are written: both inserts read the number and the time, and an
  // exception leaves them unchanged. Sample 1 is at 08:00 and sample 2 at 08:01 by default.
  ++sample_no_;
  time_ = time_.addSecs(60);
  return *this;
}

// Numbers the readings from 1 and leaves the sample number and time where they are, because Sample
// advances them itself. Called directly, it should therefore come last, or the next sample would
// use the same number. An empty list writes nothing.
JobFixture& JobFixture::OpenSample(const std::vector<double>& readings) {
  int serial_no = 0;
  for (const double reading : readings) {
    Execute(InsertInto(key_.Table(JobTable::kReading),
                       SampleColumns() + Columns{{"ReadingSerialNo", ++serial_no},
                                                 {"Reading", reading},
                                                 {"ReadingDate", time_.date()},
                                                 {"ReadingTime", time_.time()}}));
  }
  return *this;
}

// Cuts the list into full samples in order. With a size of 3, seven readings become two samples
// and one open reading; six leave the open sample empty, so nothing is written for it.
JobFixture& JobFixture::Readings(const std::vector<double>& readings) {
  // The size comes from the table rather than from the default, so an earlier Parameter call that
  // sets SampleSize takes effect and a later one does not.
  const int size = QueryInt(Sql("select SampleSize from {} where {}",
                                key_.Table(JobTable::kParameter), key_.Condition()));
  InTransaction([&] {
    auto next = readings.begin();
    // The remaining length is compared before each step, so `next` never passes the end. A size of
    // 0 would never advance, so the loop is skipped and all readings form the open sample.
    for (; size > 0 && readings.end() - next >= size; next += size) Sample({next, next + size});
    OpenSample({next, readings.end()});
  });
  return *this;
}

// Marks the sample's row and its readings alike so that the two tables agree. For an open sample
// only the readings change, as it has no row.
JobFixture& JobFixture::Homogenise(int sample_no) {
  for (const JobTable table : {JobTable::kSample, JobTable::kReading}) {
    Execute(Update(key_.Table(table), {{"HomogenizationInd", "Y"}},
                   Sql("{} and SampleNo = {}", key_.Condition(), sample_no)));
  }
  return *this;
}

// Serves both the insert of the plan and its later updates, so the two cannot address different
// rows.
Columns JobFixture::PlanKey() const {
  return {{"WorkOrderNo", header_.WorkOrderNo},
          {"WorkOrderDate", header_.WorkOrderDate},
          {"PartNo", header_.PartNo},
          {"ProcessCode", header_.ProcessCode},
          {"PartParaCode", key_.code}};
}

Columns JobFixture::HeaderColumns() const {
  return {{"WorkOrderNo", header_.WorkOrderNo},   {"WorkOrderDate", header_.WorkOrderDate},
          {"BatchNo", header_.BatchNo},           {"PartNo", header_.PartNo},
          {"ProcessCode", header_.ProcessCode},   {"MachineNo", header_.MachineNo},
          {"JobStartDate", header_.JobStartDate}, {"JobStartTime", header_.JobStartTime}};
}

// Reads the current sample number at the time of the call, which ties a sample's readings to its
// row.
Columns JobFixture::SampleColumns() const {
  return {{"JobSerialNo", key_.job},
          {"PartParaCode", key_.code},
          {"SampleNo", sample_no_},
          {"JobStartDate", header_.JobStartDate},
          {"JobStartTime", header_.JobStartTime},
          {"HomogenizationInd", "N"}};
}

// Takes the job's identity from the fixture but does not check that the sample exists. An empty
// `run` or `action` is stored as NULL, which differs from an empty text.
void RaiseTrend(const JobFixture& job, int sample_no, int trend, std::optional<QString> run,
                std::optional<QString> action) {
  const JobHeader& header = job.header();
  Execute(InsertInto(job.key().Table(JobTable::kCorrectiveAction),
                     {{"JobSerialNo", job.key().job},
                      {"PartParaCode", job.key().code},
                      {"SampleNo", sample_no},
                      {"Trend", trend},
                      {"WorkOrderNo", header.WorkOrderNo},
                      {"WorkOrderDate", header.WorkOrderDate},
                      {"PartNo", header.PartNo},
                      {"ProcessCode", header.ProcessCode},
                      {"MachineNo", header.MachineNo},
                      {"BatchNo", header.BatchNo},
                      {"TrendSampleNos", run},
                      {"CorrectiveAction", action}}));
}

}  // namespace spc
