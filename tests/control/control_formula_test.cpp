// The formula panel and the switch between the two computations of the capability values.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "control/formula_text.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

// Compared whole with the returned text, so the line ends and the uneven spacing, such as the two
// blanks before the last 3, are part of the expectation.
constexpr char kRBarText[] =
    "STDEV = Rbar/D2\r\nCp  = USL - LSL / 6 * STDEV\r\nCpk = Min(Cpl, Cpu)\r\n"
    "Cpl = XDoubleBar - LSL / 3 * STDEV\r\nCpu = USL - XDoubleBar /  3 * STDEV";

// The flag or the index name can each select the square-root method: "SQRT" does so for Cp, and
// "PP" does so with an empty flag.
TEST(FormulaTextTest, ChoosesTheMethodByFlagOrByTheIndexName) {
  const FormulaText square_root = FormulaOf("SQRT", "Cp");
  EXPECT_EQ(square_root.caption, "Square Root Method");
  EXPECT_THAT(square_root.text.toStdString(),
              StartsWith("STDEV= Sqrt[ ( ( X1 + X2 + ...Xn2) - n (XBAR) 2) /  (n-1)]\r\n"
                         "Cp  = USL - LSL / 6 * STDEV\r\nCpk = min (Cpl, Cpu)\r\n"));

  // The flag is matched by case: "Sqrt" is not "SQRT", so Cp falls to the range method.
  const FormulaText other_case = FormulaOf("Sqrt", "Cp");
  EXPECT_EQ(other_case.caption, "Rbar/D2");
  EXPECT_EQ(other_case.text, kRBarText);

  const FormulaText performance = FormulaOf("", "PP");
  EXPECT_EQ(performance.caption, "Square Root Method");
  // section() from field 1 drops the STDEV line and keeps the rest, where the names have turned
  // from Cp and Cpk to Pp and Ppk.
  EXPECT_EQ(performance.text.section("\r\n", 1),
            "Pp  = USL - LSL / 6 * STDEV\r\nPpk = min (Ppl, Ppu)\r\n"
            "Ppl = XDoubleBar - LSL / 3 * STDEV\r\nPpu = USL - XDoubleBar /  3 * STDEV");
}

class ControlFormulaTest : public DatabaseTest {
 protected:
  ControlFormulaTest() {
    // Four different values, so that a shown pair tells which computation it came from: 1.33 and
    // 2. from LastCp and LastCpk, 1.5 and 1.25 from LastPp and LastPpk.
    job.Parameter({{"LastCp", 1.33333},
                   {"LastCpk", 2},
                   {"LastPp", 1.5},
                   {"LastPpk", 1.25},
                   {"CpkCalcFlag", "SQRT"}});
    job.Readings({10.0, 10.4, 10.1, 10.2, 9.9, 10.0});
  }

  // SetDatabase comes last because it loads the control with the settings made before it. Called
  // again on the same chart, this serves as a refresh.
  void Show() {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString());
    chart.SetOstrelMarn(true);
    chart.SetDatabase("SQLITE");
  }

  // Throws with the child's name instead of handing back a null reference. findChild matches the
  // type as well, so a child of another class than Widget also counts as missing.
  template <typename Widget = QLabel>
  Widget& Child(const char* name) {
    auto* child = chart.findChild<Widget*>(name);
    if (child == nullptr) throw std::runtime_error(std::string("no child ") + name);
    return *child;
  }

  // Captions and values in one text, so that one comparison also catches a value standing under
  // the wrong name.
  QString Capability() {
    return Child("lblCpforStatistics").text() + " " + Child("lblCpValue").text() + ", " +
           Child("lblCpkforStatistics").text() + " " + Child("lblCpkValue").text();
  }

  // Declared before the chart, so the control is destroyed first, while the job fixture still
  // exists.
  JobFixture job;
  OcxControlChart chart;
};

