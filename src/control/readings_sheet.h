// The readings grid: one page of a parameter's samples, or of its individual readings, as columns,
// and the column of the sample being filled.
#pragma once

#include <QString>

#include <span>

#include "control/grid_data.h"

class QColor;
class QTableWidget;

namespace spc {

// How the angle check box asks for values: as they are, in degrees, minutes and seconds, or not at
// all (the box is grey).
enum class AngleDisplay { kValue = 0, kDegrees = 1, kNone = 2 };

// Rows and columns count from 0 here; column 0 holds the row names.
class ReadingsSheet {
 public:
  explicit ReadingsSheet(QTableWidget& table) : table_(table) {}

  // An empty sheet for `columns` page columns, one more for the open sample, and `sample_size`
  // reading rows. `individuals` names the serial row "Sr. No." instead of "S.No.".
  void Rebuild(int columns, int sample_size, bool individuals);

  // Samples from column 1 on, with the sample size that completes one.
  void ShowSamples(std::span<const GridSample> page, int sample_size, AngleDisplay angle);
  // `all` readings, of which those from `start` on fill the page. With `moving_range` the row
  // under the mean takes each reading's distance from the one before it.
  void ShowReadings(std::span<const GridReading> all, int start, bool moving_range,
                    AngleDisplay angle);
  // The readings stored so far for the open sample, in `column`; the editor moves to the next.
  void ShowOpenSample(const GridSample& sample, int column, int sample_size, AngleDisplay angle);
  // Leaves a chart of readings the rows it fills: the time, the reading, and the serial row, with
  // the moving-range row when there is one.
  void HideSampleRows(bool moving_range);
  void SetRowName(int row, const QString& name);
  // Colours the cell in `row` of the column whose serial row shows `serial`, when one does.
  void Colour(int serial, int row, const QColor& colour);
  // Takes the colours off the reading rows.
  void ClearColours();
  // Scrolls the newest columns into sight.
  void ShowNewest();

  int ColumnCount() const;
  int RowCount() const;

 private:
  void SetCell(int row, int column, const QString& text);
  void SetValue(int row, int column, std::optional<double> value, AngleDisplay angle);
  void SetHeading(int column, const QString& text);
  int PageColumns() const;

  QTableWidget& table_;
  int sample_size_ = 0;
};

}  // namespace spc
