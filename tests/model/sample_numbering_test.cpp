/*
 * Tests how the load finds where the next reading belongs: the sample in progress, its last
 * reading, the component number and the day. Each test stores samples through JobFixture, often
 * bends the rows with an SQL update, and builds records with JobOf. GetSampleNo then does the
 * numbering, and GetLastReadings follows it where the last reading matters. Messages are read from
 * the dialogs the sandbox collects, so a test with several rounds clears them in between.
 */
#include "model/sample_numbering.h"

#include <functional>

#include "model/parameter_details.h"
#include "job_rows.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;
using SampleNumberingTest = DatabaseTest;

// The fixture's job with its settings, as the load has them before it numbers the samples.
std::vector<JobRecord> JobOf(const std::vector<QString>& codes) {
  std::vector<JobRecord> jobs = AddFixtureJob(codes);
  // Has to come before GetSampleNo, which needs the sample size to tell a full sample from an open
  // one.
  UpdateParameterDetails(jobs, "", false, false);
  return jobs;
}

// One stored state and the numbers expected from it. The fill function runs on a fixture whose
// sample size is already 5.
struct NumberingCase {
  const char* name;
  std::function<void(JobFixture&)> fill;
  int homogenised;
  int samples;
  int next_sample;
  // Serial number of the last reading in the open sample, or 0 when the next reading starts a new
  // sample.
  int last_serial_no;
  const char* last_reading;
};

class NumberingTest : public DatabaseTest, public testing::WithParamInterface<NumberingCase> {};

