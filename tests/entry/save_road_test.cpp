/*
 * Takes readings from typed text to stored rows and checks that the tables, the loaded records,
 * the screen and the questions agree. A fixture writes the job's rows first and then calls Load,
 * which copies them into memory; rows changed behind the saver's back get there by a reload. Tests
 * steer a save through their surroundings: dialogs.answers holds the replies, now is the clock,
 * and before_statement can make a chosen statement throw. RowsOf gives a row as its columns joined
 * by bars.
 */
#include "entry/save_road.h"

#include <sqlite3.h>

#include <chrono>

#include "platform/environment.h"
#include "platform/error.h"
#include "entry/reading_log.h"
#include "entry_fixture.h"
#include "support/job_fixture.h"
#include "support/statement_faults.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

QStringList Readings() {
  return RowsOf(
      Sql("select SampleNo, ReadingSerialNo, Reading, ReadingMode, BatchNo, ShiftCode "
          "from JobReading order by SampleNo, ReadingSerialNo"));
}

// Another station on the same file that saves steadily: in every tenth of a second it holds the
// write lock for all but the last hundredth. While it lives the thread's connection goes through
// it, and its clock is the time that connection sleeps in SQLite waiting for a lock; that sleep
// passes at once, so the two keep time exactly.
class SteadyStation {
 public:
  // The VFS is a copy of SQLite's default with its own name and sleep, so files and locks work as
  // before and just the waiting is changed.
  explicit SteadyStation(const Sandbox& station)
      : station_(station), real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
    vfs_.zName = "steady_station";
    vfs_.xSleep = &Sleep;
    // The sleep callback is static and finds the station through this pointer, which has to be set
    // before a connection can wait. One station at a time is therefore the limit.
    running_ = this;
    // The 1 makes this the default VFS, which the connection opened below picks up without naming
    // it.
    sqlite3_vfs_register(&vfs_, 1);
    // The station's own connection names the real VFS, so its waits do not move the clock.
    sqlite3_open_v2(station.DatabaseFile().toUtf8().constData(), &database_, SQLITE_OPEN_READWRITE,
                    real_->zName);
    // A connection keeps the VFS it was opened with, so the thread's one has to be opened anew.
    Globals().Connection = Connection::Open(station.ConnectionString());
    // The clock stands at 0, so the lock is taken before the first save starts.
    Follow();
  }
  SteadyStation(const SteadyStation&) = delete;
  SteadyStation& operator=(const SteadyStation&) = delete;
  ~SteadyStation() {
    // Unregistering comes first so that the new connection does not open through vfs_, which ends
    // with this object.
    sqlite3_vfs_unregister(&vfs_);
    Globals().Connection = Connection::Open(station_.ConnectionString());
    // Closing rolls back a transaction that is still open and so frees the lock.
    sqlite3_close(database_);
    running_ = nullptr;
  }

 private:
  // Counts the time without spending it and reports it as slept. Follow runs here so that the lock
  // can change hands between two tries of the waiting connection.
  static int Sleep(sqlite3_vfs*, int microseconds) {
    running_->slept_ += std::chrono::microseconds(microseconds);
    running_->Follow();
    return microseconds;
  }

  // Begins or commits as the clock says.
  void Follow() {
    using std::chrono_literals::operator""ms;
    // At 85 ms the lock is held, at 95 ms it is free, and at 100 ms the remainder is 0 and it is
    // held again.
    const bool saving = slept_ % 100ms < 90ms;
    if (saving == holds_lock_) return;
    // "begin immediate" takes the write lock at once; a plain begin would leave it free until the
    // first write.
    EXPECT_EQ(
        sqlite3_exec(database_, saving ? "begin immediate" : "commit", nullptr, nullptr, nullptr),
        SQLITE_OK);
    holds_lock_ = saving;
  }

  static inline SteadyStation* running_ = nullptr;
  const Sandbox& station_;
  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  sqlite3* database_ = nullptr;
  std::chrono::microseconds slept_{0};
  bool holds_lock_ = false;
};

