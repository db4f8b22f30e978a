// The road of an instrument's readings in automatic mode: the records that the listeners hand in
// are queued, worked through in arrival order, matched to a parameter by port and channel, saved
// through the reading road, and signalled to an unmanned station's device.
//
// Everything runs on the control's thread. The road lets the event loop run at fixed points; a
// record that arrives meanwhile only joins the queue, and the running drain takes it in its turn.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/instrument_details.h"
#include "entry/parameter_table.h"
#include "entry/save_road.h"
#include "instruments/listener.h"

namespace spc {

struct PortGroup;

// The control's side of the road.
struct RoadHost {
  std::function<void()> fill_grid_before_dumping = [] {};
  // One pass of the event loop.
  std::function<void()> pump_events;
  std::function<void(std::chrono::milliseconds)> pause;
};

// Where the road stands between two values: the parameter in work and the flags of its cycle.
struct RoadState {
  int CurJob = 0;
  int CurParam = 0;
  int FirstParam = 0;
  int RecordJobIndex = 0;
  int SingleInstrumentParam = 0;
  Tolerance CurSpecification;  // Both sides, without a limit that is missing.
  double CurSettingValue = 0;
  bool WithinPercentage = true;
  bool ProtoMode = false;
  bool CycleCompleted = false;
  bool NextCycleFlag = false;
  bool SingleInstrumentDone = false;
  bool SwitchDone = false;
  bool SwitchActive = false;
  bool FrequencyNotElapsed = false;
  int SwitchJobSerialNo = 0;
  QString SwitchParaCode;
  int SwitchParamUpper = 0;
  std::optional<QDateTime> LastReadingTime;  // Of the last reading saved from an instrument.
};

class InstrumentRoad {
 public:
  // The references are the control's and outlive the road.
  InstrumentRoad(std::vector<JobRecord>& jobs, ParameterEntryTable& grid, ReadingSaver& saver,
                 RoadHost host);
  ~InstrumentRoad();

  // What the job load found; a new load replaces them.
  void SetTables(const InstrumentTables& tables, const StationSettings& station);
  // Percent of the tolerance by which the band of accepted instrument values is wider than the
  // specification; 0 checks nothing.
  void SetRejectionPercentage(double percent) { rejection_percentage_ = percent; }

  // Makes the listeners of automatic mode, which lead their records to `window`.
  void ListnerObject(bool automatic, WindowHandle window);
  // Once it listens, the road listens to the ports of the jobs loaded last as well.
  void ListenToJobsShown(WindowHandle window);
  void ReleaseListeners();

  // Queues the record and works through the queue unless that is being done.
  void CaptureData(const DataRecord& record);
  // Only queues the record, for a drain that the control starts when it is free for it.
  void Queue(const DataRecord& record) { queue_.push_back(record); }
  // Refreshes the grid and works through the queue, unless it is empty or being worked through.
  void StartDrain();
  // Works through the queue; returns at once while it is being worked through.
  void ProcessData();
  // Saves the values that a single-switch job shows in the grid.
  void ProcessDataGrid();
  // The index codes that the operator's device shows, "CP-CPK".
  static QString DispalyConfig();

  // "ACK", "OK" or "ERR" to an unmanned station's device. Checks the sample frequency first
  // when asked to; a frequency not yet elapsed sends nothing and, unless `keep_quiet`, is noted.
  void SendTrendSignalToOperator(const QString& ack_channel, const QString& status, int job_index,
                                 bool check_frequency, bool keep_quiet);

  bool CaptureBusy() const { return capture_busy_; }
  const std::deque<DataRecord>& CaptureQueue() const { return queue_; }
  RoadState& State() { return state_; }

 private:
  struct Drain;
  struct Listeners;

  void DrainOnce(Drain& drain);
  void WorkRecord(Drain& drain, const DataRecord& record);
  bool IsRepeat() const;
  std::optional<int> MatchRow(Drain& drain, const DataRecord& record);
  std::optional<int> RuvoRow(const DataRecord& record) const;
  void ChooseParameter(int job_index, Drain& drain);
  void EndStep(const Drain& drain);

  // The value roads.
  void SingleValueRoad(Drain& drain, const DataRecord& record, int job_index);
  bool ChecksAndSignal(Drain& drain, const DataRecord& record, int& job_index, int n);
  void SeveralValuesRoad(Drain& drain, const DataRecord& record, int job_index);
  QString WorkingValue(const QString& value, int job_index) const;
  void OutOfBandBlock(int job_index, int parameter_index, double x, const QString& own_line);

  // The next-parameter cycle.
  void ContNext(int value_count, QString value, int job_index);
  void ComputeFormulas(int from, const std::function<std::optional<double>(const QString&)>& shown);
  void ContNext1(int job_index, const DataRecord& record);
  void loopend(int job_index, const DataRecord& record);
  void SaveReading(const QString& value, int parameter_index, int job_index,
                   const QString& display_text = {});
  void PumpEvents(int passes);

  // Single-instrument and single-switch jobs.
  void SingleInstrument(const QString& value, int job_index, int value_count,
                        const DataRecord& record, int value_index);
  void SingleSwitch(int job_index, const QString& value, const QString& port,
                    const QString& channel);
  void EndShownCycle();
  void ValidateDataInGrid();
  void DiscardSwitchValues(int switch_job);

  // The customer interfaces.
  // Makes the parameter of the value's address current.
  bool RuvoInstrument(int address, int job_index);
  void WriteLogFileForRuvo(int job_index, int address);
  void NaboInstrument(const QString& value, int job_index, int value_count);

  bool CheckTwoParameter(int value_count, const QStringList& values, int job_index);
  bool WithinBand(const Tolerance& specification, double x) const;

  void SendThroughComPort(const QString& status, const QString& ack_channel, int job_index,
                          int parameter_index);
  bool CheckFreqElapsOrNot(int job_index, int parameter_index) const;
  void CreateListnerClassObject(WindowHandle window);
  std::optional<GathererCommand> StartCommand(const PortGroup& group) const;

  std::vector<JobRecord>& jobs_;
  ParameterEntryTable& grid_;
  ReadingSaver& saver_;
  RoadHost host_;
  InstrumentTables tables_;
  StationSettings station_;
  double rejection_percentage_ = 0;
  RoadState state_;
  std::deque<DataRecord> queue_;
  bool capture_busy_ = false;
  bool draining_ = false;
  std::unique_ptr<Listeners> listeners_;
};

// The text of a capability index on the operator's device: at most five characters, with a point
// whatever the locale; 1.5 gives "1.500" and 12 gives "12.00".
QString SignalIndexText(double value);

// The readings taken of the parameter's last sample, which is full at its sample size, and that
// sample's number, 1 before the first reading.
struct CyclePosition {
  int last_sample_no = 1;
  int reading_no = 0;
};
CyclePosition PositionOf(const ParameterRecord& parameter);

// From `first`, the parameter on the same instrument that is behind it, by sample and reading.
int ChooseStartingParameter(const std::vector<ParameterRecord>& parameters, int first);

}  // namespace spc
