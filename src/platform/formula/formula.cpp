#include "platform/formula/formula.h"

#include <muParser.h>

#include <cmath>
#include <string>

namespace spc {

std::optional<double> EvaluateFormula(const QString& expression) {
  if (expression.trimmed().isEmpty()) return std::nullopt;
  try {
    mu::Parser parser;
    parser.SetExpr(expression.toStdString());
    const double value = parser.Eval();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
  } catch (const mu::Parser::exception_type&) {
    return std::nullopt;
  }
}

}  // namespace spc