// Sample size 5, specification 10 to 20, no control limits.
class SpecificationTest : public EntryTest {
 protected:
  SpecificationTest() {
    JobFixture().Parameter({{"SampleSize", 5}, {"LSLValue", 10}, {"USLValue", 20}});
    Load();
  }
};

TEST_F(SpecificationTest, AsksBeforeStoringAReadingBeyondItsSpecification) {
  dialogs.answers = {Answer::kNo};
  EXPECT_EQ(Type("21"), SaveOutcome::kRefused);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?"));
  EXPECT_THAT(Readings(), IsEmpty());
  EXPECT_EQ(Parameter().XBarSums, 0);

  dialogs.answers = {Answer::kYes};
  EXPECT_EQ(Type("21"), SaveOutcome::kStored);
  EXPECT_THAT(Readings(), ElementsAre("1|1|21|M|0|0"));
  const Sql actions("select SampleNo, Trend, Levels, Manned, StationNo from CorrectiveAction");
  EXPECT_THAT(RowsOf(actions), ElementsAre("1|0|2|Y|STATION1"));

  dialogs.answers = {Answer::kYes};
  EXPECT_EQ(Type("22"), SaveOutcome::kStored);
  EXPECT_THAT(Readings(), SizeIs(2));
  // The sample already has its corrective action, so a second breach in it adds none.
  EXPECT_THAT(RowsOf(actions), SizeIs(1));
  EXPECT_EQ(Parameter().XBarSums, 43);
  EXPECT_THAT(Parameter().Readings, ElementsAre(21.0, 22.0));
}

TEST_F(SpecificationTest, StoresNothingForATextThatIsNoNumber) {
  // 1e999 overflows a double, and 1,5 fails because the comma is not the decimal symbol here. A
  // number with text after it, as in 12 kg, is not cut down to the number.
  for (const char* text : {"abc", "-", ".", "-.", "+", "", "1e999", "12.5.3", "1,5", "12 kg"}) {
    EXPECT_EQ(Type(text), SaveOutcome::kIgnored) << text;
  }
  EXPECT_THAT(Readings(), IsEmpty());
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_EQ(Type("12"), SaveOutcome::kStored);
}

TEST_F(SpecificationTest, ReadsTheRegionalDecimalComma) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(Type("12,5"), SaveOutcome::kStored);
  EXPECT_EQ(Type("12.5"), SaveOutcome::kIgnored);
  EXPECT_THAT(Readings(), ElementsAre("1|1|12.5|M|0|0"));
}

TEST_F(SpecificationTest, WritesNothingForAHistoryJob) {
  Globals().HistoryJob = true;
  EXPECT_EQ(Type("12"), SaveOutcome::kIgnored);
  EXPECT_THAT(Readings(), IsEmpty());
}

TEST_F(SpecificationTest, StampsAReadingWithTheClock) {
  now = QDateTime(QDate(2026, 3, 5), QTime(8, 0));
  Type("12");
  EXPECT_THAT(RowsOf(Sql("select ReadingDate, ReadingTime from JobReading")),
              ElementsAre("2026-03-05|08:00:00 AM"));
}

TEST_F(SpecificationTest, NumbersFromTheDatabaseWhenAnotherStationHasEntered) {
  Type("12");
  // Written past the saver: the loaded record still expects 2 as the next number.
  InsertForeignReading(1, 2, 13.0);
  EXPECT_EQ(Type("14"), SaveOutcome::kStored);
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0|0", "1|2|13|NULL|NULL|NULL", "1|3|14|M|0|0"));
  EXPECT_EQ(screen.reloads, 1);
  // The save that meets the foreign reading reports a reload in place of a stored reading, so the
  // one entry here is still the 12.
  EXPECT_THAT(screen.stored, SizeIs(1));
  EXPECT_THAT(Parameter().Readings, ElementsAre(12.0, 13.0, 14.0));
  EXPECT_EQ(Parameter().LastReadingSerialNo, 3);
}

