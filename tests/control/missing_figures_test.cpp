// Another system writes to the job tables too and may leave a figure of a sample or a limit of a
// specification NULL. The figures of the parameter come from the readings of the samples, so that a
// figure of a sample's row that is not there changes none of them, and no limit is worked out from
// a specification limit that is not there.
#include <gmock/gmock.h>

#include <QAction>
#include <QTableWidget>

#include <cmath>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Samples of three with the fixture's specification of 6 to 16 and precision 2. The second sample
// has other figures than the first and the third, so that leaving any of them out shows.
class MissingFiguresTest : public DatabaseTest {
 protected:
  MissingFiguresTest() { job.Sample({10, 11, 12}).Sample({13, 15, 17}); }

  void Show() { ShowToAnAdministrator(chart, ConnectionString()); }

  void Type(const QString& text) {
    TypeIntoGrid(*chart.findChild<QTableWidget*>("grdReading"), text);
  }

  JobFixture job;
  OcxControlChart chart;
};

struct MissingFigure {
  const char* column;
  void (*leave_out)();  // Of sample 2.
};

// UCLXBar, UCLr, UCLs, Cp, Cpk, Pp and Ppk of the three samples (10, 11, 12), (13, 15, 17) and
// (12, 13, 14), whatever figure of a row is missing.
constexpr char kStored[] = "15.728|6.867|3.424|1.058|0.635|0.786|0.471";

class MissingSampleFigureTest : public MissingFiguresTest,
                                public testing::WithParamInterface<MissingFigure> {};

// Cp and Cpk over R-bar / d2 (1.693), and the limits worked out over the three samples once the
// third, 12, 13 and 14, is typed: X-double-bar + 1.023 R-bar, 2.575 R-bar and 2.568 S-bar. The
// readings give X-double-bar 13, R-bar 8 / 3 and S-bar 4 / 3, and the nine of them s = 2.12132,
// whatever figure of sample 2's row is missing.
TEST_P(MissingSampleFigureTest, TheTypedSampleTakesTheFiguresOfTheReadings) {
  const MissingFigure figure = GetParam();
  job.Parameter(
      {{"CpkCalcFlag", "RBARBYD2"}, {"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 3}});
  job.OpenSample({12, 13});
  figure.leave_out();
  Show();
  Type("14");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation from JobSample "
                         "where SampleNo = 3")),
              ElementsAre("3|13|2|1"));
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, UCLr, UCLs, Cp, Cpk, Pp, Ppk from JobParameter")),
              ElementsAre(kStored));
}

// The same three samples are left when a fourth is deleted: Cp, Cpk, Pp and Ppk come out as after
// the typed sample. The indices of the last samples, over the months since the revision of March,
// cover the same three and come out alike.
TEST_P(MissingSampleFigureTest, TheDeletionTakesTheFiguresOfTheReadings) {
  const MissingFigure figure = GetParam();
  job.Parameter({{"CpkCalcFlag", "RBARBYD2"},
                 {"RepetativeReCalc", "Y"},
                 {"RecalcLimitAfterSamples", 3},
                 {"MonthCpk", 2},
                 {"CpkPpkLastSamples", 1}});
  job.Sample({12, 13, 14}).Sample({20, 21, 22});
  Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                    {"PartParaCode", "P"},
                                                    {"FromSample", 1},
                                                    {"Month", 3},
                                                    {"Year", 2026}}));
  figure.leave_out();
  Show();
  ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  4"), "mnuDeleteReading");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2", "3"));
  const QString indices = QString(kStored).section(u'|', 3);
  EXPECT_THAT(RowsOf(Sql("select Cp, Cpk, Pp, Ppk from JobParameter")), ElementsAre(indices));
  EXPECT_THAT(RowsOf(Sql("select LastCp, LastCpk, LastPp, LastPpk from JobParameter")),
              ElementsAre(indices));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, MissingSampleFigureTest,
    testing::Values(
        MissingFigure{
            "SampleRange",
            [] { Execute(Sql("update JobSample set SampleRange = null where SampleNo = 2")); }},
        MissingFigure{"XBar",
                      [] { Execute(Sql("update JobSample set XBar = null where SampleNo = 2")); }},
        MissingFigure{
            "StdDeviation",
            [] { Execute(Sql("update JobSample set StdDeviation = null where SampleNo = 2")); }}),
    [](const testing::TestParamInfo<MissingFigure>& info) { return info.param.column; });

