// The control that a host places on its window: it loads the job that the host selects, draws its
// chart, pages through its readings and shows its statistics.
//
//   spc::OcxControlChart chart;
//   chart.SetConnString("Provider=SQLite;Data Source=quality.db");
//   chart.SetJobSerialNo(1001);
//   chart.SetParameterCodes("DIA");
//   chart.SetFilterCount(20);
//   chart.SetDatabase("SQLITE");  // Last: loads and draws.
//
// Most setters only store their value, and the settings are shared by every control of the
// thread; the screen changes when `SetDatabase` runs the refresh. While the operator is in the
// middle of something (a reading half typed, a question open, the e-mail panel or the red lining
// in use), every setter waits, and takes effect in its turn once that is over: what the operator
// confirms is written for the job, user and settings it was asked for. The host's own number
// (i_CheckPreviousTab) and DeleteOperation, which the host reads back, change at once.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "controlchart/text_table.h"

class QPrinter;

namespace spc {

class OcxControlChart : public QWidget {
 public:
  explicit OcxControlChart(QWidget* parent = nullptr);
  ~OcxControlChart() override;

  // A number that belongs to the host; the control attaches no behaviour to it.
  int i_CheckPreviousTab() const;
  void Seti_CheckPreviousTab(int value);

  // Loads the jobs of the given rows and shows the first, as the refresh shows the host's
  // selection; while the operator is in the middle of something on the jobs shown, it waits as the
  // setters do. The two dates
  // of a job row are in the locale's short form ("3/2/2026" in the United States) or in ISO form;
  // a date in neither stops the jobs there, with an error box that names it.
  void AddJobs(TextTable& job_details, TextTable& parameters);
  // The kurtosis of the first `count` readings; 0 for fewer than four or no spread.
  double CalculateKurtosis(std::vector<double>& readings, int count);

  void SetJobSerialNo(int job_serial_no);
  void SetConnString(const QString& connection_string);
  void SetFilterCount(int filter_count);
  // Shows the angle check box for an angular parameter on a chart of readings.
  void DisplayCheckBoxAngle();
  // Any value but 0 offers the adding and deleting entries.
  void SetVisibleAddDeleteMenu(int value);
  void SetParameterCodes(const QString& codes);
  void SetAutomaticMode(bool automatic);
  void SetCallingForm(const QString& form);
  void SetServer(const QString& server);
  // "ACCESS", "ORACLE", "DB2" or "SQLSERVER" (any other value takes the server's forms). Set it
  // last: it loads the job and draws it.
  void SetDatabase(const QString& database);
  // The text of a statement that sums the means, ranges and deviations of the first
  // `recalculation_samples` samples that are not homogenised. It runs nothing.
  QString SumXRSDBar(int job_serial_no, const QString& part_para_code, int recalculation_samples);
  void SetHistoryJob(bool history);
  void SetQuenbyCommonFile(bool on);
  void SetCalCtrlLimit(bool on);
  void SetOstrelMarn(bool on);
  void SetComponentNoo(bool on);
  void SetDovitNetwork(bool on);
  void SetSelkirn(bool on);
  void SetVisibleButton(bool visible);
  void SetVarnholt(bool on);
  // The capability indices as the operator's device shows them.
  QString DispalyConfig();
  // Takes the instrument records that have arrived.
  void ProcessData();
  void ProcessDataGrid();
  void SetLoggedInUser(const QString& user);
  // True once the user has pressed Close.
  bool CloseUserControl() const;
  void SetDeleteOperation(bool deleted);
  bool DeleteOperation() const;
  void SetComponentNoFlag(bool on);
  // The parameters of the job in hand.
  int NoOfParameter();
  // Whether a reading may go to the parameter at `parameter_index` of the loaded job at
  // `job_index`: no parameter of the loaded jobs has come less far, by the samples begun and then
  // by the readings of the sample in hand. False, after the error box, for a parameter not loaded.
  bool AllowToEnteredForColumn(int job_index, int parameter_index);
  // Whether readings of the comma-separated jobs carry component numbers.
  bool ComponentNoAssigned(const QString& job_serial_nos);
  void SetWebdashboardFlag(bool on);
  void SetDravikFlag(bool on);
  void SetPreCntrlChartApprvCnt(int count);
  void SetLastMonthFlag(bool on);
  void SetForAutoScroll(bool on);
  // The carousel's jobs, comma-separated.
  void SetForAutoScrollJobs(const QString& jobs);
  void SetFennickFlag(bool on);
  void SetControlLoad(bool loaded);
  void SetWindowsUser(const QString& user);
  void SetRoleID(const QString& role);
  // The same setting as SetParameterCodes, for attribute charts.
  void SetAttributiveChartPara(const QString& codes);

  // The wear page of an instrument: its calibration steps are fitted again for the station, then
  // the header, the trend of the last step and the list of the station's wear charts are drawn.
  void PrintWearTrend(const QString& instrument, const QString& description, QPrinter& printer);
  // A picture of `size` pixels; an empty image, with nothing drawn, for a size without pixels or
  // of more than 64 Mi (67108864) pixels.
  QImage WearTrendImage(const QString& instrument, const QString& description, QSize size);

  // A page of the chart form for the job and parameter on show, drawn from this station's chart
  // tables, which are emptied first, under its header band: "XBARR", "XBARS", "XCHT", "CP",
  // "CPK", "PP", "PPK", "XMRCT", "MEDN", "PRECT", "HIST" or "COMB" (X-bar/R chart and histogram
  // with their statistics). The X-bar/R, X-bar/S, X/moving-range and median pages also print
  // their figures, the histogram its statistics. False for any other code.
  static bool HasChartPage(const QString& chart_code);
  void PrintChartPage(const QString& chart_code, QPrinter& printer);
  // An empty image for a size without pixels or of more than 64 Mi pixels, as for WearTrendImage.
  QImage ChartPageImage(const QString& chart_code, QSize size);
  // A click at `at` pixels on the number of trends that the last page of ChartPageImage shows
  // (X-bar/R and combined pages): the summary of the trends raised goes into `summary`, and the
  // result is the top left corner, in pixels, of a label `label_width` pixels wide beside the
  // click. None elsewhere, leaving `summary` as it was.
  std::optional<QPoint> ChartPageTrendSummaryAt(QPoint at, int label_width, QString& summary);
  // A click at `at` pixels on a point of the last page of ChartPageImage: the point's readout goes
  // into `readout`, and the result is its label's place and size in pixels, beside the click and
  // within the page. With Shift only the point's machine events, with Alt the last readout again.
  // None for a miss, leaving `readout` as it was.
  std::optional<QRect> ChartPageReadoutAt(QPoint at, Qt::KeyboardModifiers keys, QString& readout);

  class Private;

 private:
  std::unique_ptr<Private> d_;
};

}  // namespace spc
