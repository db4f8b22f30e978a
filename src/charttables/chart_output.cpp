/*
 * Chooses what happens when a chart is sent to a drawing surface. DrawChartOnDevice prepares the
 * surface and calls Dispatch, which looks the chart code up in a fixed table and either calls the
 * targets, sets the global chart form name or does nothing. Exceptions from the dispatch end here
 * as messages to the user.
 */
#include "charttables/chart_output.h"

#include <algorithm>
#include <array>

#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "shared/reporting.h"

namespace spc {
namespace {

enum class Output { kNothing, kCombinedPanel, kWearTrend, kGaugeXBarChart, kGaugeErrorChart };

struct OutputRow {
  QStringView chart_code;
  Output output;
};

// Codes are in upper case because the lookup compares against an upper-cased code. A row with
// kNothing still matters: its code is known, so the mouse pointer is left alone, whereas a code
// without a row restores it.
constexpr std::array kOutputs = {
    OutputRow{u"XCHT", Output::kNothing},
    OutputRow{u"CP", Output::kNothing},
    OutputRow{u"CPK", Output::kNothing},
    OutputRow{u"PP", Output::kNothing},
    OutputRow{u"PPK", Output::kNothing},
    OutputRow{u"HIST", Output::kNothing},
    OutputRow{u"PCT", Output::kNothing},
    OutputRow{u"PRECT", Output::kNothing},
    OutputRow{u"NPCHT", Output::kNothing},
    OutputRow{u"CCHT", Output::kNothing},
    OutputRow{u"PCHT", Output::kNothing},
    OutputRow{u"UCHT", Output::kNothing},
    OutputRow{u"PARET", Output::kNothing},
    OutputRow{u"COMB", Output::kCombinedPanel},
    OutputRow{u"WEAR", Output::kWearTrend},
    OutputRow{u"XBARRGRRCHART", Output::kGaugeXBarChart},
    OutputRow{u"ERRORCHART", Output::kGaugeErrorChart},
};

void Dispatch(ChartCanvas& surface, const QString& chart_code, ChartOutputTargets& targets) {
  // Kept in a local because the lookup works on a view of it. Case does not matter to callers:
  // "comb" finds "COMB".
  const QString code = chart_code.toUpper();
  const auto row = std::ranges::find(kOutputs, QStringView(code), &OutputRow::chart_code);
  if (row == kOutputs.end()) {
    targets.RestoreMousePointer();
    return;
  }
  switch (row->output) {
    case Output::kNothing: break;
    case Output::kCombinedPanel:
      // The tooltip is hidden even when no reading has been taken and the panel is not drawn.
      targets.HideReadingToolTip();
      if (!targets.NoReadingTaken()) targets.ShowCombDetail(surface);
      break;
    case Output::kWearTrend: targets.PrintWearTrend(); break;
    // The gauge charts draw nothing here; only the global form name changes.
    case Output::kGaugeXBarChart: Globals().ChartFormName = "frmGRRDataAnalysisXbarChart"; break;
    case Output::kGaugeErrorChart: Globals().ChartFormName = "frmGRRDataAnalysisErrChart"; break;
  }
}

constexpr int kPrinterNotReady = 688;

}  // namespace

void DrawChartOnDevice(ChartCanvas& surface, const QString& chart_code,
                       ChartOutputTargets& targets) {
  // Stands outside the try, so an exception from setting the fill colour reaches the caller.
  surface.SetFillColour(colours::kWhite);
  try {
    Dispatch(surface, chart_code, targets);
  } catch (const Error& error) {
    // A printer error gets its own message in the user's language; other errors take the general
    // report.
    if (error.number() == ErrorNumber::kPrinter) {
      ShowLangMessage({.number = kPrinterNotReady});
    } else {
      ReportCurrentException("");
    }
  } catch (...) {
    // Catches exceptions that are not an Error, so these do not leave the function either.
    ReportCurrentException("");
  }
}

}  // namespace spc
