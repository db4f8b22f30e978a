// The job carousel on the control: its bars, its page buttons and its timer, with the clock of
// the test standing in for the time of day.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

#include "controlchart/ocx_control_chart.h"
#include "support/canvas_redraw.h"
#include "support/control_timers.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CarouselTest : public DatabaseTest {
 protected:
  CarouselTest() {
    for (int job = 1; job <= 3; ++job) {
      JobFixture fixture({job, QString(QChar('A' + job - 1))});
      for (int i = 0; i < 3; ++i) fixture.Sample({10, 10.1, 9.9});
    }
  }

  // A monitor that pages through `jobs`, showing job 1 with code A first.
  void Show(OcxControlChart& chart, const QString& jobs = "1;A,2;B,3;C") {
    SetUsualHostSettings(chart, ConnectionString(), 1, "A");
    chart.SetForAutoScroll(true);
    chart.SetForAutoScrollJobs(jobs);
    chart.SetDatabase("SQLITE");
  }

  template <typename Widget = QPushButton>
  static Widget& Child(const OcxControlChart& chart, const char* name) {
    auto* child = chart.findChild<Widget*>(name);
    if (child == nullptr) throw std::runtime_error(std::string("no child ") + name);
    return *child;
  }

  // The parameter on show: "A" for job 1, "B" for job 2, "C" for job 3.
  static QString Shown(const OcxControlChart& chart) {
    return Child<QLabel>(chart, "lblParameterBottom").text().section(' ', -1);
  }
  static QString Page(const OcxControlChart& chart) {
    return Child<QLabel>(chart, "lblPageOf").text();
  }

  static void Click(const OcxControlChart& chart, const char* button) {
    QTest::mouseClick(&Child(chart, button), Qt::LeftButton);
  }

  static void Fire(const OcxControlChart& chart, const char* name) { FireTimer(chart, name); }

  // Lets `seconds` pass with a tick of the carousel at their end, and lets its slide run out.
  void TickAfter(const OcxControlChart& chart, int seconds) {
    now = now.addSecs(seconds);
    Fire(chart, "TmrAutoScroll");
    now = now.addSecs(1);
    Fire(chart, "TmrSlide");
  }

  // Shows the list, pages automatically and starts the slide toward its second entry.
  void SetOut(OcxControlChart& chart) {
    Show(chart);
    Child<QCheckBox>(chart, "ChkAutomaticRefresh").setChecked(true);
    Fire(chart, "TmrAutoScroll");
    now = now.addSecs(11);
    Fire(chart, "TmrAutoScroll");
  }

  JobFixture job;
};

