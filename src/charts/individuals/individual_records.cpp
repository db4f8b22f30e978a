/*
 * Picks the number a chart plots for a row, and folds a missing, infinite or NaN one into nothing,
 * so that callers have a single case to test.
 */
#include "charts/individuals/individual_records.h"

#include <cmath>

namespace spc {
namespace {

std::optional<double> ColumnOf(const IndividualRecord& record, const QString& chart_code) {
  if (chart_code == u"XCHT" || chart_code == u"CP") return record.value;
  if (chart_code == u"CPK") return record.CpkValue;
  if (chart_code == u"PP") return record.PpValue;
  if (chart_code == u"PPK") return record.PpkValue;
  return std::nullopt;
}

}  // namespace

std::optional<double> PlottedValueOf(const IndividualRecord& record, bool chart_form,
                                     const QString& chart_code) {
  // The measurement form ignores the chart code: even "CPK" plots the reading there.
  const std::optional<double> value = chart_form ? ColumnOf(record, chart_code) : record.value;
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace spc
