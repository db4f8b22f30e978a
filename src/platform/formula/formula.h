// The arithmetic of a parameter's formula, once its operands have become numbers.
#pragma once

#include <QString>

#include <optional>

namespace spc {

// The value of numbers written with a point, joined by + - * / and parentheses: "(5--3)/2" is 4.
// Nothing for a text that is no such expression, and for a value that is not a finite number, as
// after a division by zero.
std::optional<double> EvaluateFormula(const QString& expression);

}  // namespace spc
