/*
 * Matches the index name against two language resources and hands the fixed word "Ppk" or "Cpk" to
 * ProcessStatusColor, which decides the status; an unmatched name passes an empty mode.
 */
#include "trends/capability_status.h"

#include "shared/language.h"
#include "limits/last_sample_capability.h"

namespace spc {

QString CapabilityStatusText(double value, double lower_limit, double upper_limit, double cpk,
                             double ppk, const QString& index_name) {
  constexpr int kPpkName = 2372;
  constexpr int kCpkName = 2084;
  QString mode;
  if (!index_name.isEmpty() && index_name == GetResString(kPpkName)) {
    mode = "Ppk";
  } else if (!index_name.isEmpty() && index_name == GetResString(kCpkName)) {
    mode = "Cpk";
  }
  return ProcessStatusColor(value, lower_limit, upper_limit, cpk, ppk, mode);
}

}  // namespace spc