TEST_F(CarouselTest, TheTimerPagesBackAndForthAndTheButtonsFollow) {
  OcxControlChart chart;
  Show(chart);
  EXPECT_TRUE(Child<QWidget>(chart, "FraAutoScroll").isVisibleTo(&chart));
  EXPECT_EQ(Page(chart), "Page 1 Of 3");
  EXPECT_EQ(Shown(chart), "A");

  Child<QCheckBox>(chart, "ChkAutomaticRefresh").setChecked(true);
  EXPECT_TRUE(Child<QCheckBox>(chart, "ChkDupAutomaticRefresh").isChecked());
  Fire(chart, "TmrAutoScroll");  // Starts counting the period of 10 seconds.
  std::vector<QString> shown;
  for (int step = 0; step < 4; ++step) {
    TickAfter(chart, 11);
    shown.push_back(Shown(chart) + " " + Page(chart));
    if (step == 1) {
      EXPECT_FALSE(Child(chart, "CmdChartNext").isEnabled());
      EXPECT_FALSE(Child(chart, "cmdDupLast").isEnabled());
    }
  }
  EXPECT_THAT(shown,
              ElementsAre("B Page 2 Of 3", "C Page 3 Of 3", "B Page 2 Of 3", "A Page 1 Of 3"));
  EXPECT_FALSE(Child(chart, "cmdPrevious").isEnabled());
  EXPECT_TRUE(Child(chart, "cmdLast").isEnabled());
  EXPECT_EQ(Child<QLabel>(chart, "lblDupPageOf").text(), "Page 1 Of 3");

  // Exactly the period since the last step is not yet more than it.
  now = now.addSecs(10);
  Fire(chart, "TmrAutoScroll");
  EXPECT_FALSE(Child<QTimer>(chart, "TmrSlide").isActive());

  Child<QCheckBox>(chart, "ChkDupAutomaticRefresh").setChecked(false);
  EXPECT_FALSE(Child<QTimer>(chart, "TmrAutoScroll").isActive());
  Click(chart, "cmdLast");
  EXPECT_EQ(Shown(chart), "C");
  Click(chart, "cmdPrevious");
  EXPECT_EQ(Shown(chart), "B");
  EXPECT_EQ(Page(chart), "Page 2 Of 3");
  Click(chart, "cmdDupFirst");
  EXPECT_EQ(Shown(chart), "A");
  EXPECT_EQ(Page(chart), "Page 1 Of 3");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Checked again, the box starts with the list's second entry, not after the page on show, and the
// timer goes on in its direction, counting from its last step.
TEST_F(CarouselTest, AutomaticPagingStartsWithTheSecondEntryAndKeepsItsDirectionAndLastStep) {
  OcxControlChart chart;
  Show(chart);
  Click(chart, "CmdChartNext");
  ASSERT_EQ(Shown(chart), "B");
  auto& automatic = Child<QCheckBox>(chart, "ChkAutomaticRefresh");
  automatic.setChecked(true);
  Fire(chart, "TmrAutoScroll");
  std::vector<QString> shown;
  for (int step = 0; step < 2; ++step) {
    TickAfter(chart, 11);
    shown.push_back(Shown(chart) + " " + Page(chart));
  }
  automatic.setChecked(false);
  now = now.addSecs(5);
  automatic.setChecked(true);
  for (int step = 0; step < 2; ++step) {
    TickAfter(chart, 6);
    shown.push_back(Shown(chart) + " " + Page(chart));
  }
  EXPECT_THAT(shown,
              ElementsAre("B Page 2 Of 3", "C Page 3 Of 3", "B Page 2 Of 3", "B Page 2 Of 3"));
  TickAfter(chart, 5);
  EXPECT_EQ(Shown(chart) + " " + Page(chart), "A Page 1 Of 3");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The job paged to is drawn with the decimals of its own parameter: a redraw changes nothing.
TEST_F(CarouselTest, TheJobPagedToIsDrawnWithItsOwnDecimals) {
  Execute(Sql("update JobParameter set PrecisionInd = 0 where PartParaCode = 'C'"));
  Execute(Sql("update WoQapParameter set PrecisionInd = 0 where PartParaCode = 'C'"));
  OcxControlChart chart;
  Show(chart);
  chart.show();
  QCoreApplication::processEvents();
  Click(chart, "cmdLast");
  ASSERT_EQ(Shown(chart), "C");
  const TwoDrawings drawings = DrawnAgain(Child<QWidget>(chart, "pctCanvas4"));
  EXPECT_EQ(drawings.redrawn, drawings.shown);
}

TEST_F(CarouselTest, DuringTheSlideTicksAndClicksAreIgnored) {
  OcxControlChart chart;
  SetOut(chart);
  auto& body = Child<QWidget>(chart, "fraMain");
  const QPoint home = body.pos();
  now = now.addMSecs(200);
  Fire(chart, "TmrSlide");
  EXPECT_LT(body.x(), home.x());  // On its way out to the left.
  Click(chart, "cmdLast");
  now = now.addSecs(11);
  Fire(chart, "TmrAutoScroll");
  EXPECT_EQ(Shown(chart), "A");  // The old job slides out.

  Fire(chart, "TmrSlide");
  EXPECT_EQ(body.pos(), home);
  EXPECT_EQ(Shown(chart), "B");
  EXPECT_EQ(Page(chart), "Page 2 Of 3");
}

TEST_F(CarouselTest, TheFrequencyBoxesSetOnePeriod) {
  OcxControlChart chart;
  Show(chart);
  auto& timer = Child<QTimer>(chart, "TmrAutoScroll");
  QTest::keyClicks(&Child<QLineEdit>(chart, "txtDupAutoscrollFreq"), "5");
  EXPECT_FALSE(timer.isActive());  // Automatic paging is off.
  Child<QCheckBox>(chart, "ChkDupAutomaticRefresh").setChecked(true);
  EXPECT_EQ(timer.interval(), 100);
  auto& frequency = Child<QLineEdit>(chart, "txtAutoscrollFreq");
  frequency.clear();
  QTest::keyClicks(&frequency, "2.5");
  EXPECT_EQ(timer.interval(), 2500);
  EXPECT_EQ(Child<QLineEdit>(chart, "txtDupAutoscrollFreq").text(), "2.5");
  frequency.clear();
  QTest::keyClicks(&frequency, "never");
  EXPECT_FALSE(timer.isActive());
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CarouselTest, BadEntriesAndLostJobsNeverStopTheCarousel) {
  OcxControlChart chart;
  Show(chart, "1;A,7,9;Z,x;B,3;C");
  ASSERT_EQ(dialogs.Errors().size(), 1);
  EXPECT_THAT(dialogs.Errors().front().toStdString(), HasSubstr("7, x;B"));
  EXPECT_EQ(Page(chart), "Page 1 Of 5");

  Child<QCheckBox>(chart, "ChkAutomaticRefresh").setChecked(true);
  Fire(chart, "TmrAutoScroll");
  TickAfter(chart, 11);  // Job 9 is no more: nothing to show, and no halt.
  EXPECT_EQ(Page(chart), "Page 3 Of 5");
  EXPECT_EQ(Child<QLabel>(chart, "lblParameterBottom").text(), "");
  TickAfter(chart, 11);
  EXPECT_EQ(Shown(chart), "C");
  EXPECT_EQ(Page(chart), "Page 5 Of 5");
  TickAfter(chart, 11);
  EXPECT_EQ(Page(chart), "Page 1 Of 5");
  TickAfter(chart, 11);
  EXPECT_EQ(Page(chart), "Page 5 Of 5");
  EXPECT_EQ(dialogs.Errors().size(), 2);  // Job 9 is reported once, and passed over since.

  OcxControlChart empty;
  Show(empty, "");
  EXPECT_EQ(Page(empty), "");
  for (const char* button : {"cmdFirst", "cmdPrevious", "CmdChartNext", "cmdLast"}) {
    EXPECT_FALSE(Child(empty, button).isEnabled()) << button;
  }
}

// The host hands in a shorter list while the loss of the job paged to is reported: the step ends
// with the list it began with, and the new one is paged through from its first entry.
TEST_F(CarouselTest, AListHandedInWhileAStepReportsALostJobTakesOverAfterIt) {
  OcxControlChart chart;
  Show(chart, "1;A,2;B,9;Z");
  bool handed_in = false;
  dialogs.while_open = [&] {
    if (!std::exchange(handed_in, true)) chart.SetForAutoScrollJobs("1;A,3;C");
  };
  Click(chart, "cmdLast");
  dialogs.while_open = nullptr;
  ASSERT_TRUE(handed_in);
  EXPECT_EQ(dialogs.Errors().size(), 1);
  Fire(chart, "TmrJobChange");
  Click(chart, "cmdFirst");
  EXPECT_EQ(Shown(chart), "A");
  Click(chart, "CmdChartNext");
  EXPECT_EQ(Shown(chart), "C");
  EXPECT_EQ(Page(chart), "Page 2 Of 2");
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

// A list handed in while the carousel slides waits for the step to end: the step lands on the
// entry it set out for, and the new list takes its place afterwards.
TEST_F(CarouselTest, AListHandedInDuringTheSlideWaitsForTheStepToEnd) {
  OcxControlChart chart;
  SetOut(chart);
  chart.SetForAutoScrollJobs("1;A");
  now = now.addSecs(1);
  Fire(chart, "TmrSlide");
  EXPECT_EQ(Shown(chart), "B");
  EXPECT_EQ(Page(chart), "Page 2 Of 3");

  Fire(chart, "TmrJobChange");
  Click(chart, "cmdFirst");
  EXPECT_EQ(Shown(chart), "A");
  EXPECT_EQ(Page(chart), "Page 1 Of 1");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
