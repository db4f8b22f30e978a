// The least-squares wear line of one calibration step, and the dates on which it reaches the
// step's limits.
#pragma once

#include <QDate>

#include <optional>
#include <span>
#include <vector>

namespace spc {

struct Calibration {
  QDate date;
  double wear = 0;
};

// One calibration on the fitted line.
struct WearPoint {
  QDate date;
  int total_days = 0;  // x, days from the reference date.
  double wear = 0;     // y.
  double estimate = 0;
  double x_offset = 0;  // x - x̄.
  double y_offset = 0;  // y - ȳ.
  double x_offset_squared = 0;
  double product = 0;  // (x - x̄)(y - ȳ).
};

struct WearLine {
  QDate reference;  // One calibration interval before the first calibration.
  double x_bar = 0;
  double y_bar = 0;
  double sxx = 0;
  double sxy = 0;
  double intercept = 0;  // Wear at the reference date.
  double slope = 0;      // Wear per day.
  // Where the line reaches the lower and the upper limit; none where it does not reach it on a
  // date that a calendar holds (from the year 100 to 9999), as a level line or one so near level
  // that it would take longer.
  std::optional<QDate> lower_limit_date;
  std::optional<QDate> upper_limit_date;
  std::vector<WearPoint> points;
};

// `calibrations` in date order, `frequency` the calibration interval in days. Throws a division by
// zero when they do not span two calendar days.
WearLine FitWearLine(std::span<const Calibration> calibrations, int frequency, double lower_limit,
                     double upper_limit);

}  // namespace spc
