// The figures that the roads a user takes store, against hand calculations, in the cases that the
// table of every road leaves out: readings whose figures are no whole numbers, samples of one
// reading, a sigma from the ranges under full inspection, limits fixed once, a deletion that leaves
// fewer samples than a block, the host's window and the indices over months.
#include <gmock/gmock.h>

#include <QLabel>
#include <QTableWidget>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "control/road_steps.h"
#include "support/control_probe.h"
#include "support/decimal_comma.h"
#include "support/engine_roads.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Readings = std::vector<double>;

const std::vector<Readings> kSamples = {{10.12, 10.47, 9.83}, {10.05, 9.91, 10.38},
                                        {9.77, 10.22, 10.41}, {10.33, 10.08, 9.95},
                                        {10.51, 10.19, 9.88}, {10.02, 10.44, 9.9}};
const Readings kOff = {10.6, 10.7, 10.8};  // A sample that a road takes away again.

enum class Road { kTyped, kSampleDeleted, kHomogenised, kMarked, kEngineUpdate };

std::string NameOf(Road road) {
  static const char* const kNames[] = {"Typed", "SampleDeleted", "Homogenised", "Marked",
                                       "EngineUpdate"};
  return kNames[static_cast<int>(road)];
}

class StoredFiguresTest : public DatabaseTest, public AtEitherStation {
 protected:
  StoredFiguresTest() {
    KeepDatabase();
    Fresh();
  }

  // The job again on an empty database. Specification 9 to 11 about 10, two decimals in the
  // readings, limits fixed once on the first three samples, wide limits that ask nothing of a
  // typed reading.
  JobFixture& Fresh() {
    road.Close();
    RestoreDatabase();
    dialogs.shown.clear();
    job.emplace();
    job->Parameter({{"LSLValue", 9},
                    {"USLValue", 11},
                    {"NominalValue", 10},
                    {"PrecisionInd", 2},
                    {"RecalcLimitAfterSamples", 3},
                    {"UCLXBar", 11},
                    {"LCLXBar", 9},
                    {"UCLr", 3}});
    Execute(Sql("update WoQapParameter set Chart = '22212222'"));
    return *job;
  }

  // The first `count` samples stored, the last of them typed into the grid after its first two.
  void TypeSamples(int count) {
    for (int k = 0; k + 1 < count; ++k) job->Sample(kSamples[k]);
    const Readings& last = kSamples[count - 1];
    job->OpenSample({last[0], last[1]});
    road.Show(ConnectionString(), "mnuXBarR");
    Type(QString::number(last[2]));
  }

  // A control-limit revision open since March 2026, from the first sample.
  static void OpenRevisionOfMarch() {
    Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                      {"PartParaCode", "P"},
                                                      {"FromSample", 1},
                                                      {"Month", 3},
                                                      {"Year", 2026}}));
  }

  // The first `count` samples counted after the road.
  void Travel(Road road_taken, int count) {
    if (road_taken == Road::kTyped) return TypeSamples(count);
    for (int k = 0; k < count; ++k) job->Sample(kSamples[k]);
    if (road_taken == Road::kEngineUpdate) return UpdateJobThroughEngine(job->header(), "XBARR");
    job->Sample(kOff);
    if (road_taken == Road::kHomogenised)
      return ClickToHomogenise(job->header(), count + 1, dialogs);
    if (road_taken == Road::kMarked) return HomogeniseMarked(job->header(), count + 1);
    road.Show(ConnectionString(), "mnuXBarR");
    road.Choose(road.FindSample(count + 1), "mnuDeleteReading");
  }

  // The job parameter's figures that `query` reads, and the Cp and Cpk of sample `sample_no`: the
  // fields of the figures from `cp_field` on.
  static void ExpectFigures(const Sql& query, const QString& figures, int sample_no, int cp_field) {
    EXPECT_THAT(RowsOf(query), ElementsAre(figures));
    EXPECT_THAT(RowsOf(Sql("select Cp, Cpk from JobSample where SampleNo = {}", sample_no)),
                ElementsAre(figures.section('|', cp_field)));
  }

  // Types a reading given with a point as the station writes it.
  void Type(const QString& point_text) { road.Type(WrittenAt(GetParam(), point_text)); }

  std::optional<JobFixture> job;
  RoadSteps road;
};
AT_POINT_AND_COMMA_STATIONS(StoredFiguresTest);