TEST_F(SpecificationTest, TakesItsTurnWhileAnotherStationSavesSteadily) {
  // One second covers ten rounds of the other station, each with a gap of 10 ms. A wait that tries
  // again at long intervals could miss them.
  CurrentEnvironment().lock_wait = std::chrono::seconds(1);
  {
    const SteadyStation other(*this);
    EXPECT_EQ(Type("12"), SaveOutcome::kStored);
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(Readings(), ElementsAre("1|1|12|M|0|0"));
}

TEST_F(SpecificationTest, OpensANewSampleAfterAnOverfullOne) {
  // With six rows in a sample of five, a test for exactly five would go on filling it.
  for (int serial_no = 1; serial_no <= 6; ++serial_no) {
    Execute(InsertInto(Sql("JobReading"), {{"JobSerialNo", 1},
                                           {"PartParaCode", "P"},
                                           {"SampleNo", 1},
                                           {"ReadingSerialNo", serial_no},
                                           {"Reading", 12.0}}));
  }
  EXPECT_EQ(Type("14"), SaveOutcome::kStored);
  EXPECT_EQ(Readings().back(), "2|1|14|M|0|0");
}

TEST_F(SpecificationTest, TakesAnInstrumentsVerdictAndMode) {
  saver->SetManned(false);
  EXPECT_EQ(saver->SaveReading({.text = "12", .automatic = true, .save_allowed = false}),
            SaveOutcome::kRefused);
  // The instrument's reading breaches the specification, but an unmanned station is not asked, and
  // the action records N. The 25 typed after it gets the mode M and no action of its own, as its
  // sample has one.
  EXPECT_EQ(saver->SaveReading({.text = "21", .automatic = true}), SaveOutcome::kStored);
  EXPECT_EQ(Type("25"), SaveOutcome::kStored);
  EXPECT_THAT(dialogs.shown, IsEmpty());
  EXPECT_THAT(Readings(), ElementsAre("1|1|21|A|0|0", "1|2|25|M|0|0"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, Manned from CorrectiveAction")), ElementsAre("1|N"));
}

TEST_F(SpecificationTest, RefusesAndLogsAReadingOutsideTheTimesOfEntry) {
  Globals().SampleFrequencyCheck = true;
  Execute(Sql("insert into ReadingDumpTime values ('08:00:00 AM', '12:00:00 PM')"));
  EXPECT_EQ(Type("12"), SaveOutcome::kRefused);
  EXPECT_THAT(Readings(), IsEmpty());
  const QString log = QString::fromLocal8Bit(ReadFile(DailyLogFile(now.date())));
  EXPECT_TRUE(log.contains("Current Time 02:05:09 PM is not come within specified From-To Time"));
  // At 09:00 the window is open, but the 12 uses it up for the day, so the 13 is refused.
  now = QDateTime(now.date(), QTime(9, 0));
  EXPECT_EQ(Type("12"), SaveOutcome::kStored);
  EXPECT_EQ(Type("13"), SaveOutcome::kRefused);
  EXPECT_THAT(Readings(), SizeIs(1));
}

TEST_F(SpecificationTest, WaitsForTheSampleFrequencyOfAProtocolRecord) {
  Parameter().SampleFrequency = 20;
  const ReadingRequest record{.text = "12", .automatic = true, .plc_record = true};
  // There is no mark yet, so the first record passes. The one at 19 minutes is early. The typed 13
  // does not wait and moves the mark, so the record a minute later is early too, and the one 20
  // minutes after the 13 passes.
  EXPECT_EQ(saver->SaveReading(record), SaveOutcome::kStored);
  now = now.addSecs(19 * 60);
  EXPECT_EQ(saver->SaveReading(record), SaveOutcome::kRefused);
  // Every stored reading marks the time anew.
  EXPECT_EQ(saver->SaveReading({.text = "13"}), SaveOutcome::kStored);
  now = now.addSecs(60);
  EXPECT_EQ(saver->SaveReading(record), SaveOutcome::kRefused);
  now = now.addSecs(19 * 60);
  EXPECT_EQ(saver->SaveReading(record), SaveOutcome::kStored);
  EXPECT_THAT(Readings(), SizeIs(3));
}

TEST_F(SpecificationTest, RefusesAnInstrumentReadingOutsideTheRejectionBand) {
  Globals().SampleFrequencyCheck = true;
  Execute(Sql("insert into ReadingDumpTime values ('08:00:00 AM', '11:00:00 PM')"));
  // 10 % of 20 - 10 is 1, so the band ends at 21: 21.5 is refused and 21 is stored. The time
  // window set above holds the clock's time, so the refusal comes from the band.
  const ReadingRequest outside{.text = "21.5", .automatic = true, .rejection_percent = 10};
  EXPECT_EQ(saver->SaveReading(outside), SaveOutcome::kRefused);
  EXPECT_TRUE(QString::fromLocal8Bit(ReadFile(DailyLogFile(now.date())))
                  .contains("Reading is out of percentage - SaveReading procedure"));
  saver->SetManned(false);
  EXPECT_EQ(saver->SaveReading({.text = "21", .automatic = true, .rejection_percent = 10}),
            SaveOutcome::kStored);
}

struct BandCase {
  const char* missing;  // The limits left NULL.
  const char* indicator;
  std::vector<const char*> stored;
  std::vector<const char*> refused;
};

class MissingLimitBandTest : public EntryTest, public testing::WithParamInterface<BandCase> {};

// A rejection band of 10 % around the specification 10 to 20 runs from 9 to 21. Without one of
// the limits there is no tolerance to widen by: the limit that is there ends the band, and the
// missing one bounds nothing.
TEST_P(MissingLimitBandTest, OnlyALimitThatIsThereBoundsTheBand) {
  const BandCase& c = GetParam();
  const auto limit = [&](const char* name, double value) {
    return QString(c.missing).contains(name) ? std::nullopt : std::optional(value);
  };
  JobFixture().Parameter({{"SampleSize", 5},
                          {"LSLValue", limit("LSL", 10)},
                          {"USLValue", limit("USL", 20)},
                          {"OneSidedInd", c.indicator}});
  Load();
  Globals().SampleFrequencyCheck = true;
  Execute(Sql("insert into ReadingDumpTime values ('08:00:00 AM', '11:00:00 PM')"));
  saver->SetManned(false);
  const auto outcome = [&](const char* text) {
    now = now.addSecs(3600);  // Each in a window of its own.
    // With no stored reading left, neither the limit of one reading to a window nor a sample under
    // way affects the next value.
    Execute(Sql("delete from JobReading"));
    return saver->SaveReading({.text = text, .automatic = true, .rejection_percent = 10});
  };
  for (const char* text : c.stored) EXPECT_EQ(outcome(text), SaveOutcome::kStored) << text;
  for (const char* text : c.refused) EXPECT_EQ(outcome(text), SaveOutcome::kRefused) << text;
}

// In the first case 9 and 21 sit on the ends of the band. With one limit missing the other is not
// widened: 9.9 is refused under a lower limit of 10. The indicator B then gives the same result as
// L or U.
INSTANTIATE_TEST_SUITE_P(Limits, MissingLimitBandTest,
                         testing::Values(BandCase{"", "B", {"9", "21"}, {"8.9", "21.1"}},
                                         BandCase{"USL", "B", {"10", "100"}, {"9.9"}},
                                         BandCase{"USL", "L", {"10", "100"}, {"9.9"}},
                                         BandCase{"LSL", "B", {"-50", "20"}, {"20.1"}},
                                         BandCase{"LSL", "U", {"-50", "20"}, {"20.1"}},
                                         BandCase{"LSL USL", "B", {"-50", "100"}, {}}));

TEST_F(SpecificationTest, OffersThePreControlBestSampleForUpdate) {
  Execute(Sql("update JobParameter set OneSidedInd = 'L', BestSample = 15"));
  // Load has already run, so the change to the row has to be made in the loaded record as well.
  Parameter().OneSidedInd = "L";
  saver->SetShown(0, 0, ChartCode::kPct);
  EXPECT_EQ(Type("14"), SaveOutcome::kStored);
  // The two replies serve the 16: accepted beyond the limit, but No to the update, which refuses
  // the reading. For the 25 no reply is left, and the default of the dialogs lets it through and
  // makes it the new best sample.
  dialogs.answers = {Answer::kYes, Answer::kNo};
  EXPECT_EQ(Type("16"), SaveOutcome::kRefused);
  EXPECT_EQ(Type("25"), SaveOutcome::kStored);
  EXPECT_THAT(dialogs.Texts(),
              ElementsAre("Beyond Control Limits! Accept?",
                          "Do you want to update Best sample with entered reading?",
                          "Beyond Control Limits! Accept?",
                          "Do you want to update Best sample with entered reading?"));
  EXPECT_THAT(RowsOf(Sql("select BestSample from JobParameter")), ElementsAre("25"));
  EXPECT_THAT(Readings(), ElementsAre("1|1|14|M|0|0", "1|2|25|M|0|0"));
  EXPECT_THAT(RowsOf(Sql("select * from CorrectiveAction")), IsEmpty());
}

TEST(CutToDecimalsTest, CutsThePlainDecimals) {
  // The cut goes towards zero, so -12.3456 gives -12.34 and not -12.35. 1.2345E-05 is 0.000012345
  // and gives 0; cut in its exponent form it would give 1.23.
  EXPECT_EQ(CutToDecimals(12.3456, 2), 12.34);
  EXPECT_EQ(CutToDecimals(-12.3456, 2), -12.34);
  EXPECT_EQ(CutToDecimals(1.2345E-05, 2), 0);
  EXPECT_EQ(CutToDecimals(1234, 2), 1234);
  EXPECT_EQ(CutToDecimals(12.99, 0), 12);
}

TEST_F(SpecificationTest, CutsAComponentNumberedReadingButSumsItWhole) {
  Globals().ComponentNumbering = true;
  Type("12.3456");
  EXPECT_THAT(RowsOf(Sql("select Reading, Variation from JobReading")), ElementsAre("12.34|0"));
  // The row holds 12.34, but the running sum takes the reading as typed.
  EXPECT_EQ(Parameter().XBarSums, 12.3456);
}

// Size 5, precision 2, specification 0 to 30, mean limits 5 to 20, range limits 0 to 8, limits
// recalculated once after 25 samples.
class SampleTest : public EntryTest {
 protected:
  SampleTest() {
    JobFixture().Parameter({{"SampleSize", 5},
                            {"LSLValue", 0},
                            {"USLValue", 30},
                            {"LCLXBar", 5},
                            {"UCLXBar", 20},
                            {"LCLr", 0},
                            {"UCLr", 8},
                            {"RepetativeReCalc", "N"},
                            {"RecalcLimitAfterSamples", 25}});
    Load();
  }

  // The five values lie within the mean limits 5 to 20, so no question comes up. A failed
  // ASSERT_EQ ends just this helper, not the test that called it.
  void TypeSample() {
    for (const char* text : {"10", "12", "11", "13", "14"}) {
      ASSERT_EQ(Type(text), SaveOutcome::kStored) << text;
    }
  }
};

TEST_F(SampleTest, CompletesTheSampleWithItsLastReading) {
  TypeSample();
  EXPECT_THAT(Readings(), ElementsAre("1|1|10|M|0|0", "1|2|12|M|0|0", "1|3|11|M|0|0",
                                      "1|4|13|M|0|0", "1|5|14|M|0|0"));
  // 60 / 5 = 12, the range is 14 - 10 = 4, and the deviation sqrt(10 / 4) is rounded to 1.58.
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation, SetFault, "
                         "HomogenizationInd, PartParaType from JobSample")),
              ElementsAre("1|12|4|1.58|N|N|V"));
  // Sigma sqrt(2.5) = 1.58114 over three decimals: Cp 30 / 9.48683, Cpk 12 / 4.74342.
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, Cp, Cpk, Pp, Ppk from "
                         "JobParameter")),
              ElementsAre("20|5|8|0|3.162|2.53|3.162|2.53"));
  ASSERT_THAT(screen.stored, SizeIs(5));
  EXPECT_FALSE(screen.stored.at(3).completed_sample);
  EXPECT_TRUE(screen.stored.at(4).completed_sample);
  EXPECT_EQ(Parameter().SampleCount, 1);
  EXPECT_EQ(Parameter().SumXBar, 12);
  EXPECT_EQ(Parameter().NextSampleNo, 2);
  // The mean 12 is nearer to the lower limit 0 than to the upper limit 30, so Cpk is built on 12 -
  // 0.
  EXPECT_EQ(Parameter().Cpk, 2.53);
  EXPECT_THAT(Parameter().SampleDetails, SizeIs(1));
  EXPECT_EQ(load.Work.SampleCount, 1);

  EXPECT_EQ(Type("12"), SaveOutcome::kStored);
  EXPECT_EQ(screen.stored.back().sample_no, 2);
  EXPECT_EQ(screen.stored.back().reading_no, 1);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(SampleTest, AveragesTheReadingsThatHaveAValue) {
  // Reading 2 has no value but keeps its number, so 13 and 14 become 4 and 5, and the 14 completes
  // the sample. Counted as 0, the empty one would pull the mean to 48 / 5 = 9.6.
  for (const auto& [serial_no, reading] :
       {std::pair{1, SqlValue(10.0)}, {2, std::nullopt}, {3, SqlValue(11.0)}}) {
    InsertForeignReading(1, serial_no, reading);
  }
  Type("13");
  Type("14");
  // 10, 11, 13, 14: mean 12, standard deviation sqrt(10 / 3).
  EXPECT_THAT(RowsOf(Sql("select XBar, SampleRange, StdDeviation from JobSample")),
              ElementsAre("12|4|1.83"));
}

