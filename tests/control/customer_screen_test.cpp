// The customer's arrangement of the control's screen.
#include <gmock/gmock.h>

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class CustomerScreenTest : public DatabaseTest {
 protected:
  CustomerScreenTest() {
    for (int i = 0; i < 3; ++i) job.Sample({10, 10.1, 9.9});
  }

  // The flags are set in the order given, and an empty list never touches the setting. They have
  // to precede SetDatabase, which loads the control.
  void Show(OcxControlChart& chart, bool control_load, std::vector<bool> flags) {
    SetUsualHostSettings(chart, ConnectionString(), 1, "P");
    chart.SetForAutoScroll(true);
    chart.SetForAutoScrollJobs("1;P");
    chart.SetControlLoad(control_load);
    for (bool flag : flags) chart.SetFennickFlag(flag);
    chart.SetDatabase("SQLITE");
  }

  // The control is not shown as a window, so its layout is activated by hand before the picture is
  // taken.
  static QImage Picture(OcxControlChart& chart) {
    chart.layout()->activate();
    return chart.grab().toImage();
  }

  // A misspelt name throws; otherwise a check that something is hidden could pass for a child that
  // does not exist.
  static bool Shown(const OcxControlChart& chart, const char* name) {
    auto* child = chart.findChild<QWidget*>(name);
    if (child == nullptr) throw std::runtime_error(std::string("no child ") + name);
    return child->isVisibleTo(&chart);
  }

  JobFixture job;
};

TEST_F(CustomerScreenTest, TheLogoHeadsTheScreenAndTheCustomerBarEndsIt) {
  OcxControlChart chart;
  Show(chart, true, {true});
  for (const char* customer : {"FraLogo", "FraImage", "FraProcessCpDetails", "lblComparisonReport",
                               "cmdDupPrev", "cmdDupNext", "CmdDupRefresh", "FraDupBottom"}) {
    EXPECT_TRUE(Shown(chart, customer)) << customer;
  }
  // The normal parts still exist under the customer's arrangement and are only hidden.
  for (const char* normal : {"FraButton", "fraBottom", "pctCanvas5", "cmdPrev", "cmdNext"}) {
    EXPECT_FALSE(Shown(chart, normal)) << normal;
  }
  EXPECT_EQ(chart.findChild<QLabel*>("lblCUrrentDate")->text(), "Date : 05-Mar-2026");
  // The carousel list "1;P" has a single entry, hence one page.
  EXPECT_EQ(chart.findChild<QLabel*>("lblDupPageOf")->text(), "Page 1 Of 1");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(CustomerScreenTest, EachArrangementLooksTheSameHoweverOftenItIsSet) {
  OcxControlChart once;
  Show(once, true, {true});
  OcxControlChart thrice;
  Show(thrice, true, {true, true, true});
  // Whole pictures are compared, so a part that moved or grew with a repeated setting would show,
  // not only one that appeared.
  EXPECT_EQ(Picture(once), Picture(thrice));

  OcxControlChart normal;
  Show(normal, true, {});
  OcxControlChart back;
  Show(back, true, {true, false, false});
  EXPECT_EQ(Picture(normal), Picture(back));
  // Without this difference the two equalities above would hold even if the flag changed nothing.
  EXPECT_NE(Picture(normal), Picture(once));
  EXPECT_FALSE(Shown(back, "FraProcessCpDetails"));
  EXPECT_FALSE(Shown(back, "FraLogo"));
}

// With the control-load setting off, the flag adds the logo but leaves the normal buttons,
// histogram and carousel bar in place.
TEST_F(CustomerScreenTest, BeforeTheControlIsLoadedOnlyTheLogoAppears) {
  OcxControlChart chart;
  Show(chart, false, {true});
  EXPECT_TRUE(Shown(chart, "FraLogo"));
  EXPECT_TRUE(Shown(chart, "FraButton"));
  EXPECT_TRUE(Shown(chart, "pctCanvas5"));
  EXPECT_FALSE(Shown(chart, "FraProcessCpDetails"));
  EXPECT_FALSE(Shown(chart, "FraDupBottom"));
  EXPECT_TRUE(Shown(chart, "FraAutoScroll"));
}

TEST_F(CustomerScreenTest, TheCustomersPageButtonsPageTheGridAsTheOthersDo) {
  for (int i = 0; i < 42; ++i) job.Sample({10, 10.1, 9.9});  // 45 in all.
  OcxControlChart chart;
  Show(chart, true, {true});
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  // The grid's last row holds the sample numbers and column 1 the first sample of the page; both
  // are read afresh at each call.
  const auto first_sample = [&] { return grid.item(grid.rowCount() - 1, 1)->text(); };
  auto& previous = *chart.findChild<QPushButton*>("cmdDupPrev");
  auto& next = *chart.findChild<QPushButton*>("cmdDupNext");
  // A page holds 20 samples and the newest come first: 45 - 20 + 1 = 26.
  EXPECT_EQ(first_sample(), "26");
  EXPECT_FALSE(next.isEnabled());
  QTest::mouseClick(&previous, Qt::LeftButton);
  EXPECT_EQ(first_sample(), "6");
  EXPECT_TRUE(next.isEnabled());
  // The normal Next button is hidden here, yet it is enabled in step with the customer's.
  EXPECT_TRUE(chart.findChild<QPushButton*>("cmdNext")->isEnabled());
  QTest::mouseClick(&previous, Qt::LeftButton);
  // A full step back from 6 would pass the beginning, so the page stops at 1.
  EXPECT_EQ(first_sample(), "1");
  EXPECT_FALSE(previous.isEnabled());
  QTest::mouseClick(&next, Qt::LeftButton);
  // The step forward counts from the page in view, 1 + 20 = 21, so the pages need not fall where
  // they did on the way back.
  EXPECT_EQ(first_sample(), "21");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(CustomerScreenTest, APreControlChartPagesItsReadingsAsTheGridShowsThem) {
  job.Plan({{"Chart", "1112"}});
  for (int i = 0; i < 7; ++i) job.Sample({11, 11.1, 10.9});  // 30 readings.
  OcxControlChart chart;
  Show(chart, true, {true});
  auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  const auto reading = [&](int column) { return grid.item(1, column)->text(); };
  const auto serial = [&](int column) { return grid.item(grid.rowCount() - 1, column)->text(); };
  // The last 20 of the 30 readings are 11 to 30.
  EXPECT_EQ(serial(1), "11");
  QTest::mouseClick(chart.findChild<QPushButton*>("cmdDupPrev"), Qt::LeftButton);
  // One reading a column, as before the page turned: readings 1 to 20.
  EXPECT_EQ(serial(2), "2");
  // Reading 2 is the second of the first sample. Reading 20 is the second of the seventh sample,
  // the fourth of those around 11, hence 11.1.
  EXPECT_EQ(reading(2), "10.1");
  EXPECT_EQ(serial(20), "20");
  EXPECT_EQ(reading(20), "11.1");
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace spc
