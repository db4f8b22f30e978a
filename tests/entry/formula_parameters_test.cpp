/*
 * Checks how a parameter's formula is searched for codes, told from the mark of a measured
 * parameter, and evaluated with the readings on show. Where an operand has no value or the result
 * is no finite number, the outcome is empty and no exception is thrown.
 */
#include "entry/formula_parameters.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/formula/formula.h"
#include "support/printers.h"

namespace spc {
namespace {

using testing::Optional;

TEST(FormulaParametersTest, FindsAnOperandOnlyWhole) {
  EXPECT_TRUE(ParameterExistInResult("DIA1", "(DIA1 + DIA2)/2"));
  // DIA is just a part of the operand DIA1, so a plain text search would not do.
  EXPECT_FALSE(ParameterExistInResult("DIA", "(DIA1 + DIA2)/2"));
  EXPECT_FALSE(ParameterExistInResult("DIA1", "DIA11*2"));
  EXPECT_TRUE(ParameterExistInResult("DIA1", " DI A1 -3"));
  // A code in other letters is the one that the database matches.
  EXPECT_TRUE(ParameterExistInResult("dia1", "DIA1"));
}

TEST(FormulaParametersTest, TreatsNAndEmptyAsMeasured) {
  EXPECT_FALSE(HasFormula("N"));
  EXPECT_FALSE(HasFormula(""));
  EXPECT_FALSE(HasFormula(" N "));
  EXPECT_TRUE(HasFormula("DIA1+DIA2"));
}

TEST(FormulaParametersTest, EvaluatesTheReadingsShownForItsCodes) {
  const std::map<QString, double> shown = {{"DIA1", 5}, {"DIA2", -3}, {"ZERO", 0}};
  const OperandReading reading = [&](const QString& code) -> std::optional<double> {
    const auto found = shown.find(code);
    return found == shown.end() ? std::nullopt : std::optional(found->second);
  };
  // The value is put in as it stands, without brackets, so the evaluator has to read 5--3 as 5 -
  // (-3) = 8.
  EXPECT_EQ(FormulaExpression("DIA1-DIA2", reading), "5--3");
  EXPECT_THAT(EvaluateParameterFormula("DIA1-DIA2", reading), Optional(8.0));
  EXPECT_THAT(EvaluateParameterFormula("(DIA1 + DIA2)/2", reading), Optional(1.0));
  EXPECT_THAT(EvaluateParameterFormula("DIA1*2.5", reading), Optional(12.5));
  // Division by zero, an operand without a reading and a formula that ends in an operator give no
  // value.
  EXPECT_EQ(EvaluateParameterFormula("DIA1/ZERO", reading), std::nullopt);
  EXPECT_EQ(EvaluateParameterFormula("DIA1+DIA3", reading), std::nullopt);
  EXPECT_EQ(EvaluateParameterFormula("DIA1+", reading), std::nullopt);
}

TEST(FormulaTest, RefusesWhatIsNoFiniteNumber) {
  // 1e600 is beyond the range of a double, where it would become infinity.
  EXPECT_THAT(EvaluateFormula("1e300*1e300"), std::nullopt);
  EXPECT_THAT(EvaluateFormula(""), std::nullopt);
  EXPECT_THAT(EvaluateFormula("2*(3+4)"), Optional(14.0));
}

}  // namespace
}  // namespace spc
