/*
 * Turns a histogram summary into the text lines for its capability indices and its normality test.
 * For an index, a table of rules decides first whether it applies, and only then is the value
 * looked up by method, so a refusal wins over an existing value. The test lines depend on which
 * test is switched on, its result code, the method and the index count. Nothing is kept between
 * calls.
 */
#include "charts/histogram/statistics_cells.h"

#include "platform/number_text.h"
#include "shared/language.h"
#include "engine/chart_numbers.h"
#include "charts/common/text_cells.h"

namespace spc {
namespace {

constexpr int kCpText = 2082;

struct IndexRule {
  const char* name;
  bool refused_by_full_inspection;
  bool refused_by_one_side;
  bool needs_all_indices;  // Cp and Cpk need a count of 4; Pp and Ppk any but 0.
};

// The rows stand in the order of CapabilityIndex, whose number is the subscript here and in the
// arrays of ValueByMethod. A new or moved index has to change in all of them.
constexpr IndexRule kRules[] = {
    {"Cp", true, true, true},
    {"Cpk", true, false, true},
    {"Pp", false, true, false},
    {"Ppk", false, false, false},
};

std::optional<double> ValueByMethod(CapabilityIndex index, const HistogramSummary& summary) {
  const HistogramInputs& inputs = summary.inputs;
  const QString& method = summary.CapabilityMethod;
  const double box_cox[] = {summary.CpByBoxCox, summary.CpkByBoxCox, summary.PpByBoxCox,
                            summary.PpkByBoxCox};
  const double standard[] = {inputs.CpValue, inputs.CpkValue, inputs.PpValue, inputs.PpkValue};
  // The two empty places keep Pp and Ppk at their subscripts; method N has no Cp or Cpk.
  const std::optional<double> non_parametric[] = {
      std::nullopt, std::nullopt, summary.PpByNonParametric, summary.PpkByNonParametric};
  const auto i = static_cast<std::size_t>(index);
  if (method == u"B") return box_cox[i];
  if (method == u"S") return standard[i];
  if (method == u"N") return non_parametric[i];
  return std::nullopt;
}

QString ConfidenceText(double level, const QString& per_mille) {
  // The comparison is exact: 0.05 that has passed through a float no longer equals this literal
  // and gives an empty text.
  if (level == 0.05) return "95%";
  if (level == 0.01) return "99%";
  return level == 0.001 ? per_mille : QString();
}

}  // namespace

QString FixedValue(double value, int decimals) { return FormatNumber(value, decimals); }

QString FixedValue(const QString& text, int decimals) {
  const std::optional<double> value = ParseNumber(text);
  return value ? FixedValue(*value, decimals) : text;
}

QString FixedValue(std::optional<double> value, int decimals) {
  return value ? FixedValue(*value, decimals) : QString();
}

QString ShortFixedValue(double value, int decimals) { return DecToFixed(value, decimals); }

std::optional<QString> CapabilityCell(CapabilityIndex index, const HistogramSummary& summary,
                                      int decimals) {
  const IndexRule& rule = kRules[static_cast<std::size_t>(index)];
  const QString& sides = summary.inputs.OneSideInd;
  const int count = summary.CapabilityIndexCount;
  // A count of 0 refuses each index, a count of 2 only Cp and Cpk. With full inspection, an upper
  // limit only and a count of 4, just Ppk is left to show a value.
  const bool refused = (rule.refused_by_full_inspection && summary.inputs.PercentInsp == u"Y") ||
                       (rule.refused_by_one_side && (sides == u"U" || sides == u"L")) ||
                       count == 0 || (rule.needs_all_indices && count == 2);
  if (refused) return LabelledValue(rule.name, kNotApplicable);
  const std::optional<double> value = ValueByMethod(index, summary);
  // A method without this index gives no line at all, unlike a refusal, which gives a line saying
  // so.
  if (!value) return std::nullopt;
  const QString label = index == CapabilityIndex::kCp ? GetResString(kCpText) : rule.name;
  return LabelledValue(label, FixedValue(*value, decimals));
}

std::vector<QString> NormalityTestLines(const HistogramSummary& summary, const QString& per_mille) {
  const HistogramInputs& inputs = summary.inputs;
  const int count = summary.CapabilityIndexCount;
  const bool standard_untested = summary.CapabilityMethod == u"S" && count == 4;
  // Chi-square comes first, so it is the one shown when both tests are switched on; with neither,
  // the list is empty.
  if (inputs.UseChiSquare) {
    const bool untestable = summary.ChiSquareResult == 2;
    const bool no_statistic =
        (count == 0 && untestable) || (standard_untested && summary.ChiSquareResult == 0);
    std::vector<QString> lines = {LabelledValue(
        "Chi- Square:", no_statistic ? kNotApplicable : GeneralText(summary.ChiSquareShown), true)};
    // Result 2 ends the list after the statistic, without level or degrees of freedom.
    if (untestable) return lines;
    // The level is judged apart from the statistic. For method S with count 4 and result 0, the
    // statistic is not applicable, but the level and degrees of freedom still show their values if
    // UseNormalityTest is set.
    const bool no_level = (summary.CapabilityMethod.isEmpty() && count == 0) ||
                          (standard_untested && !inputs.UseNormalityTest);
    lines.push_back(LabelledValue(
        "Conf. Level",
        no_level ? kNotApplicable : ConfidenceText(summary.ConfidenceLevel, per_mille)));
    lines.push_back(LabelledValue(
        "Deg. of Freedom", no_level ? kNotApplicable : QString::number(summary.DegreeOfFreedom)));
    return lines;
  }
  if (inputs.UseAndersonDarling) {
    const bool none = (count == 0 && summary.AndersonDarlingResult == 2) ||
                      (standard_untested && summary.AndersonDarlingResult == 0);
    const auto value = [&](double shown) { return none ? kNotApplicable : GeneralText(shown); };
    return {LabelledValue("AD Value:", value(summary.AndersonDarlingShown), true),
            LabelledValue("Critical Value :", value(summary.AndersonDarlingCriticalShown), true)};
  }
  return {};
}

}  // namespace spc