// Under full inspection Cp and Cpk take the samples' R-bar over d2 where the method says so, and
// otherwise the readings' standard deviation, never rounded before the quotient; Cpk centres on
// the mean of every reading that counts. The first four samples: R-bar 0.5325 / 1.693 = 0.314530
// about 10.126667 give 1.060 and 0.926. All five: s 0.242458 about 10.14 gives 1.375 and 1.182.
TEST_P(StoredFiguresTest, FullInspectionTakesOneSigmaOnEveryRoad) {
  struct Case {
    const char* method;
    int samples;
    const char* indices;
  };
  for (const Road road_taken :
       {Road::kTyped, Road::kSampleDeleted, Road::kHomogenised, Road::kEngineUpdate}) {
    for (const Case& c : {Case{"RBARBYD2", 4, "1.06|0.926"}, Case{"", 5, "1.375|1.182"}}) {
      Fresh().Parameter({{"CentPercentInspInd", "Y"}, {"CpkCalcFlag", c.method}});
      Travel(road_taken, c.samples);
      EXPECT_THAT(RowsOf(Sql("select Cp, Cpk from JobParameter")), ElementsAre(c.indices))
          << NameOf(road_taken) << c.method;
      EXPECT_THAT(dialogs.Errors(), IsEmpty()) << NameOf(road_taken) << c.method;
    }
  }
}

// Limits fixed on the first three samples by the save of the third, then sample 2 deleted: two
// samples are too few, and the limits start over from 75 % of the tolerance about the nominal
// value, whatever the rule and the inspection; the S limits, which have no starting value, go to 0.
TEST_P(StoredFiguresTest, ADeletionThatLeavesTooFewSamplesStartsTheLimitsOver) {
  for (const char* rule : {"Y", "N"}) {
    for (const char* inspection : {"N", "Y"}) {
      Fresh().Parameter({{"RepetativeReCalc", rule},
                         {"CentPercentInspInd", inspection},
                         {"CheckSpecLmtInd", "C"}});
      TypeSamples(3);
      road.Choose(road.FindSample(2), "mnuDeleteReading");
      EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
                  ElementsAre("10.75|9.25|1.5|0|0|0"))
          << rule << inspection;
    }
  }
}

// With the station's stored-limits option the user's "CalculateControlLimit" setting keeps the
// limits stored, on every road as on the save: four samples count, and the limits stay 11, 9, 3.
// The host's window still moves them: after sample 6 typed and deleted those of samples 3 and 4.
TEST_P(StoredFiguresTest, TheUsersStoredLimitsStandOnEveryRoadButTheHostsWindow) {
  SaveSetting("CalculateControlLimit", "1");
  for (const Road road_taken : {Road::kTyped, Road::kSampleDeleted, Road::kHomogenised,
                                Road::kMarked, Road::kEngineUpdate}) {
    Fresh();
    Globals().StoredLimitsOptionA = true;
    Travel(road_taken, 4);
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
                ElementsAre("11|9|3"))
        << NameOf(road_taken);
    EXPECT_THAT(dialogs.Errors(), IsEmpty()) << NameOf(road_taken);
  }
  Fresh().Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
  Globals().CalCtrlLimit = true;
  TypeSamples(6);
  road.Choose(road.FindSample(6), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
              ElementsAre("10.648|9.605|1.313"));
}

// With the host's window the limits are those of the last complete block of two: sample 6 typed
// and deleted leaves samples 3 and 4, X-double-bar 10.126667, R-bar 0.51, S-bar 0.260908.
TEST_P(StoredFiguresTest, TheHostsWindowAfterADeletionIsTheLastCompleteBlockLeft) {
  Globals().CalCtrlLimit = true;
  job->Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
  TypeSamples(6);
  road.Choose(road.FindSample(6), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
              ElementsAre("10.648|9.605|1.313|0|0.67|0"));
}

// The user's stored limits setting holds the limits at the save, but not against the host's window,
// which works them out over the last complete block: samples 1 and 2, X-double-bar 10.126667 and
// R-bar 0.555.
TEST_P(StoredFiguresTest, TheUsersStoredLimitsGiveWayOnlyToTheHostsWindow) {
  for (const bool hosts_window : {false, true}) {
    Fresh().Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
    Globals().StoredLimitsOptionA = true;
    Globals().CalCtrlLimit = hosts_window;
    SaveSetting("CalculateControlLimit", "1");
    TypeSamples(2);
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
                ElementsAre(hosts_window ? "10.694|9.559|1.429" : "11|9|3"))
        << hosts_window;
  }
}

// Sample 2 taken out of the first block of three, by a click on the engine's chart, by the mark of
// a station's chart, or before the engine's job update: samples 1, 3 and 4 fix the limits, with
// X-double-bar 10.128889, R-bar 0.583333 and S-bar 0.296823, in place of those stored before.
TEST_P(StoredFiguresTest, TheEngineStoresTheLimitsOfTheSamplesThatCount) {
  for (const Road road_taken : {Road::kHomogenised, Road::kMarked, Road::kEngineUpdate}) {
    Fresh().Sample(kSamples[0]).Sample(kOff).Sample(kSamples[1]).Sample(kSamples[2]);
    if (road_taken == Road::kHomogenised) ClickToHomogenise(job->header(), 2, dialogs);
    if (road_taken == Road::kMarked) HomogeniseMarked(job->header(), 2);
    if (road_taken == Road::kEngineUpdate) {
      job->Homogenise(2);
      UpdateJobThroughEngine(job->header(), "XBARR");
    }
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
                ElementsAre("10.726|9.532|1.502|0|0.762|0"))
        << NameOf(road_taken);
    EXPECT_THAT(dialogs.Errors(), IsEmpty()) << NameOf(road_taken);
  }
}

