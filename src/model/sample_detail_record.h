// One written sample of a parameter, as the loaders read it.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>

namespace spc {

// Another system may leave a figure NULL: it is then empty.
struct SampleDetailRecord {
  std::optional<double> StdDeviation;
  std::optional<double> XBar;
  std::optional<double> SampleRange;
  QDate SampleDate;
  QTime SampleTime;
  int SampleNo = 0;
};

}  // namespace spc