TEST_F(SampleTest, LeavesNoHalfOfAFailedSaveAndTakesTheReadingAgain) {
  for (const char* text : {"10", "12", "11", "13"}) Type(text);
  // The throw takes the place of the sample's insert. A reading and the sample it completes are
  // one unit of work, so the fifth reading must not stay behind either.
  CurrentEnvironment().before_statement = [](std::string_view text) {
    if (QString::fromUtf8(text).contains("insert into JobSample", Qt::CaseInsensitive)) {
      throw Error(ErrorNumber::kDatabase, "disk full");
    }
  };
  EXPECT_EQ(Type("14"), SaveOutcome::kFailed);
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
  EXPECT_THAT(Readings(), SizeIs(4));
  EXPECT_THAT(RowsOf(Sql("select * from JobSample")), IsEmpty());
  // The records are loaded again from the tables, so that memory does not count a reading that was
  // not kept and the retry gets the number 5.
  EXPECT_EQ(screen.reloads, 1);
  EXPECT_THAT(Parameter().Readings, SizeIs(4));
  EXPECT_EQ(Parameter().LastReadingSerialNo, 4);

  CurrentEnvironment().before_statement = nullptr;
  EXPECT_EQ(Type("14"), SaveOutcome::kStored);
  EXPECT_THAT(Readings(), SizeIs(5));
  EXPECT_THAT(RowsOf(Sql("select XBar from JobSample")), ElementsAre("12"));
}

