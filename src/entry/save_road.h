// The one road by which a reading reaches the database, typed into the grid, computed by a
// formula or received from an instrument: checked, numbered, stored with its corrective action and
// the sample it completes, then shown.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "shared/chart_code.h"
#include "shared/reporting.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

// The colour of a reading's cell: green within the control limits, yellow between a control and
// a specification limit (not on the pre-control chart), red beyond the specification.
enum class ReadingColour { kUnchanged, kGreen, kYellow, kRed };
ReadingColour ColourOf(double value, const ParameterRecord& parameter, ChartCode chart);

struct SavedReading {
  int job_index = 0;
  int parameter_index = 0;
  int sample_no = 0;
  int reading_no = 0;
  double value = 0;
  QDateTime at;
  bool completed_sample = false;
  double sample_range = 0;  // Of the sample it completed.
  ReadingColour colour = ReadingColour::kUnchanged;
};

// What the road shows. It is called only after the database has committed or refused.
class EntryScreen {
 public:
  virtual ~EntryScreen() = default;
  // The text that stands for the parameter's reading in the entry table.
  virtual void ShowReadingText(int job_index, int parameter_index, const QString& text) = 0;
  // The parameter's record already holds the reading, and its sample when it completed one.
  virtual void ReadingStored(const SavedReading& reading) = 0;
  // The parameter's record was read again from the database, after a failed save or, in place of
  // ReadingStored, when another station had entered readings.
  virtual void ParameterReloaded(int job_index, int parameter_index) = 0;
  // After ParameterReloaded in place of ReadingStored: the reading that the save stored.
  virtual void ReadingStoredAndReloaded(const SavedReading&) {}
};

struct ReadingRequest {
  QString text;  // In the locale's number form.
  int job_index = 0;
  int parameter_index = 0;
  QString display_text;  // Shown instead of the value, as an instrument's field.

  // From an instrument: the reading mode "A", and its own verdict on storing.
  bool automatic = false;
  bool save_allowed = true;
  bool plc_record = false;  // A record of the "PROTO" interface.
  int serial_port = 0;
  std::optional<QDateTime> measured_at;  // Otherwise now.
  double rejection_percent = 0;          // Above 0, readings outside the widened band are refused.
  QString component_no;
};

enum class SaveOutcome { kIgnored, kRefused, kStored, kFailed };

class ReadingSaver {
 public:
  // `jobs` and `work` are the control's, and outlive the saver.
  ReadingSaver(std::vector<JobRecord>& jobs, ParameterInWork& work, EntryScreen& screen);

  // The parameter on show and its chart.
  void SetShown(int job_index, int parameter_index, ChartCode chart);
  void SetManned(bool manned) { manned_ = manned; }

  // Stores nothing for a history job or a text that is no number. Reports its own failures.
  SaveOutcome SaveReading(const ReadingRequest& request);

  // After a reading of the parameter at `parameter_index - 1`: the formula parameters from that
  // index on, computed from the readings shown for their operands and saved in turn, up to the
  // first parameter without a formula or with another instrument.
  void CalReadOfNextParameter(int job_index, int parameter_index,
                              const std::function<std::optional<double>(const QString&)>& shown);

  // The parameter's record read again from the database, and shown; it stays as it was when the
  // load fails, which is reported.
  void Reload(int job_index, int parameter_index);

  // The parameter's figures are not stored: its next save works every one out again.
  void LeaveFiguresPending(const ParameterKey& key);

 private:
  struct Pending;

  SaveOutcome Save(const ReadingRequest& request);
  bool Checked(const ReadingRequest& request, Pending& pending);
  // Within the band and the times of entry, as an installation that watches them asks.
  bool EnteredInTime(const ReadingRequest& request, const Pending& pending, bool& save_allowed);
  void Show(const Pending& pending, const QString& text);
  // Tells `committed` of the sample that the reading completes.
  void Write(Pending& pending, CommittedWrite& committed);
  // The figures of the pending reading's parameter, within its transaction.
  void StoreFigures(Pending& pending);
  bool FiguresPending(const ParameterKey& key) const;
  void Remember(Pending& pending, const CommittedWrite& committed);

  std::vector<JobRecord>& jobs_;
  ParameterInWork& work_;
  EntryScreen& screen_;
  int shown_job_ = 0;
  int shown_parameter_ = 0;
  ChartCode chart_ = ChartCode::kNone;
  bool manned_ = true;
  // Parameters whose figures a save could not store: the next save of each works them out again.
  std::vector<ParameterKey> figures_pending_;
};

// Whether the parameter can take a reading; when it has no sample size, the operator is told.
bool HasSampleSize(const ParameterRecord& parameter);

// The value cut, not rounded, to `decimals` as plain decimals of 15 significant digits: at 2,
// 12.3456 gives 12.34 and 1.2345E-05 gives 0.
double CutToDecimals(double value, int decimals);

}  // namespace spc
