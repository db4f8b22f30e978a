// What both statistics panels of a histogram show of its capability indices and normality test.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "engine/histogram_summary.h"

namespace spc {

// The number with `decimals` decimals in the locale's format; a text that holds no number stands
// as it is.
QString FixedValue(double value, int decimals);
QString FixedValue(const QString& text, int decimals);
// Blank for a value that is missing.
QString FixedValue(std::optional<double> value, int decimals);
// The label's text of the value with `decimals` decimals, then given exactly that many.
QString ShortFixedValue(double value, int decimals);

enum class CapabilityIndex { kCp, kCpk, kPp, kPpk };

// The index's line: "- NA -" where it does not apply (100-percent inspection takes Cp and Cpk, a
// one-sided parameter Cp and Pp, and the method's index count the rest), the value of the method
// with `decimals` decimals, or none for a method without such an index.
std::optional<QString> CapabilityCell(CapabilityIndex index, const HistogramSummary& summary,
                                      int decimals);

// The lines of the test that ran, in order: the statistic, then the confidence level and the
// degrees of freedom of chi-square or the critical value of Anderson-Darling. `per_mille` is how
// the level 0.001 reads.
std::vector<QString> NormalityTestLines(const HistogramSummary& summary, const QString& per_mille);

}  // namespace spc