TEST_F(SampleTest, AFailureAtAnyStatementIsShownAndLeavesEverySampleAgreeingWithItsReadings) {
  // One after the other: a reading that leaves its sample open, then one that completes it.
  struct Case {
    std::vector<const char*> before;
    const char* typed;
    size_t stored;
  };
  for (const Case& c : {Case{{"10"}, "12", 2}, Case{{"11", "13"}, "14", 5}}) {
    SCOPED_TRACE(c.typed);
    for (const char* text : c.before) ASSERT_EQ(Type(text), SaveOutcome::kStored);
    // The state before the save under test is kept for the rounds to go back to. Load has to
    // follow the restore, since the records in memory would otherwise still hold the outcome of
    // the round before.
    KeepDatabase();
    const int failed = FailEachStatementInTurn(
        dialogs,
        {.prepare =
             [&] {
               RestoreDatabase();
               Load();
             },
         .write = [&] { Type(c.typed); },
         .check =
             [](const StatementFault&) { EXPECT_THAT(SamplesAtOddsWithReadings(), IsEmpty()); }});
    // Makes sure that statements did fail; without a fault the checks would prove nothing.
    EXPECT_GT(failed, 3);
    // The last round runs without a fault, so the reading is stored in the end. The second case
    // goes on in the same sample: 10, 12, 11, 13 and 14 make five.
    EXPECT_THAT(Readings(), SizeIs(c.stored));
    EXPECT_THAT(SamplesAtOddsWithReadings(), IsEmpty());
  }
}

