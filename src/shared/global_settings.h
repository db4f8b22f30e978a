// What all controls and engines of one host thread share. The last writer wins.
#pragma once

#include <QString>

#include <memory>

namespace spc {

class Connection;

struct GlobalSettings {
  // The database.
  std::shared_ptr<spc::Connection> Connection;
  QString ConnString;
  QString DatabaseKind;  // "ACCESS", "ORACLE", "DB2" or "SQLSERVER"; only the dialect reads it.
  QString Server;

  // What the host has selected, and for whom.
  int JobSerialNo = 0;
  QString ParameterCodes;
  QString CallingForm;
  int FilterCount = 0;  // Points per chart window and grid page.
  bool AutomaticMode = false;
  bool VisibleAddDeleteMenu = false;
  bool VisibleButton = false;
  bool HistoryJob = false;
  bool LastMonthFlag = false;
  bool WebdashboardFlag = false;  // Audit rows are written.

  // Control-limit revisions of the parameter in work.
  int MonthCtrlLimits = 0;  // Months per revision; above 0 the limits follow calendar months.
  int LatestRevisionFromSample = 0;
  int NextRevisionFromSample = 0;  // The first sample after the revision being closed.
  QString RevisionMonthYear;       // Of the revision being closed: "3-2015".
  QString LoggedInUser;
  QString RoleID;

  // The station.
  QString ComputerName;
  QString ScreenName;
  QString NetworkStationName;  // The station's name on a customer network.

  // Customer variants, set by the host or by LoadOptionFlags.
  bool QuenbyCommonFile = false;
  bool CalCtrlLimit = false;
  bool OstrelMarn = false;
  bool ComponentNoo = false;
  bool DovitNetwork = false;
  bool Selkirn = false;
  bool Varnholt = false;

  // Options of the installation, set by LoadOptionFlags.
  bool ComponentNumbering = false;
  bool SkipCycleCheck = false;
  bool PlcStringCheck = false;
  bool SampleFrequencyCheck = false;
  bool AcceptOutOfLimitReadings = false;
  bool SignalThroughComPort = false;
  bool CustomerLogFolder = false;
  bool CompactReadingLabel = false;  // Short hover labels and statistics on the individuals chart.
  bool CustomerChartVariant = false;
  bool ListenersOff = false;
  bool StoredLimitsOptionA = false;
  bool StoredLimitsOptionB = false;
  // A job is found for the chart form only while these two agree.
  bool ChartFormOptionA = false;
  bool ChartFormOptionB = false;

  // "HISTR" while the chart form shows a history job; empty on the control's own charts.
  QString ChartDataSource;
  // The form that the chart engine works for, such as a gauge study's chart form.
  QString ChartFormName;
  // Set together, and never reset, once the chart tables meet a parameter measured in degrees:
  // chart values then also show as degrees, minutes and seconds.
  bool AngleUnitFlag = false;
  int AngleUnitMode = 0;
};

// The calling thread's.
GlobalSettings& Globals();

// Reads the options and customer variants from the section "Options" of the per-user settings,
// where "1", "Y" or "true" switches one on. A flag without a setting keeps its value.
void LoadOptionFlags();

}  // namespace spc
