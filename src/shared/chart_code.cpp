/*
 * Translates between ChartCode and its text through one table whose index is the enumerator's
 * value, so the lookups in both directions depend on its order.
 */
#include "shared/chart_code.h"

#include <array>

namespace spc {
namespace {

// In the order of ChartCode.
constexpr std::array kTexts = {
    "",     "XBARR", "XBARS", "MEDN", "MEDIAN", "XMR",   "XMRCT", "XCHT", "PRECT", "PCT", "HIST",
    "COMB", "PCHT",  "NPCHT", "CCHT", "UCHT",   "PARET", "CP",    "CPK",  "PP",    "PPK", "WEAR"};
// Checks the length only: two swapped entries would still compile and map to each other's codes.
static_assert(kTexts.size() == static_cast<size_t>(ChartCode::kWear) + 1);

// Nothing is trimmed, so "XMR " gives kNone; "xmr" is found only when case is ignored.
ChartCode ChartCodeOf(QStringView text, Qt::CaseSensitivity sensitivity) {
  for (size_t i = 0; i < kTexts.size(); ++i) {
    if (text.compare(QLatin1String(kTexts[i]), sensitivity) == 0) {
      return static_cast<ChartCode>(i);
    }
  }
  return ChartCode::kNone;
}

}  // namespace

ChartCode ParseChartCode(QStringView text) { return ChartCodeOf(text, Qt::CaseInsensitive); }

ChartCode ExactChartCode(QStringView text) { return ChartCodeOf(text, Qt::CaseSensitive); }

QString TextOf(ChartCode code) { return kTexts[static_cast<size_t>(code)]; }

bool IsAttributeChart(ChartCode code) {
  return code == ChartCode::kP || code == ChartCode::kNp || code == ChartCode::kC ||
         code == ChartCode::kU;
}

}  // namespace spc
