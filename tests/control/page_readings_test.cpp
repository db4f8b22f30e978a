// The chart form's pages count the readings that the screen counts: those of the samples that are
// not homogenised and of the open sample, each with a value, on every page, live and archived,
// sampled and inspected in full, over the whole job and over a period of the chart dates form.
#include <gmock/gmock.h>

#include <QLabel>

#include <vector>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// What a page prints of the readings that count, worked by hand from them.
struct Figures {
  int n = 0;
  QString mean;
  QString s;
  QString max;
  QString min;
  // About the mean and deviation as the page prints them, under full inspection the readings'.
  QString skewness;
  double pp = 0;  // Over the specification 6 to 16.
  // The pre-control chart's points: in a period also those of the five samples that set it up.
  int pre_control = 0;
};

// A value that another system left out.
std::vector<std::pair<const char*, SqlValue>> MissingValues() {
  return {{"NULL", std::nullopt}, {"blank", " "}};
}

// Samples of three, 10 11 12, 9 10 11, 11 12 14 (homogenised), 10 12 13 and 9 10 13, taken a
// minute apart from 08:00 on 2 March, and a live job's open sample of 15 and 9 at 08:05 with a
// row that another system left without a value.
class PageReadingsTest : public DatabaseTest {
 protected:
  void Take(bool history, const char* inspection) {
    JobFixture job({1, "P", history});
    job.Parameter({{"CentPercentInspInd", inspection}});
    job.Sample({10, 11, 12}).Sample({9, 10, 11}).Sample({11, 12, 14});
    job.Sample({10, 12, 13}).Sample({9, 10, 13}).Homogenise(3);
    if (history) return;
    job.OpenSample({15, 9});
    InsertForeignReading(6, 3, std::nullopt);
  }

  // The job's parameter again, without samples or readings.
  static JobFixture Afresh() {
    Execute(Sql("delete from JobSample"));
    Execute(Sql("delete from JobReading"));
    return JobFixture({1, "P"});
  }

  // The texts of the page, over the whole job or, with a period, as the chart dates form draws
  // it from its transfer's tag "SEARCH".
  static std::vector<QString> PageTexts(const char* code, bool history, bool windowed) {
    const LoadedJob loaded = LoadJobData(1, "P", history);
    if (loaded.Jobs.size() != 1) return {};
    const JobRecord& record = loaded.Jobs.front();
    clsGeneralWeb engine;
    StateInHand(engine).layout.CanvasZoom = 1;
    RecordingCanvas canvas(12000, 9000);
    QString trend_summary;
    if (!windowed) {
      DrawChartFormPage(engine, code, {record, record.Parameters.front(), history}, canvas, false,
                        trend_summary);
    } else {
      // The form reads an archived job's period from the history tables.
      Globals().ChartDataSource = "SEARCH";
      StateInHand(engine).modes.HistoryGlobalJobs = history;
      SetReportWindow({QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 2), QTime(8, 5)});
      DrawChartFormPageOfSource(engine, code, {record, record.Parameters.front()}, canvas, false,
                                trend_summary);
    }
    std::vector<QString> texts = canvas.Texts();
    for (QString& text : texts) text = text.simplified();
    return texts;
  }
};

