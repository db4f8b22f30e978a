// The statistics panel and the indices of a shown control whose parameter lacks a specification
// limit, as another system may leave one NULL: nothing is counted beyond the missing limit, it adds
// no tail to the defects per million, and without either limit there is no Cpk over the last
// samples.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <tuple>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Family {
  const char* menu;
  int sample_size;
};

// The fixture's specification is 6 to 16.
class MissingLimitStatisticsTest : public DatabaseTest {
 protected:
  static void LeaveOut(QStringView missing) {
    if (missing.contains(u"LSL")) Execute(Sql("update JobParameter set LSLValue = null"));
    if (missing.contains(u"USL")) Execute(Sql("update JobParameter set USLValue = null"));
  }

  void Show(const char* menu = "mnuXBarR") {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
    chart.SetDatabase("SQLITE");
    chart.findChild<QAction*>(menu)->trigger();
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Label(const char* name) { return chart.findChild<QLabel*>(name)->text(); }

  JobFixture job;
  OcxControlChart chart;
};

struct Counted {
  const char* indicator;
  const char* missing;
  const char* above;
  const char* below;
};

class BeyondLimitCountTest
    : public MissingLimitStatisticsTest,
      public testing::WithParamInterface<std::tuple<Family, const char*, Counted>> {};

// Of the readings -2, 10, 12 and the typed 20, -2 lies below the lower limit 6 and 20 above the
// upper limit 16; every one but -2 lies above 0, and -2 below it.
TEST_P(BeyondLimitCountTest, CountsOnlyAgainstTheLimitsThatAreThere) {
  const auto& [family, inspection, c] = GetParam();
  job.Parameter({{"SampleSize", family.sample_size},
                 {"CentPercentInspInd", inspection},
                 {"OneSidedInd", c.indicator}})
      .Readings({-2, 10, 12});
  LeaveOut(QString(c.missing));
  Show(family.menu);
  TypeIntoGrid(Grid(), "20");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobReading")), ElementsAre("4"));
  EXPECT_EQ(Label("lblAboveValue"), c.above);
  EXPECT_EQ(Label("lblBelowValue"), c.below);
}

std::string CountName(const testing::TestParamInfo<BeyondLimitCountTest::ParamType>& info) {
  const auto& [family, inspection, c] = info.param;
  return (QString(family.menu).mid(3) + c.indicator + "Without" + QString(c.missing).remove(u' ') +
          (inspection == std::string("Y") ? "InFull" : "Sampled"))
      .toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Families, BeyondLimitCountTest,
    testing::Combine(testing::Values(Family{"mnuXBarR", 2}, Family{"mnuXBarS", 2},
                                     Family{"mnuMedianchart", 2}, Family{"mnuXChart", 2},
                                     Family{"mnuXMRChart", 1}, Family{"mnuHistogram", 2}),
                     testing::Values("N", "Y"),
                     testing::Values(Counted{"B", "USL", "0", "1"}, Counted{"B", "LSL", "1", "0"},
                                     Counted{"B", "LSL USL", "0", "0"},
                                     Counted{"U", "USL", "0", "0"}, Counted{"L", "LSL", "0", "0"},
                                     Counted{"U", "LSL", "1", "0"}, Counted{"L", "USL", "0", "1"})),
    CountName);

struct Defects {
  const char* indicator;
  const char* missing;
  double upper;  // The specification's upper limit, where it is there.
  double centre;
  const char* inspection;
  const char* dpm;
};

class MissingLimitDefectsTest : public MissingLimitStatisticsTest,
                                public testing::WithParamInterface<Defects> {};

// Two samples of two readings about the centre. Sampled, they lie 0.752 from it: the range 1.504
// over d2 1.128 gives the sigma 4 / 3, and the limit that is there, 4 from the centre, lies 3 sigma
// away: 0.13499 % of the parts beyond it, 1350 per million. Inspected in full, they lie 0.1 from
// it, and no part lies beyond a limit 40 deviations away. A missing limit read as 0 would add
// nearly all the parts on its side, as the centre lies on the other side of 0.
TEST_P(MissingLimitDefectsTest, AMissingLimitAddsNoTail) {
  const Defects& c = GetParam();
  const double half = c.inspection == std::string("Y") ? 0.1 : 0.752;
  job.Parameter({{"SampleSize", 2},
                 {"USLValue", c.upper},
                 {"CentPercentInspInd", c.inspection},
                 {"OneSidedInd", c.indicator}})
      .Readings({c.centre - half, c.centre + half, c.centre - half, c.centre + half});
  LeaveOut(QString(c.missing));
  Show();
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_EQ(Label("lblDPMValue"), c.dpm);
}

INSTANTIATE_TEST_SUITE_P(Limits, MissingLimitDefectsTest,
                         testing::Values(Defects{"B", "USL", 16, 10, "N", "1350"},
                                         Defects{"L", "USL", 16, 10, "N", "1350"},
                                         Defects{"B", "LSL", 3, -1, "N", "1350"},
                                         Defects{"U", "LSL", 3, -1, "N", "1350"},
                                         Defects{"B", "LSL USL", 16, 10, "N", "0"},
                                         Defects{"B", "USL", 16, 10, "Y", "0"},
                                         Defects{"B", "LSL", 3, -1, "Y", "0"},
                                         Defects{"B", "LSL USL", 16, 10, "Y", "0"}));

class LastSamplesTest : public MissingLimitStatisticsTest {
 protected:
  // 24 samples of 9 and 11, and the typed 11 that completes the 25th after the loaded 9: R-bar 2
  // and sigma 2 / 1.128 = 1.773 about the mean 10.
  void TypeTheTwentyFifthSample(const char* menu) {
    for (int sample = 0; sample < 24; ++sample) job.Sample({9, 11});
    job.OpenSample({9});
    Show(menu);
    TypeIntoGrid(Grid(), "11");
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
    EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample")), ElementsAre("25"));
  }

