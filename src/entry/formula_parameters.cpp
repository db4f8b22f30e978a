/*
 * Splits a formula at its operators and hands the pieces to callbacks, which either compare each
 * operand with a code or rebuild the formula with values in place of codes. Evaluation works on
 * that rebuilt text.
 */
#include "entry/formula_parameters.h"

#include "platform/formula/formula.h"
#include "shared/job_tables.h"

namespace spc {
namespace {

bool IsOperator(QChar character) { return QStringView(u"*+-/()").contains(character); }

// Calls `operand` for each operand, blanks removed, and `separator` for each operator between.
template <typename OnOperand, typename OnSeparator>
void WalkFormula(const QString& formula, OnOperand operand, OnSeparator separator) {
  QString current;
  for (const QChar character : formula) {
    if (IsOperator(character)) {
      operand(current);
      separator(character);
      current.clear();
    } else if (!character.isSpace()) {
      current += character;
    }
  }
  // The last operand has no operator after it. Operands can be empty: "(A+B)/2" yields "", A, B,
  // "" and 2, so the callbacks must cope with them.
  operand(current);
}

}  // namespace

bool HasFormula(const QString& formulae) {
  const QString trimmed = formulae.trimmed();
  return !trimmed.isEmpty() && trimmed != u"N";
}

bool ParameterExistInResult(const QString& code, const QString& formula) {
  bool found = false;
  WalkFormula(
      formula, [&](const QString& operand) { found = found || SameParameterCode(operand, code); },
      [](QChar) {});
  return found;
}

QString FormulaExpression(const QString& formula, const OperandReading& reading) {
  QString expression;
  WalkFormula(
      formula,
      [&](const QString& operand) {
        // An empty operand, as before an opening bracket, is not looked up and adds nothing to the
        // text.
        const std::optional<double> value = operand.isEmpty() ? std::nullopt : reading(operand);
        expression += value ? QString::number(*value, 'g', 15) : operand;
      },
      [&](QChar character) { expression += character; });
  return expression;
}

std::optional<double> EvaluateParameterFormula(const QString& formula,
                                               const OperandReading& reading) {
  return EvaluateFormula(FormulaExpression(formula, reading));
}

}  // namespace spc