// The reading and its sample are kept, and the next save works the figures out again.
TEST_F(SampleTest, KeepsTheSampleWhenItsLimitsCannotBeWritten) {
  for (const char* text : {"10", "12", "11", "13"}) Type(text);
  CurrentEnvironment().before_statement = [](std::string_view text) {
    // The row's limits and indices, not the lock on the row.
    const QString statement = QString::fromUtf8(text);
    if (statement.startsWith("update JobParameter set", Qt::CaseInsensitive) &&
        statement.contains("LastCpk", Qt::CaseInsensitive)) {
      throw Error(ErrorNumber::kDatabase, "locked");
    }
  };
  // The figures are written once the reading and its sample are kept, so their failure is shown in
  // a dialog but does not turn the outcome into kFailed.
  EXPECT_EQ(Type("14"), SaveOutcome::kStored);
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
  EXPECT_THAT(RowsOf(Sql("select XBar from JobSample")), ElementsAre("12"));
  EXPECT_THAT(Readings(), SizeIs(5));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk from JobParameter")), ElementsAre("0|0"));

  CurrentEnvironment().before_statement = nullptr;
  // This reading leaves sample 2 open, so the figures that now appear are those of sample 1.
  EXPECT_EQ(Type("12"), SaveOutcome::kStored);
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("3.162|2.53|3.162|2.53"));
}

