// The chart form's pages as the host draws them: every page under its header band, the figures
// of its panel and the points of a capability trend, a click on the number of trends of the
// X-bar/R and combined pages for their summary, and on a point for its readout.
#include <gmock/gmock.h>

#include <QImage>
#include <QLocale>
#include <QPrinter>
#include <QRegularExpression>

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/state_in_hand.h"
#include "../statistics/reference_data.h"
#include "support/decimal_comma.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// The page of `chart_code` for job 1's parameter P on `canvas`, drawn as the control draws it.
void DrawPage(const char* chart_code, clsGeneralWeb& engine, RecordingCanvas& canvas) {
  const LoadedJob loaded = LoadJobData(1, "P", false);
  if (loaded.Jobs.size() != 1) return;
  const JobRecord& record = loaded.Jobs.front();
  StateInHand(engine).layout.CanvasZoom = 1;  // As the printer's page is drawn.
  QString trend_summary;
  DrawChartFormPage(engine, chart_code, {record, record.Parameters.front()}, canvas, false,
                    trend_summary);
}

// The texts of that page.
std::vector<QString> PageTexts(const char* chart_code, clsGeneralWeb& engine) {
  RecordingCanvas canvas(12000, 9000);
  DrawPage(chart_code, engine, canvas);
  return canvas.Texts();
}

std::vector<QString> PageTexts(const char* chart_code) {
  clsGeneralWeb engine;
  return PageTexts(chart_code, engine);
}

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

// A host may ask before its window is laid out, or for more than a picture can hold.
TEST_F(ChartPagesTest, APageOfNoPixelsOrOfTooManyIsAnEmptyImage) {
  for (const QSize size : {QSize(0, 0), QSize(-5, -5), QSize(1, 0), QSize(100000, 100000),
                           QSize(16384, 16384), QSize(16384, 4097)}) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    EXPECT_TRUE(chart.ChartPageImage("XBARR", size).isNull());
    EXPECT_TRUE(chart.WearTrendImage("A", "Micrometer", size).isNull());
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
  EXPECT_EQ(chart.ChartPageImage("XBARR", {16, 12}).size(), QSize(16, 12));
}

