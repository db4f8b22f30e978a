// The formulas behind the capability labels of the statistics panel.
#pragma once

#include <QString>

namespace spc {

struct FormulaText {
  QString caption;
  QString text;  // Lines joined by CR LF.
};

// By the square-root method when the parameter's calculation flag is "SQRT" (in that case) or its
// first index is named "Pp" (in any case, and then with Pp in place of Cp); by R-bar over d2
// otherwise.
FormulaText FormulaOf(const QString& cpk_calc_flag, const QString& first_index_name);

}  // namespace spc
