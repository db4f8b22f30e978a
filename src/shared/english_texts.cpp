/*
 * Looks up the built-in English text of a message number in a constant table. The table is built
 * once, on the first call, and only read afterwards, so threads can share it without a lock.
 */
#include "shared/english_texts.h"

#include <map>

namespace spc {

QString EnglishText(int number) {
  // Numbers must be unique: of two entries with the same number, the map would keep just one.
  static const std::map<int, const char*> kTexts = {
      {688,
       "The printer is not ready. Check that it is switched on and connected, then print again."},
      {1075, "Location"},
      {2082, "Cp"},
      {2084, "Cpk"},
      {2092, "Date"},
      {2185, "From Date"},
      {2246, "USL"},
      {2251, "LSL"},
      {2372, "Ppk"},
      {2393, "Reading"},
      {2475, "To Date"},
      {2914, "Instrument :"},
      {3258, "Company"},
      {3846, "Calibration Frequency (days)"},
      {3847, "Calibration Step"},
      {3848, "Limits"},
      {3849, "Wear Value"},
      {3851, "Instrument Wear Trend"},
      {3852, "Predicted Failure Date"},
      {3853, "Estimated Wear Value"},
      {3856, "Wear"},
      {4017, "Cp Trend Chart"},
      {4018, "Cpk Trend Chart"},
      {4019, "Pp Trend Chart"},
      {4020, "Ppk Trend Chart"},
      {4021, "Capability Trend"},  // The form type of the capability trend charts.
      {4419, "This sample belongs to a closed control-limit revision and cannot be deleted."},
  };
  // An unknown number is an ordinary result, told by an empty text.
  const auto found = kTexts.find(number);
  return found == kTexts.end() ? QString() : QString::fromUtf8(found->second);
}

}  // namespace spc