// Limits fixed once do not move the centre of the indices: all five samples, s 0.242458 about
// 10.14.
TEST_P(StoredFiguresTest, LimitsFixedOnceLeaveTheIndicesOnEveryReadingThatCounts) {
  job->Parameter({{"CentPercentInspInd", "Y"}});
  TypeSamples(5);
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk from JobParameter")), ElementsAre("1.375|1.182"));
}

// A job of single readings inspected in full: the limits are those of individuals over the first
// five, mean 0.018 and MR-bar (0.002 + 0.003 + 0.004 + 0.002) / 5 = 0.0022, with E2 2.659 and D4
// 3.267 of moving ranges of two.
TEST_P(StoredFiguresTest, SingleReadingsTakeTheLimitsOfIndividuals) {
  job->Parameter({{"SampleSize", 1},
                  {"SubGroupSize", 1},
                  {"CentPercentInspInd", "Y"},
                  {"PrecisionInd", 3},
                  {"LSLValue", 0},
                  {"USLValue", 0.05},
                  {"NominalValue", 0.025},
                  {"RecalcLimitAfterSamples", 5},
                  {"UCLXBar", 0.05},
                  {"LCLXBar", 0},
                  {"UCLr", 0.05}});
  for (const double reading : {0.017, 0.019, 0.016, 0.020, 0.018}) job->Sample({reading});
  road.Show(ConnectionString(), "mnuXMRChart");
  Type("0.018");
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("6"));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr from JobParameter")),
              ElementsAre("0.0238|0.0122|0.0072|0"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The control shows what the save stored as the station writes numbers: the panel the indices
// over the readings of the four samples (s 0.236233 about 10.126667 give Pp 1.411 and Ppk 1.232),
// the grid the mean of sample 2, and the readout of sample 4 its mean and readings.
TEST_P(StoredFiguresTest, TheControlShowsTheStoredFiguresAsTheStationWritesNumbers) {
  job->Parameter({{"CentPercentInspInd", "Y"}});
  TypeSamples(4);
  const auto shown = [&](const char* name) {
    return road.Chart().findChild<QLabel*>(name)->text();
  };
  EXPECT_EQ(shown("lblCpValue") + " " + shown("lblCpkValue"), WrittenAt(GetParam(), "1.41 1.23"));
  EXPECT_EQ(road.Chart().findChild<QTableWidget*>("grdReading")->item(4, 2)->text(),
            WrittenAt(GetParam(), "10.113333333"));
  road.FindSample(4);
  const QString readout = shown("lblReadingToolTip");
  for (const char* figure : {"XBar : 10.12", " 10.33", " 10.08", " 9.95"}) {
    EXPECT_TRUE(readout.contains(WrittenAt(GetParam(), figure))) << readout.toStdString();
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Single readings with sigma R-bar / d2 over the last samples too: their R-bar is the mean moving
// range, with the d2 1.128 of moving ranges of two. All three readings, by months: MR-bar 0.54 / 3
// about 10.086; the last two: MR-bar 0.315 / 2 about 10.0635.
TEST_P(StoredFiguresTest, SingleReadingsTakeTheMovingRangeForTheIndicesOfTheLastSamples) {
  struct Case {
    int months;
    int last_samples;
    const char* indices;
  };
  for (const Case& c :
       {Case{1, 0, "1.044|0.865|1.044|0.865"}, Case{0, 2, "1.044|0.865|1.194|1.042"}}) {
    Fresh().Parameter({{"SampleSize", 1},
                       {"SubGroupSize", 1},
                       {"CentPercentInspInd", "Y"},
                       {"CpkCalcFlag", "RBARBYD2"},
                       {"MonthCpk", c.months},
                       {"CpkPpkLastSamples", c.last_samples},
                       {"LSLValue", 9.5},
                       {"USLValue", 10.5}});
    OpenRevisionOfMarch();
    job->Sample({10.131}).Sample({9.906});
    road.Show(ConnectionString(), "mnuXMRChart");
    Type("10.221");
    SCOPED_TRACE(c.months);
    ExpectFigures(Sql("select Cp, Cpk, LastCp, LastCpk from JobParameter"), c.indices, 3, 2);
  }
}

// By months the save's indices over the last samples cover the open revision's months, at the
// figures' decimals: the twelve readings 9 to 14 about 11.5, s 1.445998, against 6 to 16.
TEST_P(StoredFiguresTest, TheSaveTakesTheIndicesOverTheMonthsOfTheRevision) {
  job->Parameter({{"MonthCpk", 2},
                  {"CpkPpkLastSamples", 1},
                  {"LSLValue", 6},
                  {"USLValue", 16},
                  {"UCLXBar", 16},
                  {"LCLXBar", 6},
                  {"UCLr", 10}});
  OpenRevisionOfMarch();
  job->Sample({9, 10, 11}).Sample({10, 11, 12}).Sample({11, 12, 13}).OpenSample({12, 13});
  road.Show(ConnectionString(), "mnuXBarR");
  Type("14");
  EXPECT_THAT(RowsOf(Sql("select LastCp, LastCpk, LastPp, LastPpk from JobParameter")),
              ElementsAre("1.153|1.037|1.153|1.037"));
}

// Only a mark that says yes leaves a sample out: the blank and the "n" that another system left
// count, the " y " does not. The first three samples: s 0.259588 about 10.128889.
TEST_P(StoredFiguresTest, OnlyAMarkThatSaysYesLeavesASampleOut) {
  job->Sample(kSamples[0]).Sample(kSamples[1]).Sample(kSamples[2]).Sample(kOff);
  for (const auto& [sample_no, mark] : {std::pair{1, " "}, {2, "n"}, {4, " y "}}) {
    Execute(
        Sql("update JobSample set HomogenizationInd = {} where SampleNo = {}", mark, sample_no));
    Execute(
        Sql("update JobReading set HomogenizationInd = {} where SampleNo = {}", mark, sample_no));
  }
  UpdateJobThroughEngine(job->header(), "XBARR");
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.284|1.119|1.284|1.119"));
}

// Another system left sample 3 out on its sample row alone: none of its readings counts for any
// figure, the spread of the last samples included. Samples 1, 2, 4 and 5 count; the first block
// is 1, 2 and 4: X-double-bar 10.124444, R-bar 0.496667 and A2 1.023, D4 2.575 give 10.633, 9.616
// and 1.279; s 0.234863 about 10.141667 over all four, s 0.223985 about 10.142222 over the last
// three, 2, 4 and 5.
TEST_P(StoredFiguresTest, AReadingOfASampleLeftOutOnItsRowCountsNowhere) {
  job->Parameter({{"RepetativeReCalc", "Y"}, {"CpkPpkLastSamples", 3}});
  for (int k = 0; k < 4; ++k) job->Sample(kSamples[k]);
  Execute(Sql("update JobSample set HomogenizationInd = 'Y' where SampleNo = 3"));
  job->OpenSample({kSamples[4][0], kSamples[4][1]});
  road.Show(ConnectionString(), "mnuXBarR");
  Type(QString::number(kSamples[4][2]));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, Cp, Cpk, Pp, Ppk, LastCp, LastCpk, "
                         "LastPp, LastPpk from JobParameter")),
              ElementsAre("10.633|9.616|1.279|1.419|1.218|1.419|1.218|1.488|1.277|1.488|1.277"));
}

