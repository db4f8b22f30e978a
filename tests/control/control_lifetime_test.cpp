// A station that opens and closes the control all day: no part of it flashes up as a window of its
// own, and a thousand controls, each loaded, refreshed and destroyed, leave the heap as large as
// the first few did.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "controlchart/ocx_control_chart.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "support/heap.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/pseudo_terminal.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Notes each widget that is shown as a window of its own.
class WindowWatch : public QObject {
 public:
  WindowWatch() { QApplication::instance()->installEventFilter(this); }
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;
  ~WindowWatch() override { QApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()) {
      shown.push_back(widget->objectName());
    }
    return false;
  }

  QStringList shown;
};

// What runs on a control while it lives, besides loading and refreshing it.
struct Activity {
  const char* name;
  // Set on the thread before each control is created.
  std::function<void(const QString& connection)> prepare;
  // Set before the host's last setting.
  std::function<void(OcxControlChart&)> configure;
  // Set once the control has loaded.
  std::function<void(OcxControlChart&)> start;
};

void Nothing(OcxControlChart& /*chart*/) {}
void NoStationSettings(const QString& /*connection*/) {}

void PageThroughJobs(OcxControlChart& chart) {
  chart.SetForAutoScroll(true);
  chart.SetForAutoScrollJobs("1;P,2;Q");
}

void StartCarouselTimer(OcxControlChart& chart) {
  chart.findChild<QCheckBox*>("ChkAutomaticRefresh")->setChecked(true);
  if (!chart.findChild<QTimer*>("TmrAutoScroll")->isActive()) {
    throw std::runtime_error("the carousel timer did not start");
  }
}

// A control created in automatic mode, while the station holds its connection and job, loads at
// once and listens on its gauge's serial line.
void ListenToTheGauge(const QString& connection) {
  GlobalSettings& station = Globals();
  station.AutomaticMode = true;
  station.ConnString = connection;
  station.JobSerialNo = 1;
  station.ParameterCodes = "P";
}

const Activity kActivities[] = {
    {"Plain", NoStationSettings, Nothing, Nothing},
    {"CarouselTimerRunning", NoStationSettings, PageThroughJobs, StartCarouselTimer},
    {"ListenersRunning", ListenToTheGauge, Nothing, Nothing},
};

class ControlLifetimeTest : public DatabaseTest, public testing::WithParamInterface<Activity> {
 protected:
  ControlLifetimeTest() {
    JobFixture second({2, "Q"});
    for (int i = 0; i < 5; ++i) {
      job.Sample({10, 10.1, 9.9});
      second.Sample({20, 20.2, 19.8});
    }
    // The job's gauge is on a serial line.
    SaveSetting("COM1", line.Path(), "Ports");
    Execute(Sql("insert into InstrumentInterface (InterfaceCode, SerialPort) values ('SER', '1')"));
    Execute(Sql("insert into InstrumentType values ('CALIPER', 'SER')"));
    Execute(Sql("update Instrument set PortNo = 'COM1', InstrumentType = 'CALIPER'"));
  }

  void OpenRefreshAndClose() {
    {
      GetParam().prepare(ConnectionString());
      OcxControlChart chart;
      SetUsualHostSettings(chart, ConnectionString(), 1, "P");
      GetParam().configure(chart);
      chart.SetDatabase("SQLITE");
      GetParam().start(chart);
      QTest::mouseClick(chart.findChild<QPushButton*>("cmdRefresh"), Qt::LeftButton);
    }
    // Widgets that Qt deletes later, and the statements the sandbox records, are let go.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string>().swap(statements);
  }

  PseudoTerminal line;
  JobFixture job;
};

TEST_P(ControlLifetimeTest, NoPartOpensAWindowOfItsOwn) {
  const WindowWatch watch;
  OpenRefreshAndClose();
  EXPECT_THAT(watch.shown, testing::IsEmpty());
}

TEST_P(ControlLifetimeTest, AThousandControlsLeaveTheHeapAsItWas) {
  // Caches of fonts, styles and statements fill up with the first controls.
  for (int round = 0; round < 20; ++round) OpenRefreshAndClose();
  const std::size_t before = HeapBytesInUse();
  for (int round = 0; round < 1000; ++round) OpenRefreshAndClose();
  const std::size_t after = HeapBytesInUse();
  // A control lost in each round would hold far more than 64 bytes.
  EXPECT_LT(after, before + 1000 * 64) << "grew by " << (after - before) << " bytes";
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

void PrintTo(const Activity& activity, std::ostream* out) { *out << activity.name; }

INSTANTIATE_TEST_SUITE_P(Activities, ControlLifetimeTest, testing::ValuesIn(kActivities),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spc