// The limits that the load works out over the samples it holds leave a missing figure out of its
// sum and count alike.
class LoadedFiguresTest : public MissingFiguresTest {
 protected:
  // The limits of the chart that the menu entry shows.
  std::pair<double, double> LimitsShown(const char* menu_entry) {
    Show();
    chart.findChild<QAction*>(menu_entry)->trigger();
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
    const ChartLimits& limits = ControlProbe(chart).Engine().limits;
    // A missing limit is shown as none, which equals no figure.
    return {limits.UCLXBar.value_or(std::nan("")), limits.LCLXBar.value_or(std::nan(""))};
  }
};

// The mean limits of the X-bar/S chart over the first two samples come from their readings, also
// where sample 2's row lacks its mean: X-double-bar (11 + 15) / 2 = 13 and S-bar (1 + 2) / 2 give
// 13 +- 1.954 * 1.5.
TEST_F(LoadedFiguresTest, TheXBarSLimitsOfTheFirstSamplesTakeTheReadingsOfARowWithoutItsMean) {
  job.Parameter({{"RepetativeReCalc", "N"}, {"RecalcLimitAfterSamples", 2}});
  Execute(Sql("update JobSample set XBar = null where SampleNo = 2"));
  EXPECT_EQ(LimitsShown("mnuXBarS"), std::pair(15.931, 10.069));
}

// The median limits over the last block of two: the medians 11 and 15 centre them on 13, and
// without sample 2's range R-bar is sample 1's 2: 13 +- 1.187 * 2.
TEST_F(LoadedFiguresTest, TheMedianLimitsOfTheLastSamplesLeaveAMissingRangeOut) {
  job.Parameter({{"RepetativeReCalc", "Y"}, {"RecalcLimitAfterSamples", 2}});
  Execute(Sql("update JobSample set SampleRange = null where SampleNo = 2"));
  EXPECT_EQ(LimitsShown("mnuMedianchart"), std::pair(15.374, 10.626));
}

// While fewer than 25 samples count, a deletion starts the limits over from 75 % of the tolerance
// about the nominal value.
class StartingLimitsTest : public MissingFiguresTest {
 protected:
  StartingLimitsTest() {
    job.Sample({12, 13, 14});
    job.Parameter({{"CLCalculateSpecifyInd", "C"},
                   {"CheckSpecLmtInd", "C"},
                   {"NominalValue", 11},
                   {"UCLXBar", 14},
                   {"LCLXBar", 8},
                   {"UCLr", 5},
                   {"LCLr", 0}});
    // The figures are stored: the load leaves them as they are.
    Execute(Sql("update JobSample set ColorStatus = 'R'"));
  }

  void DeleteTheLastSample() {
    Show();
    ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  3"), "mnuDeleteReading");
  }

  static QStringList Stored() {
    return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, Cp, Cpk, Pp, Ppk from JobParameter"));
  }
};

// Without a nominal value they are centred on the middle of the specification, 11: 11 + 5 * 0.75
// and 11 - 5 * 0.75, and the range limits 10 * 0.75 and 0. The readings left, 10, 11, 12, 13, 15
// and 17, have s = 2.607681 about the mean 13: Cp and Pp 10 / 6s, Cpk and Ppk 3 / 3s.
TEST_F(StartingLimitsTest, WithoutANominalValueTheyAreCentredOnTheSpecification) {
  Execute(Sql("update JobParameter set NominalValue = null"));
  DeleteTheLastSample();
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2"));
  EXPECT_THAT(Stored(), ElementsAre("14.75|7.25|7.5|0|0.639|0.383|0.639|0.383"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(dialogs.Texts().filter("specification limit"), IsEmpty());
}

// Without an upper specification limit the stored control limits stand, the user is told once,
// and the parameter is judged on its lower limit alone: Cp and Pp 0, Cpk and Ppk 7 / 3s.
TEST_F(StartingLimitsTest, WithoutAnUpperSpecificationLimitTheStoredOnesStand) {
  Execute(Sql("update JobParameter set USLValue = null"));
  DeleteTheLastSample();
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample")), ElementsAre("1", "2"));
  EXPECT_THAT(Stored(), ElementsAre("14|8|5|0|0|0.895|0|0.895"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(dialogs.Texts().filter("specification limit"),
              ElementsAre("Parameter P has no upper specification limit: its control limits are "
                          "not worked out from its specification."));
}

}  // namespace
}  // namespace spc