// Another system left the second reading of the open sample out: the save that completes the
// sample counts only 9.77 and 10.41 of it, as the engine's update does. Means 10.14, 10.113333
// and 10.09 give X-double-bar 10.114444, R-bar 0.583333; A2 1.023 and D4 2.575 give 10.711, 9.518
// and 1.502; s 0.275097 over the eight readings that count gives Pp 1.212 and Ppk 1.073.
TEST_P(StoredFiguresTest, AReadingLeftOutOfTheOpenSampleCountsInNoFigureOfTheSave) {
  job->Sample(kSamples[0]).Sample(kSamples[1]).OpenSample({kSamples[2][0], kSamples[2][1]});
  Execute(Sql(
      "update JobReading set HomogenizationInd = 'Y' where SampleNo = 3 and ReadingSerialNo = 2"));
  road.Show(ConnectionString(), "mnuXBarR");
  Type(QString::number(kSamples[2][2]));
  const Sql figures("select UCLXBar, LCLXBar, UCLr, Pp, Ppk from JobParameter");
  EXPECT_THAT(RowsOf(figures), ElementsAre("10.711|9.518|1.502|1.212|1.073"));
  UpdateJobThroughEngine(job->header(), "XBARR");
  EXPECT_THAT(RowsOf(figures), ElementsAre("10.711|9.518|1.502|1.212|1.073"));
}

// Sample 1 of two readings, 10.137 and 9.950, completes a block of one: X-bar 10.0435 and range
// 0.187 exactly, though the sample's row holds them at the parameter's two decimals. A2 1.880 and
// D4 3.267 give 10.39506, 9.69194 and 0.610929; sigma 0.187 / 1.128 gives Cp 2.011 and Cpk 1.923,
// over the last samples too.
TEST_P(StoredFiguresTest, TheLimitsComeFromTheExactFiguresOfTheSamples) {
  job->Parameter({{"SampleSize", 2},
                  {"SubGroupSize", 2},
                  {"RepetativeReCalc", "Y"},
                  {"RecalcLimitAfterSamples", 1},
                  {"CpkCalcFlag", "RBARBYD2"},
                  {"CpkPpkLastSamples", 5}});
  road.Show(ConnectionString(), "mnuXBarR");
  Type("10.137");
  Type("9.950");
  EXPECT_THAT(
      RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, Cp, Cpk, LastCp, LastCpk from JobParameter")),
      ElementsAre("10.395|9.692|0.611|2.011|1.923|2.011|1.923"));
  EXPECT_THAT(RowsOf(Sql("select XBar, SampleRange from JobSample")), ElementsAre("10.04|0.19"));
}

