// The statistics panel and the indices of a shown control whose parameter lacks a specification
// limit, as another system may leave one NULL: nothing is counted beyond the missing limit, it adds
// no tail to the defects per million, and without either limit there is no Cpk over the last
// samples.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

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

class LastSamplesIndexTest
    : public MissingLimitStatisticsTest,
      public testing::WithParamInterface<std::tuple<Family, const char*, const char*>> {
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

// An indicator that names no side, with both limits there, takes the lower limit: the mean 10 lies
// 4 above 6, so the Cpk is 4 / (3 * 1.773) = 0.752.
TEST_F(LastSamplesIndexTest, AnIndicatorOfNoSideWithBothLimitsTakesTheLowerOne) {
  job.Parameter({{"SampleSize", 2}, {"OneSidedInd", "X"}});
  TypeTheTwentyFifthSample("mnuXBarR");
  EXPECT_EQ(Parameter().LastSamplesCpkText, "0.752[25]");
}

}  // namespace
}  // namespace spc
