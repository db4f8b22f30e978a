// A parameter without a sample size: its readings fall into no sample, and no figure over samples
// can be worked out for it.
#pragma once

#include <QString>

#include "model/parameter_record.h"

namespace spc {

// "Parameter P has no sample size: " and what follows from it.
QString NoSampleSizeText(const ParameterRecord& parameter, const QString& consequence);

// True when the parameter has a sample size; otherwise shows the text and gives false.
bool HasSampleSize(const ParameterRecord& parameter, const QString& consequence);

}  // namespace spc
