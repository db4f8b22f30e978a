// One written sample of a parameter, as the loaders read it.
#pragma once

#include <QDate>
#include <QTime>

namespace spc {

struct SampleDetailRecord {
  double StdDeviation = 0;
  double XBar = 0;
  double SampleRange = 0;
  QDate SampleDate;
  QTime SampleTime;
  int SampleNo = 0;
};

}  // namespace spc
