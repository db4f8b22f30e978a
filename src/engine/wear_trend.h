// The wear trend of the last calibration step that was fitted, as the wear page draws it.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace spc {

// One calibration of the step, in date order.
struct WearRow {
  QDate date;
  double wear = 0;
  double estimate = 0;  // On the fitted line.
};

struct WearTrend {
  QString InstrumentLocationCode;
  QString InstrumentLocationDesc;
  QString CalStepCode;
  QString CalStepDesc;
  double CalStepLSL = 0;
  double CalStepUSL = 0;
  int CalibrationFrequency = 0;  // Days.
  std::vector<WearRow> rows;
};

}  // namespace spc
