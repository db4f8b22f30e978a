/*
 * Fits a straight line of wear against days and projects it to the dates of both limits. A first
 * pass sets each point's day count and the sums for the averages; a second takes offsets from
 * those averages. Slope and intercept follow, then the estimates and limit dates, which need both.
 */
#include "statistics/wear_regression.h"

#include <cmath>

#include "platform/error.h"

namespace spc {
namespace {

const QDate kFirstDate(100, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The day on which the line reaches `limit`, the days rounded with halves to even.
std::optional<QDate> LimitDate(const WearLine& line, double limit) {
  if (line.slope == 0) return std::nullopt;
  // With intercept 0.1, slope 0.002 and limit 0.5, the line arrives 200 days after the reference
  // date; a negative result is a day before it.
  const double days = std::nearbyint((limit - line.intercept) / line.slope);
  const double first = static_cast<double>(line.reference.daysTo(kFirstDate));
  const double last = static_cast<double>(line.reference.daysTo(kLastDate));
  // Written as a negation so that NaN is refused too, which keeps the cast to a whole number
  // defined.
  if (!(days >= first && days <= last)) return std::nullopt;
  return line.reference.addDays(static_cast<qint64>(days));
}

}  // namespace

WearLine FitWearLine(std::span<const Calibration> calibrations, int frequency, double lower_limit,
                     double upper_limit) {
  WearLine line;
  // Tested first because front() needs an element.
  if (calibrations.empty()) throw Error(ErrorNumber::kDivisionByZero);
  // The first calibration thus has x equal to `frequency`, not 0.
  line.reference = calibrations.front().date.addDays(-frequency);
  double sum_x = 0;
  double sum_y = 0;
  for (const Calibration& calibration : calibrations) {
    WearPoint point;
    point.date = calibration.date;
    point.total_days = static_cast<int>(line.reference.daysTo(calibration.date));
    point.wear = calibration.wear;
    sum_x += point.total_days;
    sum_y += point.wear;
    line.points.push_back(point);
  }
  const auto count = static_cast<double>(line.points.size());
  line.x_bar = sum_x / count;
  line.y_bar = sum_y / count;
  for (WearPoint& point : line.points) {
    point.x_offset = point.total_days - line.x_bar;
    point.x_offset_squared = point.x_offset * point.x_offset;
    point.y_offset = point.wear - line.y_bar;
    point.product = point.y_offset * point.x_offset;
    line.sxx += point.x_offset_squared;
    line.sxy += point.product;
  }
  if (line.sxx == 0) throw Error(ErrorNumber::kDivisionByZero);
  // Days 30 and 60 with wear 1 and 2 give sxx 450 and sxy 15, so the slope is 1/30 and the
  // intercept 0.
  line.slope = line.sxy / line.sxx;
  line.intercept = line.y_bar - line.slope * line.x_bar;
  for (WearPoint& point : line.points)
    point.estimate = point.total_days * line.slope + line.intercept;
  line.lower_limit_date = LimitDate(line, lower_limit);
  line.upper_limit_date = LimitDate(line, upper_limit);
  return line;
}

}  // namespace spc
