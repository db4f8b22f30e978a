// One window with the control on a job of an embedded quality database.
//
//   embed-example QUALITY.DB JOB PARAMETER [PICTURE.png]
//
// With a picture it draws the job into that file and ends, without a display.
#include <QApplication>
#include <QStringList>

#include <iostream>

#include <controlchart/messages.h>
#include <controlchart/ocx_control_chart.h>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() < 4 || arguments.size() > 5) {
    std::cerr << "usage: embed-example QUALITY.DB JOB PARAMETER [PICTURE.png]\n";
    return 2;
  }
  const bool picture = arguments.size() == 5;
  if (picture) spc::SendMessagesToStandardError();

  spc::OcxControlChart chart;
  chart.resize(1024, 700);
  chart.SetConnString("Provider=SQLite;Data Source=" + arguments[1]);
  chart.SetJobSerialNo(arguments[2].toInt());
  chart.SetParameterCodes(arguments[3]);
  chart.SetFilterCount(20);
  chart.SetCallingForm("frmMonitor");
  chart.SetVisibleButton(true);
  chart.show();
  chart.SetDatabase("SQLITE");  // Last: loads the job and draws it.
  if (!picture) return QApplication::exec();

  QApplication::processEvents();
  const bool drawn = spc::MessagesSentToStandardError() == 0 && chart.grab().save(arguments[4]);
  return drawn ? 0 : 1;
}
