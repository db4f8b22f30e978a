/*
 * Lays readings out in a table widget, one column to a sample or a single reading, with rows for
 * the time, the readings, average, range and serial number. Rebuild must run first: it sizes the
 * table and keeps sample_size_, from which the other methods work out their rows. ShowSamples or
 * ShowReadings then fills a page from column 1, and ShowOpenSample writes the unfinished sample
 * into the column its caller names. Cells come into being when first written, so shading and
 * colouring skip those without an item.
 */
#include "control/readings_sheet.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "platform/date_text.h"
#include "platform/number_text.h"

namespace spc {
namespace {

constexpr QStringView kColumnDate = u"dd-mmm-yyyy";
constexpr QStringView kSampleTime = u"hh:mm AM/PM";
constexpr QStringView kReadingTime = u"hh:mm:ss AM/PM";
constexpr QStringView kMovingRange = u"###0.0#####";
const QColor kSummaryBackground(240, 240, 240);

// Angles other than kDegrees give a plain number; kNone does not get this far, as SetValue returns
// first.
QString ValueText(double value, AngleDisplay angle) {
  return angle == AngleDisplay::kDegrees ? ConvertToDegMinSec(value) : GeneralText(value);
}

}  // namespace

void ReadingsSheet::Rebuild(int columns, int sample_size, bool individuals) {
  // A parameter without a sample size has no reading rows, not a negative number of them.
  sample_size = std::max(sample_size, 0);
  sample_size_ = sample_size;
  table_.clear();
  // The two extra columns are the row names in column 0 and a spare one at the end for the open
  // sample.
  table_.setColumnCount(columns + 2);
  // For a sample size of 5 there are 9 rows: time in 0, X1 to X5 in 1 to 5, average in 6, range in
  // 7 and serial number in 8.
  table_.setRowCount(sample_size + 4);
  table_.setHorizontalHeaderItem(0, new QTableWidgetItem("Date"));
  // Blank headings keep Qt from showing its own column numbers.
  for (int column = 1; column < table_.columnCount(); ++column) SetHeading(column, {});
  SetRowName(0, "Time");
  for (int reading = 1; reading <= sample_size; ++reading) {
    SetRowName(reading, "X" + QString::number(reading));
  }
  SetRowName(sample_size + 1, "Average");
  SetRowName(sample_size + 2, "Range");
  SetRowName(sample_size + 3, individuals ? "Sr. No." : "S.No.");
  // Clearing the table does not bring back rows that HideSampleRows hid for an earlier layout.
  for (int row = 0; row < table_.rowCount(); ++row) table_.setRowHidden(row, false);
  // The names in column 0 also stand in the vertical header, which is what the user sees.
  table_.setColumnHidden(0, true);
}

void ReadingsSheet::ShowSamples(std::span<const GridSample> page, int sample_size,
                                AngleDisplay angle) {
  const int serial_row = RowCount() - 1;
  int column = 1;
  // Taking more elements than the span holds is undefined, so the page is cut to the smaller of
  // the two counts.
  for (const GridSample& sample : page.first(std::min<size_t>(page.size(), PageColumns()))) {
    if (!sample.readings.empty()) {
      const GridReading& first = sample.readings.front();
      SetHeading(column, FormatDate(first.ReadingDate, kColumnDate));
      SetCell(0, column, FormatTime(first.ReadingTime, kSampleTime));
      SetCell(serial_row, column, QString::number(sample.SampleNo));
      // Bounded by the rows Rebuild made, so that surplus readings do not run into the average
      // row.
      for (int k = 0; k < std::ssize(sample.readings) && k < sample_size_; ++k) {
        SetValue(k + 1, column, sample.readings[k].Reading, angle);
        // A complete sample is stamped with the time it was completed.
        if (k + 1 == sample_size) {
          SetCell(0, column, FormatTime(sample.readings[k].ReadingTime, kSampleTime));
        }
      }
    }
    // Average and range come from the sample itself, and are written even when it has no readings;
    // its column then has no date, time or serial number.
    SetValue(sample_size_ + 1, column, sample.XBar, angle);
    SetValue(sample_size_ + 2, column, sample.SampleRange, angle);
    for (const int row : {sample_size_ + 1, sample_size_ + 2}) {
      if (QTableWidgetItem* item = table_.item(row, column))
        item->setBackground(kSummaryBackground);
    }
    ++column;
  }
}

void ReadingsSheet::ShowReadings(std::span<const GridReading> all, int start, bool moving_range,
                                 AngleDisplay angle) {
  const int serial_row = RowCount() - 1;
  const int end = std::min<int>(std::ssize(all), start + PageColumns());
  for (int p = start, column = 1; p < end; ++p, ++column) {
    const GridReading& reading = all[p];
    SetHeading(column, FormatDate(reading.ReadingDate, kColumnDate));
    SetCell(0, column, FormatTime(reading.ReadingTime, kReadingTime));
    // The place in the whole list, not on the page: with `start` 20 the first column shows 21.
    SetCell(serial_row, column, QString::number(p + 1));
    SetValue(1, column, reading.Reading, angle);
    if (!moving_range) continue;
    // A row without a value has no moving range; a reading takes its own against the last reading
    // before it, on this page or the page before, and the first reading has none (0).
    QString range;
    // For 5, no value, 8 the range cells show 0, blank and 3.
    if (reading.Reading) {
      int before = p - 1;
      while (before >= 0 && !all[before].Reading) --before;
      const double difference = before < 0 ? 0 : *reading.Reading - *all[before].Reading;
      range = FormatPattern(std::abs(difference), kMovingRange);
    }
    // Goes past SetValue, so a moving range is a plain number even where the readings show as
    // degrees.
    SetCell(sample_size_ + 2, column, range);
  }
}

void ReadingsSheet::ShowOpenSample(const GridSample& sample, int column, int sample_size,
                                   AngleDisplay angle) {
  const int count = static_cast<int>(sample.readings.size());
  // A sample without its row that already holds its readings takes no more: the next reading
  // starts the sample after it, in this column.
  if (column >= ColumnCount() || count >= sample_size || count > sample_size_) return;
  // Nothing to write yet; the current cell just moves to X1, where the first reading belongs.
  if (count == 0) {
    table_.setCurrentCell(1, column);
    return;
  }
  const GridReading& first = sample.readings.front();
  SetHeading(column, FormatDate(first.ReadingDate, kColumnDate));
  // A sample not yet numbered shows as 1.
  SetCell(RowCount() - 1, column, QString::number(std::max(sample.SampleNo, 1)));
  SetCell(0, column, FormatTime(first.ReadingTime, kSampleTime));
  for (int k = 0; k < count; ++k) SetValue(k + 1, column, sample.readings[k].Reading, angle);
  // Readings fill rows 1 to `count`, so after three of five the current cell is X4.
  table_.setCurrentCell(count + 1, column);
}

void ReadingsSheet::ShowNewest() {
  // Once the grid has its new size, which the layout gives it later.
  QMetaObject::invokeMethod(
      &table_,
      [table = &table_] {
        // The maximum is read when the queued call runs, not when it is posted. As the table is
        // the call's context object, Qt drops the call if the table is destroyed first.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
      },
      Qt::QueuedConnection);
}

void ReadingsSheet::HideSampleRows(bool moving_range) {
  // Time and X1 stay at the top. At the end the serial number stays, and with moving ranges the
  // range row above it.
  const int kept_at_end = moving_range ? 2 : 1;
  for (int row = 2; row < RowCount() - kept_at_end; ++row) table_.setRowHidden(row, true);
}

void ReadingsSheet::SetRowName(int row, const QString& name) {
  auto* item = new QTableWidgetItem(name);
  // Enabled alone, the name can be neither selected nor edited.
  item->setFlags(Qt::ItemIsEnabled);
  QFont font = item->font();
  font.setBold(true);
  item->setFont(font);
  table_.setItem(row, 0, item);
  // The table owns each item it is given, so the header needs one of its own.
  table_.setVerticalHeaderItem(row, new QTableWidgetItem(name));
}

void ReadingsSheet::Colour(int serial, int row, const QColor& colour) {
  const QString text = QString::number(serial);
  for (int column = 1; column < ColumnCount(); ++column) {
    // The column is found by the text of its serial cell, which must therefore be written as a
    // plain number. A serial that is not on this page colours nothing.
    const QTableWidgetItem* serial_cell = table_.item(RowCount() - 1, column);
    if (serial_cell == nullptr || serial_cell->text() != text) continue;
    if (QTableWidgetItem* item = table_.item(row, column)) item->setBackground(colour);
    return;
  }
}

void ReadingsSheet::ClearColours() {
  for (int row = 1; row <= sample_size_; ++row) {
    for (int column = 1; column < ColumnCount(); ++column) {
      // An empty value takes the colour off and lets the table's own background show. The loop
      // ends before the average and range rows, so their grey stays.
      if (QTableWidgetItem* item = table_.item(row, column)) item->setData(Qt::BackgroundRole, {});
    }
  }
}

int ReadingsSheet::ColumnCount() const { return table_.columnCount(); }
int ReadingsSheet::RowCount() const { return table_.rowCount(); }

void ReadingsSheet::SetCell(int row, int column, const QString& text) {
  QTableWidgetItem* item = table_.item(row, column);
  // An existing item is reused, which keeps its background when only the text changes.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    table_.setItem(row, column, item);
  }
  item->setText(text);
}

void ReadingsSheet::SetValue(int row, int column, std::optional<double> value, AngleDisplay angle) {
  // Returns without touching the cell, so it keeps what it had; a missing value, by contrast,
  // blanks it.
  if (angle == AngleDisplay::kNone) return;
  SetCell(row, column, value ? ValueText(*value, angle) : QString());
}

void ReadingsSheet::SetHeading(int column, const QString& text) {
  table_.setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

// Every column but the names and the spare one for the open sample.
int ReadingsSheet::PageColumns() const { return std::max(ColumnCount() - 2, 0); }

}  // namespace spc
