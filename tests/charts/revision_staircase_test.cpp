#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "chart_scene.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr Colour kFirst = RgbColour(102, 0, 51);
constexpr Colour kSecond = RgbColour(0, 102, 204);
constexpr Colour kThird = RgbColour(102, 102, 0);

class RevisionStaircaseTest : public DatabaseTest {
 protected:
  // Samples 1 to 14 under three revisions, starting at samples 1, 6 and 11.
  RevisionStaircaseTest() {
    struct Revision {
      int from, to;
      double ucl, lcl, ucl_r;
    };
    for (const Revision r :
         {Revision{1, 5, 13, 7, 6}, Revision{6, 10, 14, 8, 7}, Revision{11, 20, 15, 9, 8}}) {
      Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                        {"PartParaCode", "P"},
                                                        {"FromSample", r.from},
                                                        {"ToSample", r.to},
                                                        {"UCLXBar", r.ucl},
                                                        {"LCLXBar", r.lcl},
                                                        {"UCLr", r.ucl_r},
                                                        {"LCLr", 0}}));
      for (int sample_no = r.from; sample_no <= std::min(r.to, 14); ++sample_no) {
        records.push_back({.SampleNo = sample_no,
                           .upper = (r.ucl + r.lcl) / 2,
                           .lower = 2,
                           .date = QDate(2026, 3, sample_no),
                           .revision = std::make_shared<const RevisionLimits>(
                               RevisionLimits{r.ucl, r.lcl, 0, r.ucl_r, 0, 0})});
      }
    }
    engine.modes.DisplayMultipleControlLimits = true;
    engine.revisions.FromSampleNo = 1;
    engine.revisions.ToSampleNo = 14;
  }

  // The upper limit segments of the staircase, as (slot from, slot to, colour).
  std::vector<std::tuple<int, int, Colour>> UpperSteps(double ucl_y_of_13) const {
    std::vector<std::tuple<int, int, Colour>> steps;
    const double slot = 8.0 * canvas.Width() / 10 / 14;
    for (const BoxCall& box : canvas.Of<BoxCall>()) {
      if (box.corner.y() != box.opposite.y() || box.corner.y() > ucl_y_of_13 + 1) continue;
      if (box.colour != kFirst && box.colour != kSecond && box.colour != kThird) continue;
      const auto slot_of = [&](double x) {
        return static_cast<int>(std::lround((x - canvas.Width() / 10) / slot));
      };
      steps.emplace_back(slot_of(box.corner.x()), slot_of(box.opposite.x()), box.colour);
    }
    return steps;
  }

  JobFixture job;
  ChartEngineState engine = ChartFormEngine(job);
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
};

TEST_F(RevisionStaircaseTest, EachRevisionIsAStepAfterAGapOfOneSlot) {
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmChart");
  EXPECT_EQ(engine.upper_scale.ucl(), 15);
  EXPECT_EQ(engine.upper_scale.lcl(), 7);
  std::vector<std::tuple<int, int, Colour>> expected;
  for (int slot = 1; slot <= 4; ++slot) expected.emplace_back(slot - 1, slot, kFirst);
  expected.emplace_back(5, 6, kSecond);
  for (int slot = 6; slot <= 9; ++slot) expected.emplace_back(slot - 1, slot, kSecond);
  expected.emplace_back(10, 11, kThird);
  for (int slot = 11; slot <= 13; ++slot) expected.emplace_back(slot - 1, slot, kThird);
  EXPECT_EQ(UpperSteps(engine.upper_scale.ScreenY(13)), expected);
  const std::vector<QString> texts = canvas.Texts();
  for (const char* caption : {"UCLx 13", "LCLx 7", "UCLx 14", "LCLx 8", "UCLx 15", "LCLx 9"}) {
    EXPECT_THAT(texts, Contains(caption));
  }
  EXPECT_THAT(texts, Not(Contains("UCLx")));
  for (const BoxCall& band : canvas.Of<BoxCall>()) {
    if (band.corner.y() != band.opposite.y()) {
      EXPECT_EQ(band.colour, colours::kWhite);
    }
  }
}

TEST_F(RevisionStaircaseTest, ThePointsOfARevisionAreTestedAgainstItsOwnLimits) {
  records[0].upper = 14.5;  // Inside the chart's scale, beyond its own revision's 13.
  records[6].upper = 13.5;  // Inside its own revision's 14.
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmChart");
  const std::vector<CircleCall> marks = canvas.Of<CircleCall>();
  ASSERT_EQ(marks.size(), 14u);
  EXPECT_EQ(marks[0].colour, colours::kRed);
  EXPECT_EQ(marks[6].colour, colours::kBlack);
}

// A revision without a lower limit steps its upper limit alone: no caption, no segment at 0 and
// no centre for the missing side.
TEST_F(RevisionStaircaseTest, ARevisionWithoutALimitStepsOnlyTheOneItHas) {
  Execute(Sql("update ControlLimitsRevision set LCLXBar = null where FromSample = 11"));
  const auto without_lower =
      std::make_shared<const RevisionLimits>(RevisionLimits{.UCLXBar = 15, .UCLr = 8});
  for (ChartRecord& record : records) {
    if (record.SampleNo >= 11) record.revision = without_lower;
  }
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmChart");
  EXPECT_EQ(engine.upper_scale.lcl(), 7);
  const std::vector<QString> texts = canvas.Texts();
  EXPECT_THAT(texts, IsSupersetOf({"UCLx 15", "LCLx 7", "LCLx 8"}));
  EXPECT_THAT(texts, Not(Contains("LCLx 0")));
  int third = 0;
  for (const BoxCall& box : canvas.Of<BoxCall>()) {
    if (box.colour != kThird) continue;
    ++third;
    EXPECT_DOUBLE_EQ(box.corner.y(), engine.upper_scale.ScreenY(15));
  }
  EXPECT_EQ(third, 4);  // The step's slot and the three after it.
}

