// The one-letter status colour of a parameter from its capability and its mean.
#pragma once

#include <QString>

namespace spc {

// "R", "B", "Y" or "G" by whether the index named `index_name` (the user's word for Ppk or Cpk)
// reaches its limit and the value lies within the control limits; "N" when the value and both
// indices are 0; empty for any other name.
QString CapabilityStatusText(double value, double lower_limit, double upper_limit, double cpk,
                             double ppk, const QString& index_name);

}  // namespace spc
