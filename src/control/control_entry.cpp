// Readings typed into the grid: which cell is open, the keys, the commit, and what the screen
// shows once the save road has stored a reading.
#include <QMetaObject>
#include <QTableWidget>

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/reporting.h"
#include "entry/formula_parameters.h"
#include "entry/key_validation.h"
#include "entry/save_road.h"
#include "control/control_private.h"
#include "control/counters.h"

namespace spc {
namespace {

const QColor kWithinControl(0, 255, 0);
const QColor kWithinSpecification(255, 255, 0);
const QColor kBeyondSpecification(255, 0, 0);
const QString kNoPlaceForReading =
    QStringLiteral("A reading can only be typed into the next empty reading cell");
const QString kWorkedOutByFormula = QStringLiteral(
    "The readings of this parameter are worked out by its formula %1: they cannot be "
    "typed");
const QString kReadingNotEntered = QStringLiteral(
    "The reading is not stored yet: press Enter to store it, or Backspace to clear it");

std::optional<QColor> CellColour(ReadingColour colour) {
  switch (colour) {
    case ReadingColour::kGreen: return kWithinControl;
    case ReadingColour::kYellow: return kWithinSpecification;
    case ReadingColour::kRed: return kBeyondSpecification;
    case ReadingColour::kUnchanged: break;
  }
  return std::nullopt;
}

// The code before the "||" of the entry table's parameter column.
QString CodeOf(const QString& parameter_text) {
  return parameter_text.section(QStringLiteral("||"), 0, 0).trimmed();
}

}  // namespace

bool OcxControlChart::Private::TakesTypedReadings() const {
  return Globals().CallingForm == u"frmMonitor" && !selection.AutomaticMode &&
         !selection.HistoryJob && CurrentParameter() != nullptr;
}

bool OcxControlChart::Private::SavesReadings() const {
  return !selection.HistoryJob &&
         (Globals().CallingForm == u"frmMonitor" || selection.AutomaticMode);
}

// A chart of readings takes the next reading in X1 of the column after the last one; a chart of
// samples in the empty reading rows of the pending column.
bool OcxControlChart::Private::GridRules::MayEdit(int row, int column) {
  Private& p = owner;
  if (!p.TakesTypedReadings() || HasFormula(p.CurrentParameter()->Formulae)) return false;
  const int filter = p.selection.FilterCount;
  if (p.ChartOfReadings()) return row == 1 && column == p.NextReadingColumn();
  p.pending_column = std::min(p.counts.SampleCountInWindow, filter) + 1;
  // Only the place that the save road gives the reading: a stored 0 is a reading, and a row that
  // another system left without a value is passed over.
  if (column != p.pending_column || row != p.NextReadingRow()) return false;
  return !p.NextPlaceTaken();
}

// A parameter without a sample size has no empty reading cell, for a reason of its own.
void OcxControlChart::Private::GridRules::KeyWithoutPlace() {
  if (!owner.TakesTypedReadings()) return;
  const ParameterRecord& parameter = *owner.CurrentParameter();
  if (HasFormula(parameter.Formulae)) {
    ShowMessage({.text = kWorkedOutByFormula.arg(parameter.Formulae.trimmed())});
  } else if (HasSampleSize(parameter)) {
    ShowMessage({.text = kNoPlaceForReading});
  }
}

void OcxControlChart::Private::GridRules::KeyLeavesReading() {
  if (owner.TakesTypedReadings()) ShowMessage({.text = kReadingNotEntered});
}

void OcxControlChart::Private::GridRules::EditorOpened() { owner.enter_pressed = false; }

KeyOutcome OcxControlChart::Private::GridRules::KeyTyped(char16_t key, const QString& text) {
  Private& p = owner;
  if (p.selection.AutomaticMode) return KeyOutcome::kPasses;
  if (key != kEnterKey) p.typed = true;
  const KeyVerdict verdict = ValidateReadings(key, text, DecimalSeparator());
  if (verdict.arms_commit) p.enter_pressed = true;
  if (verdict.accepted) return KeyOutcome::kPasses;
  // A refused key leaves no Enter behind for the text typed after it.
  p.enter_pressed = false;
  if (verdict.message.isEmpty()) return KeyOutcome::kSwallowed;
  ShowMessage({.text = verdict.message});
  return KeyOutcome::kReadingDiscarded;
}

void OcxControlChart::Private::GridRules::Entered(const QString& text) {
  owner.CommitReading(text);
}

// Without Enter nothing is saved; the cursor moves on once the grid has done what left the editor.
void OcxControlChart::Private::GridRules::Committed(int, int, const QString& text) {
  Private& p = owner;
  QMetaObject::invokeMethod(
      &p.control, [&p, text] { p.CommitReading(text); }, Qt::QueuedConnection);
}

void OcxControlChart::Private::CommitReading(const QString& text) {
  const ActionInHand action(*this);
  Reporting("grdReading_AfterCommitEdit()", [&] {
    if (selection.AutomaticMode || CurrentParameter() == nullptr) return;
    if (enter_pressed && typed) {
      const int job = preparation.CurrentJobIndex;
      const int index = preparation.CurrentParameterIndex;
      const std::vector<ParameterRecord>& parameters = preparation.Jobs.at(job).Parameters;
      const auto shown = [this](const QString& code) -> std::optional<double> {
        for (const ParameterEntryRow& entry : parameter_table) {
          if (SameParameterCode(CodeOf(entry[kParameterColumn]), code))
            return ParseNumber(entry[kLastReadingColumn]);
        }
        return std::nullopt;
      };
      // A formula parameter opens no cell, so the reading is a measured one.
      saver.SaveReading({.text = text, .job_index = job, .parameter_index = index});
      const int next = index + 1;
      if (next < preparation.Settings.ParameterCount && next < std::ssize(parameters) &&
          HasFormula(parameters.at(next).Formulae) &&
          !ParameterExistInResult(parameters.at(next).PartParaCode, parameters.at(next).Formulae)) {
        preparation.CurrentParameterIndex = next;
        saver.CalReadOfNextParameter(job, next, shown);
      }
      typed = false;
    }
    enter_pressed = false;
    MoveToNextReading();
  });
}

void OcxControlChart::Private::MoveToNextReading() {
  // The record is behind the grid: read again, it gives the place after the other station's.
  if (!ChartOfReadings() && NextPlaceTaken()) {
    saver.Reload(preparation.CurrentJobIndex, preparation.CurrentParameterIndex);
  }
  PointAtNextReading();
  screen.grdReading->setFocus();
}

void OcxControlChart::Private::PointAtNextReading() {
  QTableWidget& table = *screen.grdReading;
  const int filter = selection.FilterCount;
  if (ChartOfReadings()) {
    table.setCurrentCell(1, NextReadingColumn());
  } else {
    table.setCurrentCell(NextReadingRow(), std::min(counts.SampleCountInWindow, filter) + 1);
  }
}

bool OcxControlChart::Private::NextPlaceTaken() const {
  const int column = std::min(counts.SampleCountInWindow, selection.FilterCount) + 1;
  const QTableWidgetItem* item = screen.grdReading->item(NextReadingRow(), column);
  return item != nullptr && !item->text().trimmed().isEmpty();
}

// The next place of the open sample, after a row without a value too, which shows empty.
int OcxControlChart::Private::NextReadingRow() const {
  const int reading_rows = screen.grdReading->rowCount() - 4;
  const int next = CurrentParameter()->LastReadingSerialNo + 1;
  return std::max(1, std::min(next, reading_rows));
}

int OcxControlChart::Private::NextReadingColumn() const {
  return std::min(counts.ReadingPlacesInWindow, selection.FilterCount) + 1;
}

void OcxControlChart::Private::AwaitFirstReading() {
  if (TakesTypedReadings()) return MoveToNextReading();
  if (selection.AutomaticMode && !selection.HistoryJob && CurrentParameter() != nullptr) {
    PointAtNextReading();
  }
}

ParameterEntryRow* OcxControlChart::Private::EntryView::RowOf(int job_index, int parameter_index) {
  const int row = owner.preparation.Jobs.at(job_index).Parameters.at(parameter_index).GridRow;
  if (row < 0 || row >= std::ssize(owner.parameter_table)) return nullptr;
  return &owner.parameter_table[row];
}

void OcxControlChart::Private::EntryView::ShowReadingText(int job_index, int parameter_index,
                                                          const QString& text) {
  if (ParameterEntryRow* row = RowOf(job_index, parameter_index)) (*row)[kLastReadingColumn] = text;
}

void OcxControlChart::Private::EntryView::CountReading(const SavedReading& reading) {
  ParameterEntryRow* row = RowOf(reading.job_index, reading.parameter_index);
  if (row == nullptr) return;
  const ParameterRecord& parameter =
      owner.preparation.Jobs.at(reading.job_index).Parameters.at(reading.parameter_index);
  (*row)[kReadingNoColumn] =
      QString::number(reading.reading_no) + "/" + QString::number(parameter.SampleSize);
}

void OcxControlChart::Private::EntryView::ReadingStored(const SavedReading& reading) {
  Private& p = owner;
  CountReading(reading);
  Reporting("SaveReading()", [&] {
    const JobRecord& job = p.preparation.Jobs.at(reading.job_index);
    const ParameterRecord& parameter = job.Parameters.at(reading.parameter_index);
    if (parameter.CurrentChart == ChartCode::kPct) p.preparation.Settings.SignalPassed = false;
    p.preparation.AddStoredReading(
        {job.JobSerialNo, parameter.PartParaCode}, reading.sample_no, reading.value,
        reading.completed_sample ? std::optional(reading.sample_range) : std::nullopt);
    p.CountReadings();
    const bool individuals = p.ChartOfReadings() || p.chart == ChartCode::kPct;
    // The chart shows its last window again, and so does a grid that was paged back.
    if (individuals || reading.completed_sample || p.paged) {
      p.ControlChartUpdation();
    } else {
      p.FillPendingColumn();
      p.screen.chart->Canvas().Clear();
      p.preparation.RefreshReadingsOnly(p.selection.ParameterCodes, p.Canvases(), p.grid_rebuild);
      p.screen.chart->update();
      p.ShowReadingFigures();
    }
    // The total counts every reading, as after a load, not only those of the window that the
    // figures cover.
    p.preparation.CalculateTotalNoOfReadings(false);
    p.ShowReadingTotal();
    p.MarkReading(reading);
    const std::vector<JobRecord>& jobs = p.preparation.Jobs;
    if (jobs.front().Parameters.front().InterfaceCode != u"QUENBYCSV") {
      DisplaySampleOrReading(jobs, p.selection.HistoryJob, p.parameter_table);
    }
  });
}

void OcxControlChart::Private::EntryView::ParameterReloaded(int, int) {
  Private& p = owner;
  p.preparation.ForgetStoredReadings();
  p.CountReadings();
  p.ControlChartUpdation();
  Reporting("DisplaySampleOrReading()", [&] {
    DisplaySampleOrReading(p.preparation.Jobs, p.selection.HistoryJob, p.parameter_table);
  });
}

void OcxControlChart::Private::EntryView::ReadingStoredAndReloaded(const SavedReading& reading) {
  CountReading(reading);
  owner.MarkReading(reading);
}

// The grid has been rebuilt with the reading, so a reading of a chart of readings is the last one.
// The mark of the reading before it goes. The grid shows the first parameter of the first job: a
// reading of another of the host's jobs leaves its mark where it is.
void OcxControlChart::Private::MarkReading(const SavedReading& reading) {
  if (reading.job_index != 0 || reading.parameter_index != 0) return;
  const std::optional<QColor> colour = CellColour(reading.colour);
  marked_reading.reset();
  grid.ClearColours();
  if (!colour) return;
  if (ChartOfReadings() || chart == ChartCode::kPct) {
    marked_reading = {.serial = counts.ReadingPlacesInWindow, .row = 1, .colour = *colour};
  } else {
    marked_reading = {.serial = reading.sample_no, .row = reading.reading_no, .colour = *colour};
  }
  ColourMarkedReading();
}

void OcxControlChart::Private::ControlChartUpdation() {
  Reporting("ControlChartUpdation()", [&] {
    if (CurrentParameter() == nullptr) return;
    for (QLabel* label : screen.StatisticsValues()) label->setText(" ");
    screen.lblParameterBottom->clear();
    DrawChart();
    UpdateStatisticsGridAndLabels();
    SetStatisticsCaption();
    screen.grdReading->setFocus();
  });
}

}  // namespace spc