// Without a block length no limit is worked out: a limit not stored yet stays so.
TEST_P(StoredFiguresTest, WithoutABlockLengthNoLimitIsWorkedOut) {
  job->Parameter({{"RecalcLimitAfterSamples", 0},
                  {"RepetativeReCalc", "N"},
                  {"UCLs", std::nullopt},
                  {"LCLs", std::nullopt}});
  TypeSamples(2);
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, UCLs, LCLs from JobParameter")),
              ElementsAre("11|9|3|NULL|NULL"));
}

// No sample is complete yet: the deletion of the open sample's last reading from the X chart works
// the figures out as any deletion does, and fewer samples than a block give the starting limits.
TEST_P(StoredFiguresTest, ADeletionBeforeTheFirstSampleGivesTheStartingLimits) {
  job->Parameter({{"CheckSpecLmtInd", "C"}, {"UCLs", 0.5}}).OpenSample({10.12, 10.47});
  road.Show(ConnectionString(), "mnuXChart");
  road.Choose(
      road.FindPoint([](const QString& text) { return text.contains("Reading No. : 2\n"); }),
      "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobReading")), ElementsAre("1"));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs, ColorStatus "
                         "from JobParameter")),
              ElementsAre("10.75|9.25|1.5|0|0|0|N"));
}

// The only sample taken away by each road: where no starting limits apply (indicators that name
// none, or no block length) the stored limits stand, and without a sample that counts every index
// is 0 and the status colour says nothing.
TEST_P(StoredFiguresTest, WithoutASampleThatCountsTheIndicesAreZero) {
  struct Setting {
    const char* check;
    int every;
  };
  for (const Setting setting : {Setting{"N", 3}, Setting{"C", 0}}) {
    for (const Road road_taken :
         {Road::kSampleDeleted, Road::kHomogenised, Road::kMarked, Road::kEngineUpdate}) {
      Fresh()
          .Parameter({{"CLCalculateSpecifyInd", "C"},
                      {"CheckSpecLmtInd", setting.check},
                      {"RecalcLimitAfterSamples", setting.every},
                      {"Cpk", 1.337},
                      {"Ppk", 1.337},
                      {"LastCpk", 1.337},
                      {"LastPpk", 1.337},
                      {"ColorStatus", "G"}})
          .Sample(kSamples[0]);
      if (road_taken == Road::kSampleDeleted) {
        road.Show(ConnectionString(), "mnuXChart");
        road.Choose(LastReadingPoint(road.Chart(), 1), "mnuDeleteReading");
      } else if (road_taken == Road::kHomogenised) {
        ClickToHomogenise(job->header(), 1, dialogs);
      } else if (road_taken == Road::kMarked) {
        HomogeniseMarked(job->header(), 1);
      } else {
        Execute(
            Sql("update JobSample set HomogenizationInd = 'Y'"));  // Left out by another system.
        UpdateJobThroughEngine(job->header(), "XBARR");
      }
      const std::string name = NameOf(road_taken) + " " + setting.check;
      EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, Cp, Cpk, Pp, Ppk, LastCp, LastCpk, "
                             "LastPp, LastPpk, ColorStatus from JobParameter")),
                  ElementsAre("11|9|3|0|0|0|0|0|0|0|0|N"))
          << name;
      EXPECT_THAT(dialogs.Errors(), IsEmpty()) << name;
    }
  }
}

// What the roads store of the figures, the sample rows' included.
QStringList StoredRows() {
  return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs, Cp, Cpk, Pp, Ppk, LastCp, "
                    "LastCpk, LastPp, LastPpk, ColorStatus from JobParameter")) +
         RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation, SetFault, Cp, Cpk, Pp, Ppk, "
                    "ColorStatus from JobSample order by SampleNo"));
}

// Sample 4 typed after sample 3 and deleted leaves what typing sample 3 alone leaves, with readings
// whose figures are no whole numbers.
TEST_P(StoredFiguresTest, ASampleTypedAndDeletedLeavesWhatNeverTypingItLeaves) {
  struct Case {
    const char* rule;
    int every;
    const char* inspection;
  };
  for (const Case& c :
       {Case{"Y", 2, "N"}, Case{"Y", 2, "Y"}, Case{"N", 3, "N"}, Case{"N", 3, "Y"}}) {
    const auto type_three = [&] {
      Fresh().Parameter({{"RepetativeReCalc", c.rule},
                         {"RecalcLimitAfterSamples", c.every},
                         {"CentPercentInspInd", c.inspection}});
      TypeSamples(3);
    };
    type_three();
    for (const double reading : kSamples[3]) Type(QString::number(reading));
    road.Choose(road.FindSample(4), "mnuDeleteReading");
    const QStringList deleted = StoredRows();
    type_three();
    EXPECT_EQ(deleted, StoredRows()) << c.rule << c.every << c.inspection;
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  }
}

