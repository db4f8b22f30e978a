// What the control knows of the chart on show, apart from the engine.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "shared/chart_code.h"
#include "model/job_record.h"

namespace spc {

// The job parameter being charted, as the chart dispatch last copied it.
struct ChartContext {
  int JobSerialNo = 0;
  QString WorkOrderNo;
  QDate WorkOrderDate;
  QString BatchNo;
  QString PartNo;
  QString ProcessCode;
  QString MachineNo;
  QString PartParaCode;
  ChartCode CurrentChart = ChartCode::kNone;
  QString OneSidedInd;  // Copied for the individuals and pre-control charts only.
  int SampleCount = 0;
  int NextSampleNo = 0;
  double LSLValue = 0;
  double USLValue = 0;
  std::optional<double> LCLXBar;
  std::optional<double> UCLXBar;
};

// Everything but the one-sided indicator.
ChartContext ChartContextOf(const JobRecord& job, const ParameterRecord& parameter);

// Where the readings grid stands, as its pager leaves it.
struct PagingPosition {
  bool RemainingReadings = false;  // A paging step reached the first or the last page.
  bool Navigate = false;           // One page back was asked for.
  bool NavigateNext = false;       // One page forward.
  int AbsolutePosition = 0;        // Of the sample grid.
  int AbsolutePositionXCHT = 0;    // Of the individual-readings grid.
};

// What the host and the control's other parts set, and the charts take.
struct ChartSettings {
  bool HistoryJob = false;
  bool AutomaticMode = false;
  bool FennickFlag = false;
  bool SignalPassed = false;  // The status signal of the last saved reading.
  int FilterCount = 0;        // Points the host wants shown.
  int ParameterCount = 0;     // Variable parameters of the loaded job.
  int TotalReadings = 0;
};

}  // namespace spc