TEST_F(SampleTest, TakesUpTheMachineEventsDatedBeforeTheReading) {
  Execute(
      Sql("insert into Parameter (ParaCode, ParaTypeCode, ParaDesc) values "
          "('TOOL', 'MEVENT', 'Tool change'), ('SETUP', 'MEVENT', 'Set-up')"));
  Execute(
      Sql("insert into MachineEvent (SrNo, MachineNo, EventCode, EventDate, EventTime, "
          "Status) values (1, 'M1', 'TOOL', '2026-03-04', '11:00:00 PM', 'N'), "
          "(2, 'M1', 'SETUP', '2026-03-06', '09:00:00 AM', 'N')"));
  Execute(
      Sql("insert into MachineEventDetail (SrNo, JobSerialNo, PartParaCode, Status) values "
          "(1, 1, 'P', 'N'), (2, 1, 'P', 'N')"));
  // The reading's own time decides: TOOL happened the evening before, while SETUP lies a day ahead
  // and stays at N.
  now = QDateTime(QDate(2026, 3, 5), QTime(8, 0));
  Type("12");
  now = now.addSecs(300);
  Type("13");
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Remarks, MachineEvent, SrNo, "
                         "RemarksDate, RemarksTime from EventRemarks")),
              ElementsAre("1|1|TOOL|Y|1|2026-03-04|11:00:00 PM"));
  EXPECT_THAT(RowsOf(Sql("select SrNo, Status from MachineEvent order by SrNo")),
              ElementsAre("1|Y", "2|N"));
  EXPECT_THAT(RowsOf(Sql("select SrNo, Status from MachineEventDetail order by SrNo")),
              ElementsAre("1|Y", "2|N"));
}