// Sample 1 deleted and then the last, sample 4: sample 3, the last again, shows the indices of
// samples 2 and 3 (s 0.258121 about 10.123333), not those it was typed with.
TEST_P(StoredFiguresTest, TheLastSampleLeftByADeletionShowsTheIndicesOfTheSamplesLeft) {
  TypeSamples(3);
  for (const double reading : kSamples[3]) Type(QString::number(reading));
  road.Choose(road.FindSample(1), "mnuDeleteReading");
  road.Choose(road.FindSample(4), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobSample where SampleNo = 3")),
              ElementsAre("1.291|1.132|1.291|1.132"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Each sample that counts is judged against the limits stored now, by its mean and by its range.
// Samples 1 to 3 fix the limits at the save of sample 4: X-double-bar 10.1, R-bar 0.066667, so
// 10.168 / 10.032 and UCLr 0.172; sample 1 lies below, sample 2 above, sample 3 only by its range
// 0.2. Sample 2 deleted: samples 1, 3 and 4, X-double-bar 10.068889 and R-bar 0.073333, give
// 10.144 / 9.994 and UCLr 0.189, which take sample 1 back and still find the range of sample 3.
TEST_P(StoredFiguresTest, TheFaultMarksFollowTheLimitsStoredNow) {
  job->Parameter({{"RepetativeReCalc", "N"}});
  job->Sample({10.0, 10.0, 10.0}).Sample({10.2, 10.2, 10.2}).Sample({10.0, 10.1, 10.2});
  job->OpenSample({10.1, 10.1});
  road.Show(ConnectionString(), "mnuXBarR");
  Type("10.12");
  const Sql marks("select SampleNo, SetFault from JobSample order by SampleNo");
  EXPECT_THAT(RowsOf(marks), ElementsAre("1|Y", "2|Y", "3|Y", "4|N"));
  road.Choose(road.FindSample(2), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
              ElementsAre("10.144|9.994|0.189"));
  EXPECT_THAT(RowsOf(marks), ElementsAre("1|N", "3|Y", "4|N"));
}

// A closed control-limit revision keeps the marks its samples were judged with against its own
// limits. Samples 1 and 2, of February, lie in the revision closed then, inside its limits; samples
// 1 to 3 fix the limits at the save of sample 4 (10.168 / 10.032, UCLr 0.172, as above), which
// judge only samples 3 and 4 again, by the revision's samples or by its month. Sample 3 homogenised
// then: samples 1, 2 and 4, X-double-bar 10.102222 and R-bar 0.006667, give 10.109 / 10.095 and
// UCLr 0.017, beyond which sample 4 lies, while the marks of February still stand.
TEST_P(StoredFiguresTest, AClosedRevisionKeepsTheFaultMarksOfItsSamples) {
  for (const int months : {0, 1}) {
    Fresh().Parameter({{"RepetativeReCalc", "N"}, {"MonthCtrlLimits", months}});
    job->At(QDateTime(QDate(2026, 2, 2), QTime(8, 0)));
    job->Sample({10.0, 10.0, 10.0}).Sample({10.2, 10.2, 10.2});
    job->At(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    job->Sample({10.0, 10.1, 10.2}).OpenSample({10.1, 10.1});
    Execute(Sql("update JobSample set SetFault = 'N'"));
    for (const auto& [from, to, month, index] :
         {std::tuple{1, 2, 2, std::optional(1.2)}, {3, 4, 3, std::nullopt}}) {
      Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                        {"PartParaCode", "P"},
                                                        {"FromSample", from},
                                                        {"ToSample", to},
                                                        {"Month", month},
                                                        {"Year", 2026},
                                                        {"Cp", index},
                                                        {"Cpk", index},
                                                        {"Pp", index},
                                                        {"Ppk", index}}));
    }
    road.Show(ConnectionString(), "mnuXBarR");
    Type("10.12");
    const Sql marks("select SampleNo, SetFault from JobSample order by SampleNo");
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
                ElementsAre("10.168|10.032|0.172"))
        << months;
    EXPECT_THAT(RowsOf(marks), ElementsAre("1|N", "2|N", "3|Y", "4|N")) << months;
    ClickToHomogenise(job->header(), 3, dialogs);
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
                ElementsAre("10.109|10.095|0.017"))
        << months;
    EXPECT_THAT(RowsOf(marks), ElementsAre("1|N", "2|N", "3|N", "4|Y")) << months;
    EXPECT_THAT(dialogs.Errors(), IsEmpty()) << months;
  }
}

