#include "statistics/wear_regression.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/error.h"

namespace spc {
namespace {

TEST(WearRegressionTest, ThreeMonthlyCalibrationsMatchHandCalculation) {
  const std::vector<Calibration> calibrations = {
      {QDate(2026, 1, 1), 0.010}, {QDate(2026, 1, 31), 0.020}, {QDate(2026, 3, 2), 0.030}};
  const WearLine line = FitWearLine(calibrations, 30, 0, 0.05);
  EXPECT_EQ(line.reference, QDate(2025, 12, 2));
  ASSERT_EQ(line.points.size(), 3u);
  EXPECT_EQ(line.points[0].total_days, 30);
  EXPECT_EQ(line.points[1].total_days, 60);
  EXPECT_EQ(line.points[2].total_days, 90);
  EXPECT_DOUBLE_EQ(line.x_bar, 60);
  EXPECT_DOUBLE_EQ(line.y_bar, 0.02);
  EXPECT_DOUBLE_EQ(line.sxx, 1800);
  EXPECT_NEAR(line.sxy, 0.6, 1e-15);
  EXPECT_NEAR(line.slope, 1.0 / 3000, 1e-18);
  EXPECT_NEAR(line.intercept, 0, 1e-15);
  EXPECT_DOUBLE_EQ(line.points[0].x_offset, -30);
  EXPECT_DOUBLE_EQ(line.points[0].x_offset_squared, 900);
  EXPECT_NEAR(line.points[2].product, 0.3, 1e-15);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(line.points[i].estimate, 0.01 * (i + 1), 1e-15);
  EXPECT_EQ(line.lower_limit_date, QDate(2025, 12, 2));
  EXPECT_EQ(line.upper_limit_date, QDate(2026, 5, 1));
}

// 120 calibrations on the first of each month, 2016 to 2025, lying exactly on the line
// 0.1 + 0.0001 per day. The day sum is 220890, far beyond a 16-bit count.
TEST(WearRegressionTest, TenYearsOfMonthlyCalibrationsFindTheirLine) {
  std::vector<Calibration> calibrations;
  const QDate reference(2015, 12, 2);
  for (int month = 0; month < 120; ++month) {
    const QDate date(2016 + month / 12, month % 12 + 1, 1);
    calibrations.push_back({date, 0.1 + 0.0001 * static_cast<double>(reference.daysTo(date))});
  }
  const WearLine line = FitWearLine(calibrations, 30, 0, 0.6);
  EXPECT_EQ(line.points.front().total_days, 30);
  EXPECT_EQ(line.points.back().total_days, 3652);
  EXPECT_DOUBLE_EQ(line.x_bar, 220890.0 / 120);
  EXPECT_NEAR(line.slope, 0.0001, 1e-14);
  EXPECT_NEAR(line.intercept, 0.1, 1e-11);
  EXPECT_NEAR(line.sxy, 0.0001 * line.sxx, 1e-6);
  // (0 - 0.1) / 0.0001 = -1000 days and (0.6 - 0.1) / 0.0001 = 5000 days from 2 December 2015.
  EXPECT_EQ(line.lower_limit_date, QDate(2013, 3, 7));
  EXPECT_EQ(line.upper_limit_date, QDate(2029, 8, 10));
}

// 0.1 at days 30, 60 and 100, which a double does not hold exactly, leaves a slope of about
// 4e-35 a day; 0.020000001 last leaves 1.7e-11: the limits lie millions of years away, or more.
TEST(WearRegressionTest, LevelWearReachesNeitherLimit) {
  const QDate last[] = {QDate(2026, 3, 2), QDate(2026, 3, 12), QDate(2026, 3, 2)};
  const std::vector<std::vector<double>> wears = {
      {0.25, 0.25, 0.25}, {0.1, 0.1, 0.1}, {0.02, 0.02, 0.020000001}};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double>& wear = wears[i];
    const std::vector<Calibration> calibrations = {
        {QDate(2026, 1, 1), wear[0]}, {QDate(2026, 1, 31), wear[1]}, {last[i], wear[2]}};
    const WearLine line = FitWearLine(calibrations, 30, 0, 0.5);
    EXPECT_FALSE(line.lower_limit_date) << i;
    EXPECT_FALSE(line.upper_limit_date) << i;
  }
}

TEST(WearRegressionTest, PredictedDaysRoundHalvesToEven) {
  // Slope 1 per day from 0 at the reference date: 10.5 days gives 10, 11.5 gives 12.
  const std::vector<Calibration> calibrations = {{QDate(2026, 1, 2), 1}, {QDate(2026, 1, 3), 2}};
  const WearLine line = FitWearLine(calibrations, 1, 10.5, 11.5);
  EXPECT_EQ(line.lower_limit_date, QDate(2026, 1, 11));
  EXPECT_EQ(line.upper_limit_date, QDate(2026, 1, 13));
}

TEST(WearRegressionTest, FewerThanTwoCalibrationDaysCannotBeFitted) {
  const std::vector<std::vector<Calibration>> cases = {
      {}, {{QDate(2026, 1, 1), 0.01}}, {{QDate(2026, 1, 1), 0.01}, {QDate(2026, 1, 1), 0.02}}};
  for (const std::vector<Calibration>& calibrations : cases) {
    EXPECT_THROW(FitWearLine(calibrations, 30, 0, 0.05), Error) << calibrations.size();
  }
}

}  // namespace
}  // namespace spc
