/*
 * Tells whether a parameter's sample size is above zero and, when it is not, shows a message that
 * ends with the caller's consequence.
 */
#include "model/sample_size_check.h"

#include "platform/dialogs.h"

namespace spc {

QString NoSampleSizeText(const ParameterRecord& parameter, const QString& consequence) {
  return "Parameter " + parameter.PartParaCode.trimmed() + " has no sample size: " + consequence;
}

bool HasSampleSize(const ParameterRecord& parameter, const QString& consequence) {
  if (parameter.SampleSize > 0) return true;
  ShowMessage({.text = NoSampleSizeText(parameter, consequence)});
  return false;
}

}  // namespace spc