TEST_P(NumberingTest, FindsTheSampleInProgress) {
  const NumberingCase& numbering = GetParam();
  JobFixture fixture;
  fixture.Parameter({{"SampleSize", 5}});
  numbering.fill(fixture);
  std::vector<JobRecord> jobs = JobOf({"P"});
  // A marker: GetLastReadings replaces it only when a sample is open, so the cases without an open
  // sample expect "kept".
  jobs[0].Parameters[0].LastReading = "kept";
  ComponentCount components;
  GetSampleNo(jobs, false, components);
  // Runs after GetSampleNo, on the records that it has numbered.
  GetLastReadings(jobs, false);

  const ParameterRecord& parameter = jobs[0].Parameters[0];
  EXPECT_EQ(parameter.HomogenizedCount, numbering.homogenised);
  EXPECT_EQ(parameter.SampleCount, numbering.samples);
  EXPECT_EQ(parameter.NextSampleNo, numbering.next_sample);
  EXPECT_EQ(parameter.LastReadingSerialNo, numbering.last_serial_no);
  EXPECT_EQ(parameter.LastReading, numbering.last_reading);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// Five full samples of five, each closed by its row, as the common start of several cases.
void FiveSamples(JobFixture& fixture) {
  for (int i = 0; i < 5; ++i) fixture.Sample({1, 2, 3, 4, 5});
}

// The next reading goes after the newest stored one, homogenised or not, and into a new sample when
// that one's sample is full or closed by its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberingTest,
    testing::Values(NumberingCase{"Empty", [](JobFixture&) {}, 0, 0, 1, 0, "kept"},
                    NumberingCase{"TwoReadingsIn",
                                  [](JobFixture& fixture) {
                                    FiveSamples(fixture);
                                    // Two of five readings are in, so sample 6 goes on after
                                    // serial number 2, and 8.25 is the last reading.
                                    fixture.OpenSample({7.5, 8.25});
                                  },
                                  0, 5, 6, 2, "8.25"},
                    NumberingCase{"FullWithoutItsRow",
                                  [](JobFixture& fixture) {
                                    FiveSamples(fixture);
                                    // All five readings are in but no row closes the sample. The
                                    // count stays at the five rows, while the next number moves on
                                    // to 7.
                                    fixture.OpenSample({1, 2, 3, 4, 5});
                                  },
                                  0, 5, 7, 0, "kept"},
                    NumberingCase{"ReadingsFiledAhead",
                                  [](JobFixture& fixture) {
                                    // The readings of sample 5 move to number 8. Five rows still
                                    // count as five samples, but the newest reading now lies in a
                                    // full sample 8, so the next is 9.
                                    FiveSamples(fixture);
                                    Execute(
                                        Sql("update JobReading set SampleNo = 8 where "
                                            "SampleNo = 5"));
                                  },
                                  0, 5, 9, 0, "kept"},
                    NumberingCase{"ClosedBeforeTheSizeWasRaised",
                                  [](JobFixture& fixture) {
                                    // Three readings are fewer than the size of 5, yet the
                                    // sample's row closes it, and the next reading opens sample 2.
                                    fixture.Sample({1, 2, 3});
                                  },
                                  0, 1, 2, 0, "kept"},
                    NumberingCase{"NewestHomogenised",
                                  [](JobFixture& fixture) {
                                    FiveSamples(fixture);
                                    // Sample 6 leaves the count of samples and enters that of
                                    // homogenised ones, but its number stays taken: the next is 7.
                                    fixture.Sample({1, 2, 3, 4, 5}).Homogenise(6);
                                  },
                                  1, 5, 7, 0, "kept"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SampleNumberingTest, WarnsOnceWhenTheFirstCycleOfASingleInstrumentIsIncomplete) {
  for (const char* code : {"A", "B", "C", "D"}) JobFixture({1, code});
  // A and B have readings while C and D have none. Two parameters are missing, but one message is
  // expected for the job.
  JobFixture({1, "A"}).Job({{"SingleInstrument", "Y"}}).OpenSample({1, 2});
  JobFixture({1, "B"}).OpenSample({1});
  for (const bool skip : {false, true}) {
    // The dialogs pile up over the rounds, and the second round expects none.
    dialogs.shown.clear();
    Globals().SkipCycleCheck = skip;
    std::vector<JobRecord> jobs = JobOf({"A", "B", "C", "D"});
    ComponentCount components;
    GetSampleNo(jobs, false, components);
    EXPECT_EQ(dialogs.Texts(),
              skip ? QStringList() : QStringList{"Cycle not completed for Job No. WO1"});
  }
  // Now D alone is without a reading, and the warning stays away.
  JobFixture({1, "C"}).OpenSample({1});
  dialogs.shown.clear();
  // The loop left this at true, which would suppress the warning by itself and make the last check
  // pass for the wrong reason.
  Globals().SkipCycleCheck = false;
  std::vector<JobRecord> jobs = JobOf({"A", "B", "C", "D"});
  ComponentCount components;
  GetSampleNo(jobs, false, components);
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

// A count beyond the 32-bit range is an error of the load, whether the stored samples pass it or
// the readings of the open sample take it over.
TEST_F(SampleNumberingTest, ACountOfReadingsBeyondTheIntegerRangeIsAnOverflow) {
  struct Case {
    int sample_size;
    int open_serial_no;  // Of the last reading of an open sample; 0 for none.
  };
  // The largest 32-bit value is 2,147,483,647. In the first case two stored samples of
  // 1,100,000,000 already make 2,200,000,000. In the second they make 2,000,000,000, which still
  // fits, and the 200,000,000 of the open sample carries the count over.
  for (const Case& c : {Case{1'100'000'000, 0}, Case{1'000'000'000, 200'000'000}}) {
    SCOPED_TRACE(c.sample_size);
    // Each case numbers its samples from 1 again, so the rows of the case before have to go.
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from JobSample"));
    dialogs.shown.clear();
    JobFixture fixture;
    fixture.Parameter({{"SampleSize", c.sample_size}}).Sample({1}).Sample({2});
    if (c.open_serial_no > 0) {
      // One reading with a raised serial number stands for 200,000,000 of them.
      fixture.OpenSample({3});
      Execute(
          Sql("update JobReading set ReadingSerialNo = {} where SampleNo = 3", c.open_serial_no));
    }
    std::vector<JobRecord> jobs = JobOf({"P"});
    ComponentCount components;
    GetSampleNo(jobs, false, components);
    EXPECT_EQ(dialogs.Errors(), QStringList{"6  Overflow GetSampleNo()"});
  }
}

TEST_F(SampleNumberingTest, ComponentsAreCountedByNumberAndAfreshEachDay) {
  Globals().ComponentNumbering = true;
  JobFixture fixture;
  fixture.At(QDateTime(now.date(), QTime(9, 0))).OpenSample({1, 2, 3});
  // As texts, "9" would be the greatest, and it is also the last one read. Only a comparison by
  // number gives 12.
  for (const auto& [serial_no, component] : {std::pair{1, "3"}, {2, "12"}, {3, "9"}}) {
    Execute(Sql("update JobReading set ComponentNo = {} where ReadingSerialNo = {}", component,
                serial_no));
  }
  std::vector<JobRecord> jobs = JobOf({"P"});
  ComponentCount components;
  GetSampleNo(jobs, false, components);
  EXPECT_EQ(components.ComponentNumber, 12);
  EXPECT_EQ(components.LastReadingDate, now.date());

  // With every reading moved to yesterday, the second call has to drop the 12 still held in
  // components and start again from 0, while the date stays today's.
  Execute(Sql("update JobReading set ReadingDate = {}", now.date().addDays(-1)));
  GetSampleNo(jobs, false, components);
  EXPECT_EQ(components.ComponentNumber, 0);
  EXPECT_EQ(components.LastReadingDate, now.date());
}

// Another writer's dates, "2026/03/05" where the control writes "2026-03-05", are the days they
// are: today's readings go on counting, whatever form today's or an earlier day's date has.
TEST_F(SampleNumberingTest, ComponentsOfTodayCountInWhicheverFormTheDatesAreStored) {
  Globals().ComponentNumbering = true;
  const QString today = now.date().toString("yyyy/MM/dd");
  const QString yesterday = now.date().addDays(-1).toString("yyyy/MM/dd");
  JobFixture().At(QDateTime(now.date(), QTime(9, 0))).Sample({1, 2, 3}).OpenSample({4});
  // Sample 1 gets the components 11 to 13 and sample 2 gets 21, so 21 is today's highest.
  Execute(Sql("update JobReading set ComponentNo = SampleNo * 10 + ReadingSerialNo"));
  // The two forms do not sort by day as texts: "/" comes after "-", so "2026/03/04" sorts after
  // "2026-03-05". The second pair has that order, with the earlier day looking like the later one.
  for (const auto& [today_form, earlier_form] :
       {std::pair{today, QString("2026-03-04")}, {now.date().toString(Qt::ISODate), yesterday}}) {
    SCOPED_TRACE((today_form + " after " + earlier_form).toStdString());
    Execute(Sql("update JobReading set ReadingDate = {} where SampleNo = 1", earlier_form));
    Execute(Sql("update JobReading set ReadingDate = {} where SampleNo = 2", today_form));
    std::vector<JobRecord> jobs = JobOf({"P"});
    ComponentCount components;
    GetSampleNo(jobs, false, components);
    EXPECT_EQ(components.ComponentNumber, 21);
    EXPECT_EQ(components.LastReadingDate, now.date());
  }
}

}  // namespace
}  // namespace spc
