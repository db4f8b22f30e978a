// The records a control chart is drawn from, in the order they are plotted. The upper and the
// lower chart of a pair read the same records: the upper value and the lower value of a sample.
#pragma once

#include <QDate>
#include <QTime>

#include <memory>
#include <optional>
#include <vector>

namespace spc {

// The limits of the control-limit revision that holds a sample. Missing columns stay empty.
struct RevisionLimits {
  std::optional<double> UCLXBar;
  std::optional<double> LCLXBar;
  std::optional<double> XDBar;
  std::optional<double> UCLr;
  std::optional<double> LCLr;
  std::optional<double> RBar;
};

struct ChartRecord {
  int SampleNo = 0;
  // The mean, median or individual value, and the range, standard deviation or moving range.
  // Empty for NULL: such a record keeps its slot but gets no point.
  std::optional<double> upper;
  std::optional<double> lower;
  QDate date;
  QTime time;
  // Shared, so that a record stays small when, as mostly, it has none.
  std::shared_ptr<const RevisionLimits> revision;
  // For the remarks of an individual reading.
  int ReadingSerialNo = 0;
  int SampleNo1 = 0;
};

// A record's index here is its position in the recordset, which hover records and deletion use.
using ChartRecords = std::vector<ChartRecord>;

}  // namespace spc
