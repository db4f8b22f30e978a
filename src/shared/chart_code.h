// The kinds of chart, and the codes under which settings, tables and hosts name them.
#pragma once

#include <QString>

namespace spc {

enum class ChartCode {
  kNone,         // Empty or unknown.
  kXBarR,        // "XBARR"
  kXBarS,        // "XBARS"
  kMedian,       // "MEDN"
  kMedianPage,   // "MEDIAN"
  kXmr,          // "XMR"
  kXmrPage,      // "XMRCT"
  kIndividuals,  // "XCHT"
  kPreControl,   // "PRECT"
  kPct,          // "PCT"
  kHistogram,    // "HIST"
  kCombined,     // "COMB"
  kP,            // "PCHT"
  kNp,           // "NPCHT"
  kC,            // "CCHT"
  kU,            // "UCHT"
  kPareto,       // "PARET"
  kCp,           // "CP"
  kCpk,          // "CPK"
  kPp,           // "PP"
  kPpk,          // "PPK"
  kWear,         // "WEAR"
};

// In any letter case.
ChartCode ParseChartCode(QStringView text);
// Only as the codes are written, in capitals: "xbarr" is no code.
ChartCode ExactChartCode(QStringView text);

// In capitals.
QString TextOf(ChartCode code);

// The charts of counted defects: P, np, C and U.
bool IsAttributeChart(ChartCode code);

}  // namespace spc