TEST_F(RevisionStaircaseTest, TheRangeChartStepsAfreshWithItsOwnCaptions) {
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmChart");
  canvas.Forget();
  DrawBarRSMRChartForOnOffLine(engine, canvas, records, "frmChart");
  EXPECT_EQ(engine.lower_scale.ucl(), 8);
  const std::vector<QString> texts = canvas.Texts();
  for (const char* caption : {"UCLr 6", "UCLr 7", "UCLr 8", "LCLr 0"}) {
    EXPECT_THAT(texts, Contains(caption));
  }
  EXPECT_THAT(texts, Not(Contains("UCLr")));
  EXPECT_EQ(engine.steps.StepUCLr, 8);
}

// Without a lower limit on any revision on show, neither chart takes 0 for it: the points give
// that side of the scale, and no caption or value stands for it.
TEST_F(RevisionStaircaseTest, RevisionsWithoutALowerLimitScaleThatSideOnThePoints) {
  Execute(Sql("update ControlLimitsRevision set LCLXBar = null, LCLr = null"));
  for (ChartRecord& record : records) {
    record.revision = std::make_shared<const RevisionLimits>(
        RevisionLimits{.UCLXBar = record.revision->UCLXBar, .UCLr = record.revision->UCLr});
  }
  DrawXBarChartForOnOffLine(engine, canvas, records, "frmChart");
  DrawBarRSMRChartForOnOffLine(engine, canvas, records, "frmChart");
  EXPECT_EQ(engine.upper_scale.ucl(), 15);
  EXPECT_EQ(engine.upper_scale.lcl(), 10);  // The lowest mean, halfway between 13 and 7.
  EXPECT_EQ(engine.lower_scale.ucl(), 8);
  EXPECT_EQ(engine.lower_scale.lcl(), 2);  // Every range.
  for (const QString& text : canvas.Texts()) {
    EXPECT_FALSE(text.startsWith("LCL") || text.startsWith("0")) << text.toStdString();
  }
}

// Samples 1 to 20 as AddSamples draws them, under two revisions from samples 1 and 11.
class OnlineRevisionsTest : public DatabaseTest {
 protected:
  OnlineRevisionsTest() { AddSamples(job, 20); }

  // The limits of the two revisions, each with those its columns give.
  static void Revisions(const Columns& first, const Columns& second) {
    for (const auto& [from, to, limits] : {std::tuple{1, 10, first}, std::tuple{11, 20, second}}) {
      Columns row = {
          {"JobSerialNo", 1}, {"PartParaCode", "P"}, {"FromSample", from}, {"ToSample", to}};
      row.insert(row.end(), limits.begin(), limits.end());
      Execute(InsertInto(Sql("ControlLimitsRevision"), row));
    }
  }

  // The measurement form's X-bar chart of several revisions, and its range chart.
  void Draw() {
    engine = OnlineEngine(job);
    engine.modes.DisplayMultipleControlLimits = true;
    DrawXBarChartForOnOffLine(engine, canvas, records, "frmMeasurement");
    DrawBarRSMRChartForOnOffLine(engine, canvas, records, "frmMeasurement");
  }

  JobFixture job;
  ChartEngineState engine;
  RecordingCanvas canvas{19200, 9000};
  ChartRecords records;
};

TEST_F(OnlineRevisionsTest, TheMeasurementFormReadsTheNewestPageOfItsRevisions) {
  Revisions({{"UCLXBar", 13}, {"LCLXBar", 7}, {"UCLr", 6}, {"LCLr", 0}},
            {{"UCLXBar", 14}, {"LCLXBar", 8}, {"UCLr", 6}, {"LCLr", 0}});
  Draw();
  ASSERT_EQ(records.size(), 14u);
  EXPECT_EQ(records.front().SampleNo, 7);
  EXPECT_EQ(records.front().revision->UCLXBar, 13);
  EXPECT_EQ(records.back().revision->UCLXBar, 14);
  EXPECT_EQ(engine.upper_scale.ucl(), 14);
  EXPECT_EQ(engine.upper_scale.lcl(), 7);
  EXPECT_THAT(canvas.Texts(), IsSupersetOf({"UCLx 13", "UCLx 14", "LCLx 7", "LCLx 8"}));
}

// The measurement form's charts of revisions that have no lower limits: the lowest mean and the
// lowest range of the window on show give that side of each scale.
TEST_F(OnlineRevisionsTest, RevisionsWithoutALowerLimitScaleThatSideOnTheSamples) {
  Revisions({{"UCLXBar", 13}, {"UCLr", 6}}, {{"UCLXBar", 14}, {"UCLr", 6}});
  Draw();
  ASSERT_EQ(records.size(), 14u);
  // Samples 7 to 20: the lowest mean 10 + 2 sin(4.9), of sample 8; the lowest range
  // 3 + 2 cos(15.3), of sample 18, plotted to the parameter's two decimals.
  EXPECT_NEAR(engine.upper_scale.lcl(), 8.035, 0.001);
  EXPECT_NEAR(engine.lower_scale.lcl(), 1.16, 1e-9);
  EXPECT_EQ(engine.limits.LCLs, "");
  EXPECT_THAT(canvas.Texts(), Not(Contains("LCLx 0")));
}

}  // namespace
}  // namespace spc