TEST_F(ChartPagesTest, APagePrintsAcrossItsSheetAsItIsDrawn) {
  // The host's printer as it comes, A4 upright; the page is wider than high.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("page.pdf"));
  chart.PrintChartPage("XBARR", printer);
  ASSERT_TRUE(dialogs.Errors().isEmpty());
  const QRegularExpressionMatch sheet = QRegularExpression(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")
                                            .match(QString::fromLatin1(ReadFile(Path("page.pdf"))));
  ASSERT_TRUE(sheet.hasMatch());
  // A4 across, in points.
  EXPECT_NEAR(sheet.captured(1).toDouble(), 842, 1);
  EXPECT_NEAR(sheet.captured(2).toDouble(), 595, 1);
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

// The pages with figures print the sigma of the mean range that the page's fetch worked out:
// ranges of 0.3 in samples of three, 0.3 / 1.693.
TEST_F(ChartPagesTest, ThePagesFiguresGiveTheSigmaOfTheMeanRange) {
  for (const char* code : {"XBARR", "XBARS", "XMRCT", "MEDN"}) {
    SCOPED_TRACE(code);
    EXPECT_THAT(PageTexts(code), testing::Contains("S Rbar/D2 : 0.18"));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The median page's limits come from the samples that fix them, while the bar over "R" and the
// panel's R-bar are the mean range of every sample, and the line midway between the range limits
// carries its own value. By hand, in samples of three fixed on the first two: the medians 10.1 and
// 10.2 and the ranges 0.2 and 0.3 give X-median-bar 10.15 and R-bar 0.25, so 10.15 +- 1.187 x 0.25
// and 2.575 x 0.25 = 0.644, midway 0.322; the ranges 0.2, 0.3 and 1.0 of all three give 0.5.
class MedianPageTest : public DatabaseTest {};

TEST_F(MedianPageTest, TheRangeLimitsComeFromTheirWindowAndTheMeanRangeFromEverySample) {
  JobFixture job;
  job.Parameter({{"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 2}})
      .Sample({10.0, 10.2, 10.1})
      .Sample({10.0, 10.3, 10.2})
      .Sample({10.2, 11.2, 10.5});
  clsGeneralWeb engine;
  RecordingCanvas canvas(12000, 9000);
  DrawPage("MEDN", engine, canvas);
  EXPECT_THAT(canvas.Texts(), testing::IsSupersetOf(
                                  {"UCLx : 10.447", "LCLx : 9.853", "Xdbar : 10.150",
                                   "UCLr : 0.644", "LCLr : 0.000", "CL - 0.322", "RBar : 0.500"}));
  // The "R" under the bar stands at 0.5 on the range chart, as its limits' captions stand at
  // theirs; the row of ranges has an "R" of its own further left.
  std::map<QString, QPointF> at;
  for (const TextCall& text : canvas.Of<TextCall>()) {
    if (text.text != u"R" || !at.contains("R") || text.at.x() > at["R"].x())
      at[text.text] = text.at;
  }
  ASSERT_TRUE(at.contains("UCLmr") && at.contains("LCLmr") && at.contains("R"));
  EXPECT_NEAR((at["R"].y() - at["UCLmr"].y()) / (at["LCLmr"].y() - at["UCLmr"].y()),
              (0.644 - 0.5) / 0.644, 0.01);
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The S chart of the X-bar/S page lies between the S limits: the stored ones, never those of the
// range chart, or without them B4 x S-bar. Each sample's deviation is that of 0, 0.2 and -0.1
// about its base, 0.15275; S-bar 0.15 at two decimals, and 2.568 x 0.15 = 0.39.
TEST_F(ChartPagesTest, TheSChartTakesTheSLimits) {
  job.Parameter({{"UCLs", 3}, {"LCLs", 0.05}, {"UCLr", 6.4}, {"LCLr", 0}});
  EXPECT_THAT(PageTexts("XBARS"),
              testing::IsSupersetOf({"Sbar : 0.15", "UCLs : 3.00", "LCLs : 0.05", "3.00"}));
  Execute(Sql("update JobParameter set UCLs = null, LCLs = null"));
  EXPECT_THAT(PageTexts("XBARS"), testing::IsSupersetOf({"UCLs : 0.39", "LCLs : 0.00", "0.39"}));
  for (const QString& text : PageTexts("XBARS"))
    EXPECT_FALSE(text.contains("6.40")) << text.toStdString();
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Samples of one reading: the moving ranges of 10, 12 and 9 are 2 and 3, and MR-bar counts the
// first reading's as 0, 5 / 3; their sigma is 1.667 / 1.128, d2 of two readings, 1.478, on every
// page that prints it.
class MovingRangePageTest : public DatabaseTest {};

TEST_F(MovingRangePageTest, SamplesOfOneGiveTheSigmaOfTheMeanMovingRange) {
  JobFixture job;
  job.Parameter({{"SampleSize", 1}});
  for (const double reading : {10.0, 12.0, 9.0}) job.Sample({reading});
  EXPECT_THAT(PageTexts("XMRCT"), testing::Contains("MRBar : 1.667"));
  for (const char* code : {"XMRCT", "XBARR", "HIST", "COMB"}) {
    SCOPED_TRACE(code);
    EXPECT_THAT(PageTexts(code), testing::Contains("S Rbar/D2 : 1.478"));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Samples of one reading have no range: their R-bar is the mean moving range, and where a page
// works its limits out they are those of individuals, sampled or inspected in full. The readings
// 10, 12, 9 and 10.4 fill the block of four: mean 10.35 and MR-bar (2 + 3 + 1.4) / 4 = 1.6 give
// 10.35 +- 2.659 * 1.6.
TEST_F(MovingRangePageTest, SamplesOfOneTakeTheLimitsOfIndividuals) {
  JobFixture job;
  job.Parameter({{"SampleSize", 1}, {"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 4}});
  for (const double reading : {10.0, 12.0, 9.0, 10.4}) job.Sample({reading});
  const std::vector<QString> limits = {"UCLx : 14.604", "LCLx : 6.096"};
  for (const char* inspection : {"N", "Y"}) {
    SCOPED_TRACE(inspection);
    job.Parameter({{"CentPercentInspInd", inspection}});
    EXPECT_THAT(PageTexts("HIST"), testing::IsSupersetOf(limits));
    const std::vector<QString> combined = PageTexts("COMB");
    EXPECT_THAT(combined, testing::IsSupersetOf(limits));
    EXPECT_THAT(combined, testing::Contains("RBar : 1.600"));
    EXPECT_THAT(PageTexts("XBARR"), testing::Contains("RBar : 1.600"));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Box-Cox follows the moving ranges of the readings in the order they were taken, however the
// database returns the rows of the histogram's table: here the table's last row number is taken
// by another station, so that the page's rows are numbered at random. The New York ozone figures
// are far from normal by Anderson-Darling; worked apart at lambda 0.20339 with the limits 1 and
// 200, the days in turn give Cp 1.31697 and Cpk 1.22791.
class HistogramOrderTest : public DatabaseTest {};

TEST_F(HistogramOrderTest, BoxCoxTakesThePagesReadingsInTheOrderTheyWereTaken) {
  JobFixture job;
  job.Parameter({{"SampleSize", 1}, {"LSLValue", 1}, {"USLValue", 200}, {"PrecisionInd", 3}})
      .Readings(kOzone);
  Execute(Sql("delete from Company"));
  Execute(Sql("insert into Company (ConfidenceLevel, NonNormalityType) values (0.05, 'B')"));
  Execute(
      Sql("insert into HistDetail (rowid, ChartSerialNumber, Reading, StationNo) "
          "values (9223372036854775807, 1, 50, 'ELSEWHERE')"));
  clsGeneralWeb engine;
  StationCharts& station = StateInHand(engine).station_charts;
  station.UseNormalityTest = station.UseAndersonDarling = true;
  EXPECT_THAT(PageTexts("HIST", engine), testing::IsSupersetOf({"Cp : 1.3170", "Cpk : 1.2279"}));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The job of the two samples whose capability is worked by hand, on a control of the host.
class CapabilityPageTest : public DatabaseTest {
 protected:
  CapabilityPageTest() {
    job.TwoSampleCapabilityCase();
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(1);
    chart.SetParameterCodes("P");
    chart.SetDatabase("SQLITE");
  }

  JobFixture job;
  OcxControlChart chart;
};

// A homogenised sample counts in none of a histogram page's figures, whatever the parameter's
// chart choice or inspection. By hand, from the readings 9.9, 10.0, 10.1, 10.0, 10.2 and 10.4 of
// the other two samples: mean 10.1, standard deviation 0.17889, and Cp 1.881 by R-bar / d2 of
// 0.3 / 1.693.
TEST_F(CapabilityPageTest, AHomogenisedSampleCountsInNoneOfTheHistogramsFigures) {
  job.Sample({13.0, 14.0, 13.5}).Homogenise(3);
  for (const char* inspection : {"N", "Y"}) {
    job.Parameter({{"CentPercentInspInd", inspection}});
    const bool sampled = inspection == std::string_view("N");
    for (const char* option_code : {"1111", "2111"}) {
      job.Plan({{"Chart", option_code}});
      std::vector<QString> histogram = {"N : 6", "S SQRT : 0.179", "Xmax : 10.400", "X : 10.100"};
      std::vector<QString> combined = {"N : 6", "S SQRT : 0.179", "Xmax : 10.4", "Xdbar : 10.100"};
      if (sampled) {
        histogram.push_back("Cp : 1.881");
        combined.push_back("Cp : 1.881");
      }
      for (const auto& [code, figures] :
           {std::pair("HIST", histogram), std::pair("COMB", combined)}) {
        SCOPED_TRACE(testing::Message() << code << " " << option_code << " " << inspection);
        EXPECT_THAT(PageTexts(code), testing::IsSupersetOf(figures));
      }
    }
    SCOPED_TRACE(inspection);
    EXPECT_THAT(PageTexts("XBARR"), testing::IsSupersetOf({"N : 6", "Xdbar : 10.100"}));
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// A row stored without a value holds its place in the second sample and is no reading: the
// figures are those of the six readings, with Pp 2 / (6 x 0.17889) = 1.863 and Ppk
// 0.9 / (3 x 0.17889) = 1.677 when sampled.
TEST_F(CapabilityPageTest, ARowWithoutAValueCountsInNoneOfTheHistogramsFigures) {
  InsertForeignReading(2, 4, std::nullopt);
  for (const char* inspection : {"N", "Y"}) {
    job.Parameter({{"CentPercentInspInd", inspection}});
    std::vector<QString> histogram = {"N : 6", "Xmax : 10.400", "X : 10.100"};
    if (inspection == std::string_view("N")) {
      histogram.insert(histogram.end(), {"Pp : 1.863", "Ppk : 1.677"});
    }
    SCOPED_TRACE(inspection);
    EXPECT_THAT(PageTexts("HIST"), testing::IsSupersetOf(histogram));
    EXPECT_THAT(PageTexts("COMB"), testing::IsSupersetOf({"N : 6", "Xdbar : 10.100"}));
    EXPECT_TRUE(dialogs.Errors().isEmpty());
    EXPECT_TRUE(dialogs.Texts().isEmpty());
  }
}

// The points of the trend, by their time: when, Cp, Cpk, Pp and Ppk.
std::vector<Record> TrendPoints() {
  return Query(Sql("select SampleDateTime, XValue, CpkValue, PpValue, PpkValue from XDetail "
                   "order by SampleDateTime"),
               [](const Row& row) { return Record(row); });
}

// A capability trend has a point for each week that holds readings, worked out from that week's
// readings and dated at its first. By hand, with R-bar / d2 and d2 = 1.693: the first week's
// samples (9.9, 10.0, 10.1) and (10.0, 10.2, 10.4) give R-bar 0.3, Cp 1.881, Cpk 1.693 about 10.1,
// and with their standard deviation 0.17889 Pp 1.863, Ppk 1.677; the second week's (9.8, 10.0,
// 10.2) and (9.7, 10.0, 10.3) give R-bar 0.5, Cp and Cpk 1.129 about 10.0, and with 0.22804 Pp and
// Ppk 1.462. The weeks of the job between and after them have no readings and no point.
TEST_F(CapabilityPageTest, EachWeekOfATrendIsPlottedFromItsOwnReadings) {
  QLocale::setDefault(QLocale("de_DE"));  // The weeks' times are read in any locale.
  job.At({QDate(2026, 3, 10), QTime(9, 0)}).Sample({9.8, 10.0, 10.2}).Sample({9.7, 10.0, 10.3});
  for (const char* code : {"CP", "CPK", "PP", "PPK"}) {
    SCOPED_TRACE(code);
    chart.ChartPageImage(code, {800, 600});
    const std::vector<Record> points = TrendPoints();
    ASSERT_EQ(points.size(), 2u);
    const auto expect_week = [](const Record& point, const QDateTime& first,
                                const std::array<double, 4>& indices) {
      EXPECT_EQ(point[0].DateTime(), first);
      for (size_t i = 0; i < indices.size(); ++i)
        EXPECT_NEAR(point[i + 1].Number(), indices[i], 1e-3);
    };
    expect_week(points[0], {QDate(2026, 3, 2), QTime(8, 0)}, {1.881, 1.693, 1.863, 1.677});
    expect_week(points[1], {QDate(2026, 3, 10), QTime(9, 0)}, {1.129, 1.129, 1.462, 1.462});
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// A week whose only sample is homogenised has no reading that counts, and no point, under either
// inspection: the line does not drop to 0. The first week's point is the one above.
TEST_F(CapabilityPageTest, AWeekOfAHomogenisedSampleHasNoPoint) {
  job.At({QDate(2026, 3, 10), QTime(9, 0)}).Sample({9.8, 10.0, 10.2}).Homogenise(3);
  for (const char* inspection : {"N", "Y"}) {
    job.Parameter({{"CentPercentInspInd", inspection}});
    SCOPED_TRACE(inspection);
    chart.ChartPageImage("CP", {800, 600});
    const std::vector<Record> points = TrendPoints();
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0][0].DateTime(), QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    EXPECT_NEAR(points[0][3].Number(), 1.863, 1e-3);
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// Samples of one reading have their trend from the moving ranges, MR-bar over d2 = 1.128, the first
// reading of the second week repeating the last of the first. The first week's 10.0, 10.2, 9.9
// and 10.1 give MR-bar 0.7 / 4, Cp 2.149 and Cpk 2.041 about 10.05, and with their standard
// deviation 0.12910 Pp 2.582 and Ppk 2.453; the second week's 10.1, 9.9, 10.3 and 10.1 give MR-bar
// 0.2, Cp 1.880 and Cpk 1.692 about 10.1, and with 0.16330 Pp 2.041 and Ppk 1.837.
TEST_F(CapabilityPageTest, ATrendOfSamplesOfOneTakesTheMovingRanges) {
  job.Parameter({{"SampleSize", 1}});
  Execute(Sql("delete from JobSample"));
  Execute(Sql("delete from JobReading"));
  job.At({QDate(2026, 3, 2), QTime(8, 0)});
  for (const double reading : {10.0, 10.2, 9.9, 10.1}) job.Sample({reading});
  job.At({QDate(2026, 3, 10), QTime(9, 0)});
  for (const double reading : {10.1, 9.9, 10.3, 10.1}) job.Sample({reading});
  for (const char* inspection : {"N", "Y"}) {
    job.Parameter({{"CentPercentInspInd", inspection}});
    for (const char* code : {"CP", "PPK"}) {
      SCOPED_TRACE(testing::Message() << code << " " << inspection);
      chart.ChartPageImage(code, {800, 600});
      const std::vector<Record> points = TrendPoints();
      ASSERT_EQ(points.size(), 2u);
      const std::array<std::array<double, 4>, 2> weeks = {
          {{2.149, 2.041, 2.582, 2.453}, {1.880, 1.692, 2.041, 1.837}}};
      for (size_t week = 0; week < weeks.size(); ++week) {
        for (size_t i = 0; i < 4; ++i)
          EXPECT_NEAR(points[week][i + 1].Number(), weeks[week][i], 1e-3);
      }
      EXPECT_TRUE(dialogs.Errors().isEmpty());
      EXPECT_TRUE(dialogs.Texts().isEmpty());
    }
  }
}

// The tops of the texts of the range chart under the page's chart of means: the captions of its
// sigma lines, and the value of its upper limit 0.8.
struct RangeChartTexts {
  std::vector<double> sigma_tops;  // +2s, +1s, -1s, -2s.
  double upper_limit_top = 0;
};

RangeChartTexts RangeChartTextsOf(const RecordingCanvas& canvas) {
  RangeChartTexts found;
  std::vector<double> sigma_tops;
  for (const TextCall& text : canvas.Of<TextCall>()) {
    if (QStringList{" +2s", " +1s", " -1s", " -2s"}.contains(text.text)) {
      sigma_tops.push_back(text.at.y());
    }
    if (text.text == u"0.80") found.upper_limit_top = text.at.y();
  }
  // The chart of means draws its own first.
  if (sigma_tops.size() >= 4) found.sigma_tops.assign(sigma_tops.end() - 4, sigma_tops.end());
  return found;
}

// Pages of 9000 twips, the band height h a sixth of it on the combined page and a fifth on the
// other. The range chart's levels lie at 2h + j h / 8, lifted by h (4 + j / 2) / 12 on the
// combined page; the captions of the +-2s and +-1s lines (j = 2, 3, 5, 6) stand there, and on the
// combined page h / 24 higher. The upper limit's value stands at 2h + h / 10, lifted by
// 2.75 h / 8 on the combined page, and then by 6 pixels, or by 40 on paper of the combined page.
TEST_F(ChartPagesTest, TheRangeChartsSigmaCaptionsAndUpperLimitStandWhereThePageSetsThem) {
  job.Parameter({{"UCLXBar", 10.4}, {"LCLXBar", 9.8}, {"UCLr", 0.8}, {"LCLr", 0}});
  Globals().OstrelMarn = true;
  const LoadedJob loaded = LoadJobData(1, "P", false);
  ASSERT_EQ(loaded.Jobs.size(), 1u);
  const JobRecord& record = loaded.Jobs.front();
  struct Case {
    const char* code;
    bool printing;
    double twips_per_pixel;
    std::vector<double> sigma_tops;
    double upper_limit_top;
  };
  for (const Case& c : {
           // h = 1800.
           Case{"XBARR", false, 15, {4050, 4275, 4725, 4950}, 3780 - 6 * 15},
           Case{"XBARR", true, 1.2, {4050, 4275, 4725, 4950}, 3780 - 6 * 1.2},
           // h = 1500.
           Case{"COMB", false, 15, {2687.5, 2812.5, 3062.5, 3187.5}, 2634.375 - 6 * 15},
           Case{"COMB", true, 1.2, {2687.5, 2812.5, 3062.5, 3187.5}, 2634.375 - 40 * 1.2},
       }) {
    SCOPED_TRACE(std::string(c.code) + (c.printing ? " printed" : " on screen"));
    clsGeneralWeb engine;
    StateInHand(engine).layout.CanvasZoom = 1;
    RecordingCanvas canvas(12000, 9000, c.twips_per_pixel);
    QString trend_summary;
    DrawChartFormPage(engine, c.code, {record, record.Parameters.front()}, canvas, c.printing,
                      trend_summary);
    const RangeChartTexts texts = RangeChartTextsOf(canvas);
    EXPECT_THAT(texts.sigma_tops, testing::Pointwise(testing::DoubleNear(0.01), c.sigma_tops));
    EXPECT_NEAR(texts.upper_limit_top, c.upper_limit_top, 0.01);
  }
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The first point of the page that a click finds, scanning it in steps of four pixels.
std::optional<QPoint> FirstReadout(OcxControlChart& chart, QString& readout) {
  for (int y = 0; y < 600; y += 4) {
    for (int x = 0; x < 800; x += 4) {
      if (chart.ChartPageReadoutAt({x, y}, {}, readout)) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

TEST_F(ChartPagesTest, AClickOnAPointShowsItsReadoutWithinThePage) {
  chart.ChartPageImage("XBARR", {800, 600});
  QString readout = "before";
  EXPECT_EQ(chart.ChartPageReadoutAt({2, 2}, {}, readout), std::nullopt);
  EXPECT_EQ(readout, "before");
  const std::optional<QPoint> point = FirstReadout(chart, readout);
  ASSERT_TRUE(point);
  const std::optional<QRect> box = chart.ChartPageReadoutAt(*point, {}, readout);
  ASSERT_TRUE(box);
  EXPECT_TRUE(QRect(0, 0, 800, 600).contains(*box));
  EXPECT_GT(box->left(), point->x());
  // The second sample (10.2, 10.4, 10.1), taken at 08:01, is the first point found; the chart
  // form breaks the sample line and runs the heading on from the operator.
  EXPECT_EQ(readout,
            "   Sample No :  2        \n    XBar : 10.233333333\n    Date : 02-Mar-2026\n"
            "    Time : 08:01:00 AM\n    Operator :     Readings\n" +
                QString(58, u'-') + "\n    10.2\n    10.4\n    10.1\n");
  // Alt shows it again, a little taller.
  QString again;
  const std::optional<QRect> reshown = chart.ChartPageReadoutAt(*point, Qt::AltModifier, again);
  ASSERT_TRUE(reshown);
  EXPECT_EQ(again, readout);
  EXPECT_GT(reshown->height(), box->height());

  // The job's five samples of three fall in one week, which is the trend's one point.
  chart.ChartPageImage("CPK", {800, 600});
  ASSERT_TRUE(FirstReadout(chart, readout));
  EXPECT_TRUE(readout.startsWith("No Of Readings : 15\n")) << readout.toStdString();
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

// The chart form's page orders the readings by their time, the parameter's record by their
// sample: a sample taken before the one numbered ahead of it, as when a clock was set back, comes
// first on the page. The page's top point is the earlier sample's 10.5, which has its own remark.
// Limits that start from the specification while fewer than 25 samples count, over the five
// samples of the pages above: specification 6 to 16, stored limits 14 and 8 for the mean and 5
// for the range. The fifteen readings have the mean 10.07333 and every range is 0.3, so that
// sigma is 0.3 / 1.693 = 0.1772.
class MissingSpecificationPageTest : public ChartPagesTest {
 protected:
  MissingSpecificationPageTest() {
    job.Parameter({{"CLCalculateSpecifyInd", "C"},
                   {"CheckSpecLmtInd", "C"},
                   {"RepetativeReCalc", "N"},
                   {"RecalcLimitAfterSamples", 25},
                   {"CpkCalcFlag", "RBARBYD2"},
                   {"NominalValue", 11},
                   {"UCLXBar", 14},
                   {"LCLXBar", 8},
                   {"UCLr", 5},
                   {"LCLr", 0}});
  }

  void ExpectDrawnWithoutABox() {
    for (const char* code : {"XBARR", "HIST"}) {
      SCOPED_TRACE(code);
      EXPECT_TRUE(HeaderPrinted(chart.ChartPageImage(code, {800, 600})));
    }
    EXPECT_THAT(dialogs.Texts(), testing::IsEmpty());
  }
};

// Without a nominal value the limits centre on the middle of the specification, 11: 11 + 0.75 * 5
// and 11 - 0.75 * 5, and the range's 0.75 * 10.
TEST_F(MissingSpecificationPageTest, WithoutANominalValueTheLimitsCentreOnTheSpecification) {
  Execute(Sql("update JobParameter set NominalValue = null"));
  ExpectDrawnWithoutABox();
  EXPECT_THAT(PageTexts("XBARR"), testing::IsSupersetOf({"UCLx", "14.75", "LCLx", "7.25"}));
}

// Without the upper limit no limit is worked out from the specification, and the stored ones
// stand; the parameter is judged on its lower limit alone: Cp 0, Cpk (10.07333 - 6) / 3 sigma
// = 7.662, and with the readings' s of 0.16676 Ppk 8.142.
TEST_F(MissingSpecificationPageTest, WithoutTheUpperLimitTheLowerOneJudges) {
  Execute(Sql("update JobParameter set USLValue = null"));
  ExpectDrawnWithoutABox();
  EXPECT_THAT(PageTexts("XBARR"), testing::IsSupersetOf({"UCLx", "14.00", "LCLx", "8.00"}));
  EXPECT_THAT(PageTexts("HIST"),
              testing::IsSupersetOf({"USL : ", "Cp : 0.00", "Cpk : 7.66", "Ppk : 8.14"}));
}

// A limit another system left NULL prints empty in the header of every page of samples, as a
// missing nominal value does, at a station with a decimal point and at one with a decimal comma.
TEST_F(MissingSpecificationPageTest, AMissingLimitPrintsEmpty) {
  struct Case {
    const char* indicator;
    std::optional<double> lsl;
    std::optional<double> usl;
    Numbers numbers;
    std::vector<QString> printed;
  };
  const std::vector<Case> cases = {
      {"B", 6, std::nullopt, Numbers::kPoint, {"LSL : 6", "USL :"}},
      {"L", 6, std::nullopt, Numbers::kPoint, {"LSL : 6"}},
      {"B", std::nullopt, 16, Numbers::kPoint, {"LSL :", "USL : 16"}},
      {"U", std::nullopt, 16, Numbers::kPoint, {"LSL :", "USL : 16"}},
      {"B", 6.5, std::nullopt, Numbers::kDecimalComma, {"LSL : 6,5", "USL :"}},
      {"B", std::nullopt, std::nullopt, Numbers::kDecimalComma, {"LSL :", "USL :"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.indicator);
    Execute(Sql("update JobParameter set LSLValue = {}, USLValue = {}, OneSidedInd = {}", c.lsl,
                c.usl, c.indicator));
    std::optional<DecimalCommaStation> comma;
    if (c.numbers == Numbers::kDecimalComma) comma.emplace();
    for (const char* code : {"XBARR", "XBARS", "MEDN", "XMRCT", "COMB"}) {
      SCOPED_TRACE(code);
      std::vector<QString> texts = PageTexts(code);
      for (QString& text : texts) text = text.simplified();
      EXPECT_THAT(texts, testing::IsSupersetOf(c.printed));
      EXPECT_THAT(texts, testing::Not(testing::AnyOf(testing::Contains("USL : 0"),
                                                     testing::Contains("LSL : 0"))));
    }
  }
}

// The bars of the histogram and combined pages, with one limit left NULL, at either station: the
// readings 9.8 to 10.4 straddle the limit 10.05 that is there, so that classes lie on both sides
// of it and take the outer and the inner zone colour, never the colour in hand.
TEST_F(MissingSpecificationPageTest, TheHistogramBarsAreColouredByTheLimitThatIsThere) {
  const Colour outside = RgbColour(255, 255, 0);
  const Colour inside = RgbColour(0, 255, 0);
  struct Case {
    const char* indicator;
    const char* missing;
    Numbers numbers;
  };
  const Case cases[] = {{"B", "USLValue", Numbers::kPoint},
                        {"B", "LSLValue", Numbers::kPoint},
                        {"B", "USLValue", Numbers::kDecimalComma},
                        {"U", "LSLValue", Numbers::kDecimalComma}};
  for (const Case& c : cases) {
    Execute(Sql("update JobParameter set LSLValue = 10.05, USLValue = 10.05, OneSidedInd = {}",
                c.indicator));
    Execute(std::string_view(c.missing) == "USLValue"
                ? Sql("update JobParameter set USLValue = null")
                : Sql("update JobParameter set LSLValue = null"));
    std::optional<DecimalCommaStation> comma;
    if (c.numbers == Numbers::kDecimalComma) comma.emplace();
    for (const char* code : {"HIST", "COMB"}) {
      SCOPED_TRACE(std::string(code) + " " + c.indicator + " " + c.missing +
                   (comma ? " comma" : " point"));
      const LoadedJob loaded = LoadJobData(1, "P", false);
      ASSERT_EQ(loaded.Jobs.size(), 1U);
      const JobRecord& record = loaded.Jobs.front();
      clsGeneralWeb engine;
      StateInHand(engine).layout.CanvasZoom = 1;
      RecordingCanvas canvas(12000, 9000);
      QString trend_summary;
      DrawChartFormPage(engine, code, {record, record.Parameters.front()}, canvas, false,
                        trend_summary);
      int outer = 0;
      int inner = 0;
      for (const BoxCall& box : canvas.Of<BoxCall>()) {
        if (box.colour != colours::kBlack || box.filled) continue;
        outer += box.brush.colour == outside;
        inner += box.brush.colour == inside;
      }
      EXPECT_GT(outer, 0);
      EXPECT_GT(inner, 0);
    }
  }
}

class ChartPageReadoutTest : public DatabaseTest {};

TEST_F(ChartPageReadoutTest, APointReadsOutTheReadingThatThePageDrewThere) {
  JobFixture job;
  job.At({QDate(2026, 3, 2), QTime(9, 0)}).Sample({10.0, 10.1, 10.2});
  job.At({QDate(2026, 3, 2), QTime(8, 0)}).Sample({10.5, 10.1, 10.0});
  for (const auto& [sample_no, remark] : {std::pair(1, "Chip"), std::pair(2, "Burr")}) {
    Execute(
        Sql("insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
            "Remarks) values (1, 'P', {}, 1, {})",
            sample_no, QString(remark)));
  }
  OcxControlChart chart;
  chart.SetConnString(ConnectionString());
  chart.SetJobSerialNo(1);
  chart.SetParameterCodes("P");
  chart.SetDatabase("SQLITE");
  chart.ChartPageImage("XCHT", {800, 600});
  QString readout;
  ASSERT_TRUE(FirstReadout(chart, readout));
  EXPECT_THAT(readout.toStdString(), testing::HasSubstr("Remarks - Burr"));
  EXPECT_TRUE(dialogs.Errors().isEmpty());
}

}  // namespace
}  // namespace spc
