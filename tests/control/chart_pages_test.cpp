// The chart form's pages as the host draws them: every page under its header band, and a click on
// the number of trends of the X-bar/R and combined pages for their summary.
#include <QImage>

#include <optional>

#include "controlchart/ocx_control_chart.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class ChartPagesTest : public DatabaseTest {
 protected:
  ChartPagesTest() {
    job.Parameter({{"PrecisionInd", 1}});
    for (const double base : {10.0, 10.2, 9.9, 10.1, 10.0})
      job.Sample({base, base + 0.2, base - 0.1});
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(1);
    chart.SetParameterCodes("P");
    chart.SetDatabase("SQLITE");
  }

  // Whether the band above the charts, where the header prints, holds any ink.
  static bool HeaderPrinted(const QImage& page) {
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (page.pixel(x, y) != qRgb(255, 255, 255)) return true;
      }
    }
    return false;
  }

  JobFixture job;
  OcxControlChart chart;
};

TEST_F(ChartPagesTest, EveryPageIsDrawnUnderItsHeaderWithoutAMessage) {
  for (const char* code :
       {"XBARR", "XBARS", "XCHT", "CPK", "XMRCT", "MEDN", "PRECT", "HIST", "COMB"}) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(OcxControlChart::HasChartPage(code));
    EXPECT_TRUE(HeaderPrinted(chart.ChartPageImage(code, {800, 600})));
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    EXPECT_TRUE(dialogs.Errors().isEmpty());
  }
}

TEST_F(ChartPagesTest, AClickOnTheNumberOfTrendsShowsTheirSummaryBesideIt) {
  // An 800-pixel page is drawn at zoom 1: "Trends : 0" starts at (533, 64).
  const QPoint on_trends(540, 68);
  for (const char* code : {"XBARR", "COMB"}) {
    SCOPED_TRACE(code);
    chart.ChartPageImage(code, {800, 600});
    QString summary = "before";
    EXPECT_EQ(chart.ChartPageTrendSummaryAt({100, 300}, 200, summary), std::nullopt);
    EXPECT_EQ(summary, "before");
    EXPECT_EQ(chart.ChartPageTrendSummaryAt(on_trends, 200, summary), QPoint(547, 69));
    EXPECT_EQ(summary, "No trends are raised for the parameter(s)");
  }
  // A page without the number has no summary.
  chart.ChartPageImage("XCHT", {800, 600});
  QString summary;
  EXPECT_EQ(chart.ChartPageTrendSummaryAt(on_trends, 200, summary), std::nullopt);
}

}  // namespace
}  // namespace spc