TEST_F(ControlFormulaTest, TheCheckBoxShowsTheOtherComputationUnderTheSameNames) {
  Show();
  ASSERT_EQ(Capability(), "Cp 1.33, Cpk 2.");
  auto& method = Child<QCheckBox>("chkCpCpkSqrMethod");
  method.click();
  EXPECT_EQ(Capability(), "Cp 1.5, Cpk 1.25");
  method.click();
  EXPECT_EQ(Capability(), "Cp 1.33, Cpk 2.");
  // The third click leaves the box checked, which gives the refresh something to clear.
  method.click();
  Show();  // A refresh clears the box and shows the parameter's own computation.
  EXPECT_FALSE(method.isChecked());
  EXPECT_EQ(Capability(), "Cp 1.33, Cpk 2.");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// A host without buttons of its own takes the installation's options, the square-root method
// among them, with the first refresh.
TEST_F(ControlFormulaTest, TheSquareRootSwitchOfTheOptionsShowsWithTheFirstRefresh) {
  // Show() is not used here, since it would set the switch on the control itself; this way the
  // stored option alone can bring up the check box.
  SaveSetting("OstrelMarn", "1", "Options");
  chart.resize(1024, 700);
  SetUpStation(chart, ConnectionString());
  chart.SetVisibleButton(false);
  chart.SetDatabase("SQLITE");
  // The chart is never shown in this test, so isVisible() would be false for every child;
  // isVisibleTo() tells whether the child would appear along with the chart.
  EXPECT_TRUE(Child<QCheckBox>("chkCpCpkSqrMethod").isVisibleTo(&chart));
  EXPECT_TRUE(Child("lblCpCpkSqrRootMethod").isVisibleTo(&chart));
  EXPECT_EQ(Child("lblCpCpkSqrRootMethod").text(), "Cp/Cpk by Square Root Method");
}

// The check box is left alone, so the panel's title and text follow from the fixture's CpkCalcFlag
// of "SQRT".
TEST_F(ControlFormulaTest, TheFormulaPanelExplainsTheParametersMethod) {
  Show();
  auto& panel = Child<QGroupBox>("FraFormula");
  EXPECT_TRUE(panel.isHidden());
  QTest::mouseClick(&Child<QPushButton>("CmdFormula"), Qt::LeftButton);
  EXPECT_FALSE(panel.isHidden());
  EXPECT_EQ(panel.title(), "Square Root Method");
  EXPECT_THAT(Child("lblFormula").text().toStdString(), StartsWith("STDEV= Sqrt["));
  QTest::mouseClick(&Child<QPushButton>("CmdFormulaExit"), Qt::LeftButton);
  EXPECT_TRUE(panel.isHidden());
}

// The control as a host's window on a screen of its size: the panel takes the place of the small
// histogram, or on the customer's screen of the pictures, so the window keeps its size, with the
// panel's Exit, the carousel and Refresh in it, and what gave its place is back after Exit.
TEST_F(ControlFormulaTest, TheFormulaPanelLeavesTheWindowAsItWas) {
  for (const bool customer : {false, true}) {
    SCOPED_TRACE(customer ? "customer" : "normal");
    OcxControlChart shown;
    SetUpStation(shown, ConnectionString());
    shown.SetForAutoScroll(true);
    shown.SetForAutoScrollJobs("1;P");
    shown.SetControlLoad(true);
    shown.SetFennickFlag(customer);
    shown.SetDatabase("SQLITE");
    const auto child = [&](const char* name) { return shown.findChild<QWidget*>(name); };
    // The events are processed after the click so that pending layout work is done before sizes
    // and positions are read.
    const auto click = [&](const char* name) {
      QTest::mouseClick(child(name), Qt::LeftButton);
      QCoreApplication::processEvents();
    };
    QWidget& displaced = *child(customer ? "FraImage" : "pctCanvas5");
    const char* bar = customer ? "FraDupBottom" : "FraAutoScroll";
    const char* refresh = customer ? "CmdDupRefresh" : "cmdRefresh";
    // The same control goes through all the sizes, so each pass also starts from what the Exit of
    // the pass before left behind.
    for (const QSize size :
         {QSize(1024, 700), QSize(1024, 768), QSize(1280, 800), QSize(1366, 768)}) {
      SCOPED_TRACE(size.width());
      shown.resize(size);
      shown.show();
      QCoreApplication::processEvents();
      click("CmdFormula");
      EXPECT_EQ(shown.size(), size);
      EXPECT_TRUE(displaced.isHidden());
      for (const char* name : {"CmdFormulaExit", "lblFormula", bar, refresh}) {
        const QWidget& widget = *child(name);
        EXPECT_TRUE(widget.isVisibleTo(&shown)) << name;
        // A visible widget can still lie partly outside the window, so its whole rectangle, moved
        // into the control's coordinates, has to fit.
        EXPECT_TRUE(shown.rect().contains(QRect(widget.mapTo(&shown, QPoint()), widget.size())))
            << name;
      }
      click("CmdFormulaExit");
      EXPECT_EQ(shown.size(), size);
      EXPECT_FALSE(displaced.isHidden());
    }
  }
}

}  // namespace
}  // namespace spc