  const ParameterRecord& Parameter() { return probe.Jobs().at(0).Parameters.at(0); }

  ControlProbe probe{chart};
};

class LastSamplesIndexTest
    : public LastSamplesTest,
      public testing::WithParamInterface<std::tuple<Family, const char*, const char*>> {};

// Without either specification limit there is no Cpk over the last samples, as there is no Cp,
// whatever the indicator names.
TEST_P(LastSamplesIndexTest, WithoutEitherLimitThereIsNoCpk) {
  const auto& [family, inspection, indicator] = GetParam();
  job.Parameter({{"SampleSize", 2},
                 {"CpkPpkLastSamples", 2},
                 {"CentPercentInspInd", inspection},
                 {"OneSidedInd", indicator}});
  LeaveOut(u"LSL USL");
  TypeTheTwentyFifthSample(family.menu);
  EXPECT_EQ(Parameter().LastSamplesCpkText, "0[25]");
  EXPECT_THAT(RowsOf(Sql("select LastCp, LastCpk from JobParameter")), ElementsAre("0|0"));
}

INSTANTIATE_TEST_SUITE_P(
    Families, LastSamplesIndexTest,
    testing::Combine(testing::Values(Family{"mnuXBarR", 2}, Family{"mnuXBarS", 2},
                                     Family{"mnuMedianchart", 2}, Family{"mnuXChart", 2},
                                     Family{"mnuHistogram", 2}),
                     testing::Values("N", "Y"), testing::Values("B", "U", "L", "X")));

// An indicator that names no side takes the lower limit while it is there: the mean 10 lies 4 above
// 6, so the Cpk is 4 / (3 * 1.773) = 0.752, with the upper limit or without it; without the lower
// limit there is none.
class UnnamedSideIndexTest
    : public LastSamplesTest,
      public testing::WithParamInterface<std::pair<const char16_t*, const char*>> {};

TEST_P(UnnamedSideIndexTest, TakesTheLowerLimitWhileItIsThere) {
  const auto& [missing, cpk] = GetParam();
  job.Parameter({{"SampleSize", 2}, {"OneSidedInd", "X"}});
  LeaveOut(missing);
  TypeTheTwentyFifthSample("mnuXBarR");
  EXPECT_EQ(Parameter().LastSamplesCpkText, cpk);
}

INSTANTIATE_TEST_SUITE_P(Limits, UnnamedSideIndexTest,
                         testing::Values(std::pair(u"", "0.752[25]"),
                                         std::pair(u"USL", "0.752[25]"),
                                         std::pair(u"LSL", "0[25]")));

// The red lines that run down the most of the histogram: its specification limits, as the bars
// cover the centre line.
int RedLines(const QImage& image) {
  int lines = 0;
  bool in_line = false;
  for (int x = 0; x < image.width(); ++x) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y) red += image.pixelColor(x, y) == QColor(Qt::red);
    const bool line = red > image.height() / 2;
    lines += line && !in_line;
    in_line = line;
  }
  return lines;
}