// A negative month count holds every stored sample as a closed revision would, yet the sample a
// save completes is judged: samples 1 to 3 as above fix the limits 10.168 / 10.032 at the save of
// sample 4, whose mean 10.233333 lies above; sample 3, whose range 0.2 lies beyond UCLr 0.172,
// keeps its mark.
TEST_P(StoredFiguresTest, UnderANegativeMonthCountTheCompletedSampleIsStillJudged) {
  Fresh().Parameter({{"RepetativeReCalc", "N"}, {"MonthCtrlLimits", -1}});
  job->Sample({10.0, 10.0, 10.0}).Sample({10.2, 10.2, 10.2}).Sample({10.0, 10.1, 10.2});
  job->OpenSample({10.1, 10.1});
  Execute(Sql("update JobSample set SetFault = 'N'"));
  road.Show(ConnectionString(), "mnuXBarR");
  Type("10.5");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr from JobParameter")),
              ElementsAre("10.168|10.032|0.172"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo, SetFault from JobSample order by SampleNo")),
              ElementsAre("1|N", "2|N", "3|N", "4|Y"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// With limits repeated in blocks of two the median chart takes the samples of the stored limits:
// five samples typed leave every complete block from the first, samples 1 to 4, with medians 10.12,
// 10.05, 10.22 and 10.08 about 10.1175 and R-bar 0.5325; with the host's window the last block
// alone, samples 3 and 4, medians about 10.15 and R-bar 0.51. A2 1.187 for medians of three and D4
// 2.575 give the limits the chart shows over the range limits stored, after the save as after a
// fresh load.
TEST_P(StoredFiguresTest, TheMedianChartShowsTheLimitsOfTheStoredBlocks) {
  for (const bool hosts_window : {false, true}) {
    Fresh().Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
    Globals().CalCtrlLimit = hosts_window;
    road.Show(ConnectionString(), "mnuMedianchart");
    for (int k = 0; k < 5; ++k) {
      for (const double reading : kSamples[k]) Type(QString::number(reading));
    }
    const QString expected = hosts_window ? "10.755|9.545|1.313|0" : "10.75|9.485|1.371|0";
    EXPECT_THAT(RowsOf(Sql("select UCLr, LCLr from JobParameter")),
                ElementsAre(expected.section('|', 2)))
        << hosts_window;
    // What the median chart is drawn with.
    const auto shown = [&] {
      const ParameterRecord& parameter = ControlProbe(road.Chart()).Jobs().front().Parameters[0];
      QStringList limits;
      for (const std::optional<double>& limit :
           {parameter.UCLMedian, parameter.LCLMedian, parameter.UCLr, parameter.LCLr}) {
        limits << (limit ? QString::number(*limit) : "NULL");
      }
      return limits.join('|');
    };
    EXPECT_EQ(shown(), expected) << hosts_window;
    road.Close();
    road.Show(ConnectionString(), "mnuMedianchart");
    EXPECT_EQ(shown(), expected) << hosts_window;
    EXPECT_THAT(dialogs.Errors(), IsEmpty()) << hosts_window;
  }
}

// Another system left sample 1 full but without its row: it counts in no figure of the save that
// completes sample 2, as in none of a deletion. Sample 2 alone: s 0.241316 about 10.113333.
TEST_P(StoredFiguresTest, ASampleWithoutItsRowCountsInNoFigureOfTheSave) {
  job->OpenSample(kSamples[0]);
  road.Show(ConnectionString(), "mnuXBarR");
  for (const double reading : kSamples[1]) Type(QString::number(reading));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("2"));
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre("1.381|1.225|1.381|1.225"));
}

// One instrument feeds both parameters of the job, and the station shows P alone: sample 2 deleted
// from P's chart goes for Q too, whose figures are then those of its samples 1, 3 and 4, as P's
// are: X-double-bar 10.131111, R-bar 0.553333, S-bar 0.280762, s 0.249171.
TEST_P(StoredFiguresTest, ASampleDeletedForEveryParameterLeavesEachTheFiguresOfItsSamplesLeft) {
  job->Job({{"SingleInstrument", "Y"}});
  JobFixture other({1, "Q"});
  other.Parameter({{"LSLValue", 9},
                   {"USLValue", 11},
                   {"NominalValue", 10},
                   {"PrecisionInd", 2},
                   {"RecalcLimitAfterSamples", 3}});
  for (int k = 0; k < 4; ++k) {
    job->Sample(kSamples[k]);
    other.Sample(kSamples[k]);
  }
  road.Show(ConnectionString(), "mnuXBarR");
  road.Choose(road.FindSample(2), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select PartParaCode, UCLXBar, LCLXBar, UCLr, UCLs, Cp, Cpk, Pp, Ppk from "
                         "JobParameter order by PartParaCode")),
              ElementsAre("P|10.697|9.565|1.425|0.721|1.338|1.162|1.338|1.162",
                          "Q|10.697|9.565|1.425|0.721|1.338|1.162|1.338|1.162"));
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample where PartParaCode = 'Q'")),
              ElementsAre("1", "3", "4"));
}

