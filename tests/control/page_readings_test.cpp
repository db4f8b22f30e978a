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
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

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

  // The texts of the page, over the whole job or, with a period, as the chart dates form draws
  // it from its transfer's tag "SEARCH".
  static std::vector<QString> PageTexts(const char* code, bool history, bool windowed) {
    const LoadedJob loaded = LoadJobData(1, "P", history);
    if (loaded.Jobs.size() != 1) return {};
    const JobRecord& record = loaded.Jobs.front();
    clsGeneralWeb engine;
    engine.State().layout.CanvasZoom = 1;
    RecordingCanvas canvas(12000, 9000);
    QString trend_summary;
    if (!windowed) {
      DrawChartFormPage(engine, code, {record, record.Parameters.front(), history}, canvas, false,
                        trend_summary);
    } else {
      // The form reads an archived job's period from the history tables.
      Globals().ChartDataSource = "SEARCH";
      engine.State().modes.HistoryGlobalJobs = history;
      CurrentReportWindow() = {QDate(2026, 3, 2), QDate(2026, 3, 2), QTime(8, 2), QTime(8, 5)};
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
