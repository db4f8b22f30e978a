// Parameters whose reading is computed by a formula from the readings of other parameters of the
// job: "(DIA1 + DIA2) / 2".
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace spc {

// Whether the parameter has a formula: "N" and an empty text mean it is measured.
bool HasFormula(const QString& formulae);

// Whether `code` is one of the formula's operands, compared whole and with letter case; blanks
// within an operand do not count.
bool ParameterExistInResult(const QString& code, const QString& formula);

// The reading shown for a parameter code, as a number; nothing when the operand is no code of the
// job or shows no number.
using OperandReading = std::function<std::optional<double>(const QString& operand)>;

// The formula with each operand that `reading` knows replaced by its value, written with a point;
// other operands, such as numbers, stay as they are: "DIA1*2" gives "10.5*2".
QString FormulaExpression(const QString& formula, const OperandReading& reading);

// The formula's value; nothing when it cannot be evaluated or divides by zero.
std::optional<double> EvaluateParameterFormula(const QString& formula,
                                               const OperandReading& reading);

}  // namespace spc