// The engine homogenises sample 2 while the station shows the job: the station's next samples
// leave it out as the database does. After sample 6, blocks of two over samples 1, 3, 4 and 5:
// X-double-bar 10.146667, R-bar 0.5725, S-bar 0.289324; all five, s 0.248765 about 10.141333.
TEST_P(StoredFiguresTest, ASampleHomogenisedElsewhereStaysOutOfTheStationsNextSamples) {
  job->Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
  for (int k = 0; k < 4; ++k) job->Sample(kSamples[k]);
  job->OpenSample({kSamples[4][0], kSamples[4][1]});
  road.Show(ConnectionString(), "mnuXBarR");
  ClickToHomogenise(job->header(), 2, dialogs);
  Type(QString::number(kSamples[4][2]));
  for (const double reading : kSamples[5]) Type(QString::number(reading));
  EXPECT_THAT(
      RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, UCLs, Cp, Cpk, Pp, Ppk from JobParameter")),
      ElementsAre("10.732|9.561|1.474|0.743|1.34|1.151|1.34|1.151"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Under full inspection the limits centre on the readings of their window that count. Another
// system left reading 3 of sample 2 out; the two readings pasted to complete sample 4 fix the
// limits on samples 1 to 3, at a station whose numbers take a point as at one whose numbers take a
// comma: their eight readings about 10.0975, R-bar 0.473333 and S-bar 0.249383 give 10.582 / 9.613
// (the mean of the sample means, 10.084444, would give 10.569 / 9.6); all eleven readings, s
// 0.233207 about 10.103636, give Cp 1.429 and Cpk 1.281. The indices of the last three samples
// centre on their eight readings too: s 0.218109 about 10.09 gives Cpk 1.391 (1.409 about the
// mean of the sample means, 10.077778).
TEST_P(StoredFiguresTest, PastedReadingsUnderFullInspectionCentreTheLimitsOnTheReadingsThatCount) {
  Fresh().Parameter({{"CentPercentInspInd", "Y"}, {"CpkPpkLastSamples", 3}});
  for (int k = 0; k < 3; ++k) job->Sample(kSamples[k]);
  job->OpenSample({kSamples[3][0]});
  Execute(
      Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 2 and "
          "ReadingSerialNo = 3"));
  road.Show(ConnectionString(), "mnuXBarR");
  for (const char* reading : {"10.08", "9.95"}) road.Paste(WrittenAt(GetParam(), reading));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, UCLs, Cp, Cpk from JobParameter")),
              ElementsAre("10.582|9.613|1.219|0.64|1.429|1.281"));
  EXPECT_THAT(RowsOf(Sql("select LastCp, LastCpk, LastPp, LastPpk from JobParameter")),
              ElementsAre("1.528|1.391|1.528|1.391"));
  const QTableWidgetItem* cell =
      road.Chart().findChild<QTableWidget*>("grdReading")->item(3, 4);  // X3 of sample 4.
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(), WrittenAt(GetParam(), "9.95"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// While the question about a reading beyond the control limits is open, another station leaves a
// reading out, or the host changes the block or the upper specification limit, or empties the
// parameter's decimals: the save that the answer lets through works the figures out from the rows
// and settings stored by then. The reading 10.8 completes sample 4 (10.33, 10.08, 10.8) above the
// limits of samples 1 to 3.
TEST_P(StoredFiguresTest, WhatChangesWhileTheSavesQuestionIsOpenCountsInItsFigures) {
  struct Case {
    const char* change;
    Sql statement;
    const char* figures;  // UCLXBar, LCLXBar, UCLr, UCLs, Cp, Cpk.
  };
  const Case cases[] = {
      // Samples 1 (10.12, 9.83), 2 and 3 fix the limits; s 0.299135 of eleven readings.
      {"reading out",
       Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 1 and "
           "ReadingSerialNo = 2"),
       "10.551|9.596|1.202|0.663|1.114|0.94"},
      // Samples 1 and 2 fix them.
      {"block of 2", Sql("update JobParameter set RecalcLimitAfterSamples = 2"),
       "10.694|9.559|1.429|0.721|1.119|0.898"},
      // The limits stay; s 0.297845 of twelve readings about 10.1975 under 10.8.
      {"USL 10.8", Sql("update JobParameter set USLValue = 10.8"),
       "10.726|9.532|1.502|0.762|1.007|0.674"},
      // A setting emptied counts as a fresh load reads it: no decimals, figures to one.
      {"decimals emptied", Sql("update WoQapParameter set PrecisionInd = NULL"),
       "10.7|9.5|1.5|0.8|1.1|0.9"},
  };
  for (const Case& c : cases) {
    Fresh();
    Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
    for (int k = 0; k < 3; ++k) job->Sample(kSamples[k]);
    job->OpenSample({10.33, 10.08});
    road.Show(ConnectionString(), "mnuXBarR");
    dialogs.while_open = [&, changed = false]() mutable {
      if (!std::exchange(changed, true)) Execute(c.statement);
    };
    Type("10.8");
    dialogs.while_open = nullptr;
    SCOPED_TRACE(c.change);
    EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Control Limits! Accept?"));
    ExpectFigures(Sql("select UCLXBar, LCLXBar, UCLr, UCLs, Cp, Cpk from JobParameter"), c.figures,
                  4, 4);
  }
}

}  // namespace
}  // namespace spc
