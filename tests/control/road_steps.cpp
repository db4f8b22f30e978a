#include "control/road_steps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include "shared/global_settings.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "support/grid_typing.h"
#include "support/station_settings.h"

namespace spc {
namespace {

void KeysOf(const JobFixture& job, clsGeneralWeb& engine) {
  const JobHeader& header = job.header();
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  engine.SetWorkOrderNoFromChart(header.WorkOrderNo);
  engine.SetPartNoFromChart(header.PartNo);
  engine.SetProcessCodeFromChart(header.ProcessCode);
  engine.SetMachineNoFromChart(header.MachineNo);
  engine.SetBatchNoFromChart(header.BatchNo);
  ChartJob& keys = engine.State().job;
  keys.WorkOrderNo = header.WorkOrderNo;
  keys.WorkOrderDate = header.WorkOrderDate.toString(Qt::ISODate);
  keys.PartNo = header.PartNo;
  keys.ProcessCode = header.ProcessCode;
  keys.BatchNo = header.BatchNo;
  keys.MachineNo = header.MachineNo;
  keys.StationNo = Globals().ComputerName;
}

}  // namespace

void RoadSteps::Show(const QString& connection, const char* menu_entry) {
  chart_ = std::make_unique<OcxControlChart>();
  ShowToAnAdministrator(*chart_, connection);
  Choose({1, 1}, menu_entry);
}

QPoint RoadSteps::FindPoint(const std::function<bool(const QString&)>& wanted) {
  auto& canvas = *chart_->findChild<QWidget*>("pctCanvas4");
  auto& readout = *chart_->findChild<QLabel*>("lblReadingToolTip");
  for (int y = 2; y < canvas.height(); y += 10) {
    for (int x = 2; x < canvas.width(); x += 10) {
      QTest::mouseClick(&canvas, Qt::LeftButton, {}, {x, y});
      if (!readout.isHidden() && wanted(readout.text())) return {x, y};
    }
  }
  ADD_FAILURE() << "no point shows the readout looked for";
  return {};
}

QPoint RoadSteps::FindSample(int sample_no) {
  const QString sample = QString("   Sample No :  %1\u0020").arg(sample_no);
  return FindPoint([&](const QString& text) { return text.startsWith(sample); });
}

void RoadSteps::Choose(QPoint at, const char* entry) {
  QTest::mouseClick(chart_->findChild<QWidget*>("pctCanvas4"), Qt::RightButton, {}, at);
  auto& action = *chart_->findChild<QAction*>(entry);
  auto& menu = *chart_->findChild<QMenu*>("mnuSampleRemark");
  ASSERT_TRUE(action.isVisible() && action.isEnabled()) << entry;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
  QCoreApplication::processEvents();
}

void RoadSteps::Type(const QString& text) {
  TypeIntoGrid(*chart_->findChild<QTableWidget*>("grdReading"), text);
}

void RoadSteps::Homogenise(const JobFixture& job, int sample_no, ScriptedDialogs& dialogs) {
  Execute(
      Sql("insert into XBarRHeader (ChartSerialNumber, PartParaCode, HomogenizeInd, StationNo) "
          "values (1, 'P', 'N', {})",
          Globals().ComputerName));
  Execute(Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, StationNo) values (1, {}, {})",
              sample_no, Globals().ComputerName));
  clsGeneralWeb engine;
  KeysOf(job, engine);
  // The control sets both before it draws an X-bar/R chart.
  engine.State().modes.VisualHomo = true;
  engine.State().modes.RecalculateHomo = true;
  engine.State().clicked.SampleNoMouseDn = sample_no;
  dialogs.typed = {QString("Tool")};
  engine.HomogizationClick();
}

void RoadSteps::UpdateThroughEngine(const JobFixture& job, const char* chart_code) {
  clsGeneralWeb engine;
  KeysOf(job, engine);
  engine.State().layout.CurrentChart = chart_code;
  engine.SetSettingJobStartDate("2026-03-02");
  engine.SetSettingJobStartTime("06.00.00 AM");
  engine.SetSettingForm("Chart");
  engine.UpdateJob();
}

}  // namespace spc