TEST_F(PageReadingsTest, EveryPagePrintsTheFiguresOfTheReadingsThatTheScreenCounts) {
  struct Case {
    bool history;
    bool windowed;
    Figures figures;
  };
  // By hand: live, the twelve readings of the samples that count and the open sample's two; in
  // the period from 08:02, those of samples 4 and 5 and the open one; archived, the same without
  // the open sample.
  const Case cases[] = {
      {false, false, {14, "11.000", "1.797", "15", "9", "0.835", 0.9272, 14}},
      {false, true, {8, "11.375", "2.200", "15", "9", "0.438", 0.7576, 14}},
      {true, false, {12, "10.833", "1.403", "13", "9", "0.352", 1.1875, 12}},
      {true, true, {6, "11.167", "1.722", "13", "9", "-0.027", 0.9676, 12}},
  };
  for (const char* inspection : {"N", "Y"}) {
    const bool full = inspection == std::string_view("Y");
    for (const Case& c : cases) {
      Execute(Sql("delete from {}", TableName(JobTable::kSample, c.history)));
      Execute(Sql("delete from {}", TableName(JobTable::kReading, c.history)));
      Take(c.history, inspection);
      const Figures& f = c.figures;
      const QString n = "N : " + QString::number(f.n);
      const QString s = "S SQRT : " + f.s;
      std::vector<std::pair<const char*, std::vector<QString>>> pages = {
          {"XBARR", {n, s}},
          {"XBARS", {n, s}},
          {"MEDN", {n, s}},
          {"XMRCT", {n, s}},
          {"XCHT", {n, s, "Mean : " + f.mean}},
          {"HIST", {n, s, "Xmax : " + f.max + ".000", "Xmin : " + f.min + ".000"}},
          {"COMB", {n, s, "Xmax : " + f.max, "Xmin : " + f.min}},
      };
      if (full) {
        pages[5].second.insert(pages[5].second.end(),
                               {"X : " + f.mean, "Skewness : " + f.skewness});
        pages[6].second.push_back("Xdbar : " + f.mean);
      }
      for (const auto& [code, printed] : pages) {
        SCOPED_TRACE(testing::Message() << code << (c.history ? " archived " : " live ")
                                        << inspection << (c.windowed ? " period" : " whole"));
        EXPECT_THAT(PageTexts(code, c.history, c.windowed), IsSupersetOf(printed));
      }
      SCOPED_TRACE(testing::Message() << (c.history ? "archived " : "live ") << inspection
                                      << (c.windowed ? " period" : " whole"));
      PageTexts("PRECT", c.history, c.windowed);
      EXPECT_EQ(RowsOf(Sql("select count(*) from PCTDetail")),
                QStringList{QString::number(f.pre_control)});
      // A trend of a live job has one week, whose point counts the same readings.
      if (!c.history) {
        PageTexts("PP", c.history, c.windowed);
        EXPECT_EQ(RowsOf(Sql("select BatchNo from XDetail")), QStringList{QString::number(f.n)});
        EXPECT_NEAR(QueryNumber(Sql("select PpValue from XDetail")), f.pp, 1e-3);
      }
    }
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Inspected in full, a job whose every sample is homogenised has no reading that counts: its
// pages print no figures, as when it is sampled, rather than those of no reading.
TEST_F(PageReadingsTest, AJobWithoutAReadingThatCountsPrintsNoFigures) {
  JobFixture job({1, "P"});
  job.Parameter({{"CentPercentInspInd", "Y"}});
  for (int sample_no = 1; sample_no <= 5; ++sample_no)
    job.Sample({10, 11, 12}).Homogenise(sample_no);
  for (const char* code : {"XBARR", "XBARS", "MEDN", "XMRCT", "XCHT", "HIST", "COMB"}) {
    for (const bool windowed : {false, true}) {
      SCOPED_TRACE(testing::Message() << code << (windowed ? " period" : " whole"));
      for (const QString& text : PageTexts(code, false, windowed)) {
        EXPECT_FALSE(text.startsWith("N :") || text.startsWith("S SQRT :")) << text.toStdString();
      }
    }
  }
  PageTexts("PRECT", false, false);
  EXPECT_EQ(RowsOf(Sql("select count(*) from PCTDetail")), QStringList{"0"});
}

// Inspected in full, samples 10 11 12, 9 - 11, 10 12 13 and 9 10 13 with a row that another system
// left without a value, NULL or blank: no page takes it as a reading of 0. By hand, the eleven
// readings have the mean 120 / 11 = 10.909 and, the first taken as 0, the mean moving range
// 19 / 11 = 1.727; the median of the second sample is that of 9 and 11.
TEST_F(PageReadingsTest, AReadingWithoutAValueIsNoPointOnAnyPage) {
  for (const auto& [name, missing] : MissingValues()) {
    JobFixture job = Afresh();
    job.Parameter({{"CentPercentInspInd", "Y"}});
    job.Sample({10, 11, 12}).Sample({9, 10, 11}).Sample({10, 12, 13}).Sample({9, 10, 13});
    Execute(Update(Sql("JobReading"), {{"Reading", missing}},
                   Sql("SampleNo = 2 and ReadingSerialNo = 2")));
    SCOPED_TRACE(name);
    EXPECT_THAT(PageTexts("XCHT", false, false), IsSupersetOf({"N : 11", "Mean : 10.909"}));
    EXPECT_THAT(PageTexts("XMRCT", false, false),
                IsSupersetOf({"N : 11", "Xdbar : 10.909", "MRBar : 1.727"}));
    EXPECT_THAT(RowsOf(Sql("select Xvalue, MRValue from XMRDetail order by ReadingNo")),
                ElementsAre("10|0", "11|1", "12|1", "9|3", "11|2", "10|1", "12|2", "13|1", "9|4",
                            "10|1", "13|3"));
    PageTexts("MEDN", false, false);
    EXPECT_THAT(RowsOf(Sql("select SampleNo, MedianValue from MedianDetail order by SampleNo")),
                ElementsAre("1|11", "2|10", "3|12", "4|10"));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Medians 10.1, 10.4 and 10.0 and ranges 0.3, 0.3 and one left NULL or blank, the limits worked out
// over the block of three: R-bar is 0.3 over the two ranges there are, the limits
// 10.167 -+ 1.187 * 0.3, and the sample without its range has no point on the range chart.
TEST_F(PageReadingsTest, TheMedianPageTakesOnlyTheRangesThereAre) {
  for (const auto& [name, missing] : MissingValues()) {
    JobFixture job = Afresh();
    job.Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 3}});
    job.Sample({10.0, 10.1, 10.3}).Sample({10.2, 10.4, 10.5}).Sample({9.9, 10.0, 10.2});
    Execute(Update(Sql("JobSample"), {{"SampleRange", missing}}, Sql("SampleNo = 3")));
    SCOPED_TRACE(name);
    PageTexts("MEDN", false, false);
    EXPECT_THAT(RowsOf(Sql("select UCLMedian, LCLMedian, RBar from MedianHeader")),
                ElementsAre("10.523|9.811|0.3"));
    EXPECT_THAT(RowsOf(Sql("select SampleNo, SampleRange from MedianDetail order by SampleNo")),
                ElementsAre("1|0.3", "2|0.3", "3|NULL"));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The screen's panel of the same job counts the same readings as the pages above.
TEST_F(PageReadingsTest, TheScreenCountsTheSameReadings) {
  for (const bool history : {false, true}) {
    Take(history, "Y");
    OcxControlChart chart;
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(1);
    chart.SetParameterCodes("P");
    chart.SetHistoryJob(history);
    chart.SetDatabase("SQLITE");
    const auto text = [&](const char* name) { return chart.findChild<QLabel*>(name)->text(); };
    SCOPED_TRACE(history);
    EXPECT_EQ(text("lblTotalReadingsValue"), history ? "12" : "14");
    EXPECT_EQ(text("lblMaxValue"), history ? "13.0000" : "15.0000");
    EXPECT_EQ(text("lblMinValue"), "9.0000");
  }
}

}  // namespace
}  // namespace spc
