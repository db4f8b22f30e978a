/*
 * Offers the chart's number work to callers: text and colour conversion, input checks, and the
 * figures behind the histogram and the limits. The checks and conversions depend on their
 * arguments alone. The class count, the normal curve and the sliding limits work on the shared
 * engine state, so their results depend on what earlier calls left there.
 */
#include "controlchart/cls_general_web.h"
#include "statistics/histogram_classes.h"
#include "statistics/normal_density.h"
#include "shared/reporting.h"
#include "limits/defects_per_million_query.h"
#include "engine/chart_engine_state.h"
#include "engine/chart_numbers.h"
#include "engine/histogram_curve.h"
#include "engine/numeric_checks.h"
#include "engine/sliding_limits.h"
#include "engine/zone_colours.h"

namespace spc {

QString clsGeneralWeb::DecToString(double value, int decimals) {
  return Reporting("", [&] { return spc::DecToString(value, decimals); });
}

void clsGeneralWeb::Hex2RGB(QString& text, std::uint8_t& red, std::uint8_t& green,
                            std::uint8_t& blue) {
  // Starts from the caller's own colours, so a part that ReadHexColour does not set goes back
  // unchanged.
  Rgb rgb{red, green, blue};
  ReadHexColour(text, rgb);
  red = rgb.red;
  green = rgb.green;
  blue = rgb.blue;
}

std::uint32_t clsGeneralWeb::Hex2Long(QString& text) { return HexColour(text); }

bool clsGeneralWeb::NumericCheckValidation(int key, const QString& text, const QString& field_name,
                                           bool allow_negative, bool allow_decimals) {
  return spc::NumericCheckValidation(key, text, field_name, allow_negative, allow_decimals);
}

bool clsGeneralWeb::ValidFloat(const QString& text) { return spc::ValidFloat(text); }

bool clsGeneralWeb::NumericCheck(int key, bool allow_decimals) {
  return spc::NumericCheck(key, allow_decimals);
}

bool clsGeneralWeb::MaxLengthCheck(const QString& text, int maximum_length) {
  return spc::MaxLengthCheck(text, maximum_length);
}

bool clsGeneralWeb::NullCheck(const QString& text) { return spc::NullCheck(text); }

float clsGeneralWeb::MaxOfArray(std::span<const float> values) {
  return Reporting("", [&] { return spc::MaxOfArray(values); });
}

double clsGeneralWeb::NormalCurvePoint(double mean, double sigma, double x) {
  return Reporting("", [&] { return spc::NormalCurvePoint(mean, sigma, x); });
}

void clsGeneralWeb::CalculateNormalCurve() {
  Reporting("", [&] { spc::CalculateNormalCurve(state_->limits, state_->histogram); });
}

// Works out the number of classes once and then keeps it in the histogram state, until something
// sets it back to 0. With no classes yet, a count of 50 stores 50 readings and returns
// ClassCountFor(50); a later count of 80 stores 80 but still returns the first class count.
int clsGeneralWeb::FindNoOfClasses(int count) {
  // A count of 0 or less means that the reading count already in the limits is used.
  if (count > 0) state_->limits.NoOfReadings = count;
  int& classes = state_->histogram.NoOfClasses;
  if (classes == 0) classes = ClassCountFor(state_->limits.NoOfReadings);
  return classes;
}

double clsGeneralWeb::DefectPerMillion(std::optional<float> usl, std::optional<float> lsl,
                                       double mean, double sigma) {
  return spc::DefectPerMillion(usl, lsl, mean, sigma);
}

void clsGeneralWeb::CalSlidingControlLimits() {
  Reporting("", [&] { spc::CalSlidingControlLimits(*state_); });
}

}  // namespace spc