int PixelsOf(const QImage& image, const QColor& colour) {
  int pixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels += image.pixelColor(x, y) == colour;
  }
  return pixels;
}

// Readings about 5, or about -5, in a specification of -10 to 10, centred on their nominal and
// their control limits: a missing limit draws no line at 0, which stands clear of the bars and the
// other lines.
TEST_F(MissingLimitStatisticsTest, TheHistogramDrawsOnlyTheLimitsThatAreThere) {
  struct Case {
    const char16_t* missing;
    double centre;
    int lines;
  };
  for (const Case& c : {Case{u"", 5, 2}, Case{u"USL", 5, 1}, Case{u"LSL", -5, 1}}) {
    SCOPED_TRACE(QString::fromUtf16(c.missing).toStdString());
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from JobSample"));
    job.Parameter({{"SampleSize", 3},
                   {"LSLValue", -10},
                   {"USLValue", 10},
                   {"NominalValue", c.centre},
                   {"LCLXBar", c.centre - 1.5},
                   {"UCLXBar", c.centre + 1.5}});
    for (const std::array<double, 3>& offsets :
         {std::array{-1.0, -0.5, 0.0}, std::array{0.5, 1.0, 0.2}, std::array{-0.2, 0.3, -0.6},
          std::array{0.8, -0.9, 0.1}}) {
      job.Sample({c.centre + offsets[0], c.centre + offsets[1], c.centre + offsets[2]});
    }
    LeaveOut(c.missing);
    Show();
    chart.show();
    QApplication::processEvents();
    const QImage image = chart.findChild<QWidget*>("pctCanvas5")->grab().toImage();
    EXPECT_EQ(RedLines(image), c.lines);
  }
}

// The bars take the colour of their side of the limits that are there: about 5 inside, the two
// classes of -12 and -11.8 below the lower limit -10, and the upper limit missing.
TEST_F(MissingLimitStatisticsTest, TheHistogramsBarsAreColouredByTheLimitsThatAreThere) {
  job.Parameter({{"SampleSize", 3}, {"LSLValue", -10}, {"NominalValue", 5}});
  job.Sample({-12, -11.8, 5}).Sample({5.5, 4.5, 5.2}).Sample({4.8, 5.3, 4.6});
  LeaveOut(u"USL");
  Show();
  chart.show();
  QApplication::processEvents();
  const QImage image = chart.findChild<QWidget*>("pctCanvas5")->grab().toImage();
  const int share = image.width() * image.height() / 1000;
  EXPECT_GT(PixelsOf(image, Qt::yellow), share);
  EXPECT_GT(PixelsOf(image, Qt::green), share);
}

struct PanelLimits {
  const char16_t* missing;
  const char* unit;
  const char* usl;
  const char* lsl;
};

class MissingLimitPanelTest : public MissingLimitStatisticsTest,
                              public testing::WithParamInterface<PanelLimits> {};

// The panel shows the limits that the parameter has, and nothing for one that it lacks, in
// degrees too.
TEST_P(MissingLimitPanelTest, ShowsNothingForALimitThatIsNotThere) {
  const PanelLimits& c = GetParam();
  Execute(InsertInto(Sql("UnitOfMeasurement"), {{"UomCode", "ANG"}, {"UOMDescription", "Angle"}}));
  job.Parameter({{"UomCode", c.unit}}).Sample({10, 11, 12});
  LeaveOut(c.missing);
  Show();
  if (QString(c.unit) == "ANG") {
    chart.findChild<QCheckBox*>("chkAngle")->setChecked(true);
    QTest::mouseClick(chart.findChild<QPushButton*>("cmdRefresh"), Qt::LeftButton);
  }
  EXPECT_EQ(Label("lblUSLValue"), QString::fromUtf8(c.usl));
  EXPECT_EQ(Label("lblLSLValue"), QString::fromUtf8(c.lsl));
}

INSTANTIATE_TEST_SUITE_P(Limits, MissingLimitPanelTest,
                         testing::Values(PanelLimits{u"USL", "MM", "", "6.00"},
                                         PanelLimits{u"LSL", "MM", "16.00", ""},
                                         PanelLimits{u"LSL USL", "MM", "", ""},
                                         PanelLimits{u"USL", "ANG", "", " 6\u00b0 0' 0\""}));

}  // namespace
}  // namespace spc