// The events are taken up in the order they happened, whatever forms their times are stored in.
TEST_F(SampleTest, TakesUpTheMachineEventsInTheOrderTheyHappened) {
  Execute(
      Sql("insert into Parameter (ParaCode, ParaTypeCode, ParaDesc) values "
          "('TOOL', 'MEVENT', 'Tool change')"));
  // Sorted as text, these would come out as 1, 2, 3: 10:00:00 stands before 2:00:00 AM, and
  // 2026-03-04 before 2026/03/03. By time, event 3 is first, at 23:00 on the 3rd, then 2 at 02:00
  // and 1 at 10:00 on the 4th.
  Execute(
      Sql("insert into MachineEvent (SrNo, MachineNo, EventCode, EventDate, EventTime, "
          "Status) values (1, 'M1', 'TOOL', '2026-03-04', '10:00:00', 'N'), "
          "(2, 'M1', 'TOOL', '2026-03-04', '2:00:00 AM', 'N'), "
          "(3, 'M1', 'TOOL', '2026/03/03', '11:00:00 PM', 'N')"));
  Execute(
      Sql("insert into MachineEventDetail (SrNo, JobSerialNo, PartParaCode, Status) values "
          "(1, 1, 'P', 'N'), (2, 1, 'P', 'N'), (3, 1, 'P', 'N')"));
  now = QDateTime(QDate(2026, 3, 5), QTime(8, 0));
  Type("12");
  EXPECT_THAT(RowsOf(Sql("select SrNo from EventRemarks order by rowid")),
              ElementsAre("3", "2", "1"));
}

TEST_F(SampleTest, ColoursAReadingByItsLimits) {
  const ParameterRecord& parameter = Parameter();
  // A value on a limit counts as inside it: 20 is within the mean limits 5 to 20, and 30 is within
  // the specification but beyond the mean limits. The pre-control chart leaves the colour alone.
  EXPECT_EQ(ColourOf(20, parameter, ChartCode::kXBarR), ReadingColour::kGreen);
  EXPECT_EQ(ColourOf(30, parameter, ChartCode::kXBarR), ReadingColour::kYellow);
  EXPECT_EQ(ColourOf(30, parameter, ChartCode::kPct), ReadingColour::kUnchanged);
  EXPECT_EQ(ColourOf(30.01, parameter, ChartCode::kXBarR), ReadingColour::kRed);
}

TEST_F(SampleTest, ComputesTheFormulaParametersThatFollow) {
  JobFixture({1, "F"}).Parameter({{"SampleSize", 5}, {"Formulae", "P*2-F0"}, {"USLValue", 100}});
  JobFixture({1, "G"}).Parameter({{"Formulae", "N"}});
  for (const char* code : {"F", "G"}) {
    // LoadJobData loads one code, so F and G are added to the job by hand as parameters 1 and 2,
    // after P.
    load.Jobs.at(0).Parameters.push_back(LoadJobData(1, code, false).Jobs.at(0).Parameters.at(0));
  }
  // 12.5 x 2 - (-3) = 28 for F. G is marked N, a measured parameter, and gets no reading.
  saver->CalReadOfNextParameter(0, 1, [](const QString& code) -> std::optional<double> {
    if (code == "P") return 12.5;
    return code == "F0" ? std::optional(-3.0) : std::nullopt;
  });
  EXPECT_THAT(RowsOf(Sql("select PartParaCode, Reading from JobReading")), ElementsAre("F|28"));

  // Without a value for P the formula gives nothing: one error is shown and no row is added.
  saver->CalReadOfNextParameter(0, 1, [](const QString&) { return std::nullopt; });
  EXPECT_THAT(dialogs.Errors(), SizeIs(1));
  EXPECT_THAT(RowsOf(Sql("select * from JobReading")), SizeIs(1));
}

}  // namespace
}  // namespace spc
