#include "shared/english_texts.h"

#include <map>

namespace spc {

QString EnglishText(int number) {
  static const std::map<int, const char*> kTexts = {
      {2084, "Cpk"},
      {2372, "Ppk"},
      {2393, "Reading"},
      {4021, "Capability Trend"},  // The form type of the capability trend charts.
      {4419, "This sample belongs to a closed control-limit revision and cannot be deleted."},
  };
  const auto found = kTexts.find(number);
  return found == kTexts.end() ? QString() : QString::fromUtf8(found->second);
}

}  // namespace spc
