/*
 * Prints a grid of labelled figures for one of four charts, then refreshes some of the engine's
 * figures from the samples. A table of items gives each figure its cell, its number style and the
 * charts that show it; printing walks that table and looks the values up in the engine state. That
 * state is both input and output: the nominal value is stored into it partway through printing,
 * and the recomputed centres after the last item. A throw while printing therefore leaves the
 * recomputation undone.
 */
#include "details/point_detail_panel.h"

#include <array>
#include <optional>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "limits/populate_constants.h"
#include "engine/pixel_ratio.h"
#include "charts/common/chart_writer.h"
#include "charts/xbar/upper_layout.h"
#include "charttables/chart_fetch.h"
#include "charttables/chart_source.h"
#include "charttables/window_statistics.h"

namespace spc {
namespace {

constexpr QStringView kNotApplicable = u"- NA -";

// The charts of the panel, as flags.
enum Charts : unsigned {
  // Each chart is a single bit, so that one item can name several charts and a single mask test
  // picks it.
  kXBarR = 1,
  kXBarS = 2,
  kMedian = 4,
  kMovingRange = 8,
  kAll = kXBarR | kXBarS | kMedian | kMovingRange,
};

// Matches upper-case codes only, so the caller converts first. 0 stands for a code without a
// panel.
unsigned ChartOf(const QString& code) {
  if (code == u"XBARR") return kXBarR;
  if (code == u"XBARS") return kXBarS;
  if (code == u"MEDN") return kMedian;
  if (code == u"XMRCT") return kMovingRange;
  return 0;
}

enum class Value {
  kLsl,
  kUsl,
  kNominal,
  kXDoubleBar,
  kDispersionBar,  // R-bar, S-bar or the mean moving range.
  kStdDev,
  kSigma,         // From R-bar / d2.
  kSampledSigma,  // The same, where the chart's samples give it.
  // Lower and Upper name the chart, not the limit: kLowerUcl is the upper limit of the dispersion
  // chart.
  kLowerLcl,
  kLowerUcl,
  kUpperLcl,
  kUpperUcl,
  kAbsNominal,
  kReadings,
};

// Only kRounded is tested when a text is made. Items marked kAsStored or kWhole return their text
// before decimals come into play.
enum class Shown {
  kAsStored,
  kFormatted,  // With the decimals of the parameter.
  kRounded,    // Rounded to them, halves to even, first.
  kWhole,
};

// The margin column, then the five columns of the grid.
constexpr std::array kColumnFactors = {0.0, 0.65, 1.25, 1.85, 2.45, 3.05};
// The three rows, as factors of the panel's base line.
constexpr std::array kRowFactors = {1.0, 1.03, 1.06};

// Two items may share a cell only if no chart shows both: "S SQRT" and "Xdbar" both use column 2,
// row 0, but for different charts. A new item that breaks this overprints another.
struct Item {
  const char* label;
  Value value;
  Shown shown;
  int column;  // 0 for the margin.
  int row;
  bool by_x_ratio;  // The row's pixels by PixelRatioX rather than PixelRatioY.
  unsigned charts;
  bool single_limits = false;  // Left out while several revisions' limits are drawn.
};

// In printing order, after the specification limits and the nominal value's look-up.
constexpr Item kItems[] = {
    {"Nom Val", Value::kNominal, Shown::kAsStored, 1, 0, true, kAll, true},
    {"Xdbar", Value::kXDoubleBar, Shown::kRounded, 3, 0, true, kXBarR, true},
    {"RBar", Value::kDispersionBar, Shown::kFormatted, 3, 1, false, kXBarR, true},
    {"S SQRT", Value::kStdDev, Shown::kRounded, 2, 0, true, kXBarR, true},
    {"S Rbar/D2", Value::kSigma, Shown::kFormatted, 2, 1, true, kXBarR, true},
    {"LCLr", Value::kLowerLcl, Shown::kFormatted, 5, 0, false, kXBarR, true},
    {"UCLr", Value::kLowerUcl, Shown::kFormatted, 5, 1, true, kXBarR, true},
    {"N", Value::kReadings, Shown::kWhole, 0, 2, false, kXBarR, true},
    {"Xdbar", Value::kXDoubleBar, Shown::kRounded, 2, 0, true, kXBarS, true},
    {"Sbar", Value::kDispersionBar, Shown::kFormatted, 3, 0, true, kXBarS, true},
    {"LCLs", Value::kLowerLcl, Shown::kFormatted, 2, 1, true, kXBarS, true},
    {"UCLs", Value::kLowerUcl, Shown::kFormatted, 3, 1, false, kXBarS, true},
    {"Xdbar", Value::kXDoubleBar, Shown::kRounded, 2, 0, true, kMedian},
    {"RBar", Value::kDispersionBar, Shown::kFormatted, 3, 0, true, kMedian},
    {"Xdbar", Value::kXDoubleBar, Shown::kFormatted, 2, 0, true, kMovingRange},
    {"MRBar", Value::kDispersionBar, Shown::kFormatted, 3, 0, true, kMovingRange},
    {"LCLmr", Value::kLowerLcl, Shown::kFormatted, 2, 1, true, kMovingRange},
    {"UCLmr", Value::kLowerUcl, Shown::kFormatted, 3, 1, false, kMovingRange},
    {"LCLx", Value::kUpperLcl, Shown::kFormatted, 4, 0, false, kXBarR | kXBarS | kMovingRange,
     true},
    {"UCLx", Value::kUpperUcl, Shown::kFormatted, 4, 1, false, kXBarR | kXBarS | kMovingRange,
     true},
    {"Abs Nom", Value::kAbsNominal, Shown::kRounded, 1, 1, true, kXBarR | kXBarS | kMovingRange,
     true},
    {"S SQRT", Value::kStdDev, Shown::kRounded, 0, 2, false, kXBarS | kMovingRange},
    {"S Rbar/D2", Value::kSampledSigma, Shown::kRounded, 1, 2, true, kXBarS | kMovingRange},
    {"N", Value::kReadings, Shown::kWhole, 2, 2, true, kXBarS | kMovingRange},
    {"LCLx", Value::kUpperLcl, Shown::kFormatted, 4, 0, false, kMedian},
    {"UCLx", Value::kUpperUcl, Shown::kFormatted, 5, 0, false, kMedian},
    {"S Rbar/D2", Value::kSigma, Shown::kRounded, 1, 1, true, kMedian},
    {"LCLr", Value::kLowerLcl, Shown::kFormatted, 2, 1, true, kMedian},
    {"UCLr", Value::kLowerUcl, Shown::kFormatted, 3, 1, false, kMedian},
    {"N", Value::kReadings, Shown::kWhole, 4, 1, false, kMedian},
    {"S SQRT", Value::kStdDev, Shown::kRounded, 5, 1, true, kMedian},
};

// Printed without a test of the chart or of the revisions drawn, and before the nominal value is
// read.
constexpr Item kLimitItems[] = {
    {"LSL", Value::kLsl, Shown::kAsStored, 0, 0, false, kAll},
    {"USL", Value::kUsl, Shown::kAsStored, 0, 1, false, kAll},
};

// For figures that must be present: a text that is no number stops the panel, whereas a missing
// dispersion limit goes through ParseNumber and leaves a blank.
double NumberOf(const QString& text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) throw Error(ErrorNumber::kTypeMismatch);
  return *number;
}

// The job parameter's nominal value; none without a row, and an empty text where another system
// left it NULL.
std::optional<QString> StoredNominal(const ChartEngineState& engine) {
  // The table and the condition both come from this key, so the history flag is decided once for
  // the two.
  const ParameterKey key{engine.job.JobSerialNo, engine.job.PartParaCode,
                         Globals().ChartDataSource == kHistorySource};
  const std::optional<Record> row = FirstRow(Sql("select NominalValue from {} where {}",
                                                 key.Table(JobTable::kParameter), key.Condition()));
  if (!row) return std::nullopt;
  return GeneralText((*row)[0].OptionalNumber());
}

// Serves one printing. The constructor fixes the measures from the canvas size and pixel ratios,
// while the figures are read through the engine reference as each item prints.
class DetailPanel {
 public:
  DetailPanel(ChartEngineState& engine, ChartCanvas& canvas, unsigned chart)
      : engine_(engine),
        canvas_(canvas),
        writer_(canvas, engine.auxiliary, engine.layout),
        chart_(chart),
        px_(PixelRatio(engine.layout.PixelRatioX)),
        py_(PixelRatio(engine.layout.PixelRatioY)) {
    const double width = canvas.Width();
    const double height = canvas.Height();
    // The chart area's left edge on the chart form's page.
    left_margin_ =
        RoundToWhole(UpperLayoutOf(ChartForm::kChartForm, false, width, height).frame.left);
    // The fifth of the height is rounded before it is multiplied: a height of 8000 gives 1600,
    // then 6520.
    base_ = RoundToWhole(RoundToWhole(height / 5) * 4.075);
    indent_ = RoundToWhole(width / 40);
    indent_px_ = RoundToWhole(width / 40 / px_);
    // Starts at 1 because the margin column is placed in PrintItem. With a width of 12000, a ratio
    // of 15 and a left margin of 300, column 1 is 130 + 20 = 150 pixels.
    for (std::size_t k = 1; k < kColumnFactors.size(); ++k) {
      columns_[k] = RoundToWhole(width * kColumnFactors[k] / 4 / px_ + left_margin_ / px_);
    }
  }

  void Print() {
    writer_.Font(8, 4, 0, 400, kLeftTop);
    for (const Item& item : kLimitItems) PrintItem(item);
    if (const std::optional<QString> nominal = StoredNominal(engine_)) {
      // Has to precede the loop below, whose "Nom Val" item reads this field. Without a row the
      // engine keeps the value it had.
      engine_.limits.NominalValue = *nominal;
    }
    const bool several = engine_.modes.DisplayMultipleControlLimits;
    for (const Item& item : kItems) {
      // While several revisions are drawn, the X-bar/R chart loses all its items here and keeps
      // just LSL and USL; the median chart loses only "Nom Val".
      if ((item.charts & chart_) == 0 || (item.single_limits && several)) continue;
      PrintItem(item);
    }
  }

 private:
  void PrintItem(const Item& item) {
    const int x = item.column == 0 ? RoundToWhole((left_margin_ - indent_) / py_)
                                   : columns_[item.column] - indent_px_;
    // Rounded to whole pixels, then turned back into twips for the writer. A base of 6520 in row 1
    // at a ratio of 15 gives 6715.6 / 15, so 448 pixels.
    const int y = RoundToWhole(base_ * kRowFactors[item.row] / (item.by_x_ratio ? px_ : py_));
    writer_.Write({x * canvas_.TwipsPerPixelX(), y * canvas_.TwipsPerPixelY()},
                  QString(item.label) + " : " + ValueText(item));
  }

  QString ValueText(const Item& item) const {
    const ChartLimits& limits = engine_.limits;
    switch (item.value) {
      case Value::kLsl: return limits.LSLvalue;
      case Value::kUsl:
        // With the indicator "L" the stored upper limit is not shown, whatever it holds.
        return limits.OneSideIndForChart == u"L" ? kNotApplicable.toString() : limits.USLValue;
      case Value::kNominal: return limits.NominalValue;
      case Value::kReadings: return QString::number(limits.NoOfReadings);
      case Value::kSampledSigma:
        // The moving-range chart shows this sigma only when PercentInsp is "N"; the X-bar/S chart
        // shows it regardless.
        if (chart_ != kXBarS && limits.PercentInsp != u"N") return kNotApplicable.toString();
        break;
      default: break;
    }
    const int decimals = limits.Precision;
    const std::optional<double> value = NumberValue(item.value);
    // A control limit not stored yet is left blank.
    if (!value) return {};
    // Rounding first settles exact halves: 0.125 at two decimals becomes 0.12 before it is
    // formatted.
    return FormatNumber(item.shown == Shown::kRounded ? RoundHalfEvenTo(*value, decimals) : *value,
                        decimals);
  }

  std::optional<double> NumberValue(Value value) const {
    switch (value) {
      case Value::kXDoubleBar: return NumberOf(engine_.limits.XDoubleBar);
      case Value::kDispersionBar: return NumberOf(engine_.results.RBarValue);
      case Value::kStdDev: return engine_.limits.StdDev;
      case Value::kSigma:
      case Value::kSampledSigma: return engine_.results.SigmaRBarByD2;
      // The limits as drawn, not the scale's ends, which the points set where a limit is missing.
      case Value::kLowerLcl: return ParseNumber(engine_.limits.LCLs);
      case Value::kLowerUcl: return ParseNumber(engine_.limits.UCLs);
      case Value::kUpperLcl: return engine_.limits.LCLXBar;
      case Value::kUpperUcl: return engine_.limits.UCLXBar;
      case Value::kAbsNominal: return engine_.limits.AbsNominalVal;
      // Reached only by values that ValueText has to answer itself, so a new Value needs a case
      // here or a return there.
      default: throw Error(ErrorNumber::kInternal);
    }
  }

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  ChartWriter writer_;
  unsigned chart_;
  double px_;
  double py_;
  int left_margin_ = 0;  // Twips.
  int base_ = 0;         // Twips.
  int indent_ = 0;       // Twips.
  int indent_px_ = 0;
  std::array<int, kColumnFactors.size()> columns_{};  // Pixels.
};

// The centre values from the samples of the chart data source, as the chart tables work them out.
void RecomputeCentres(ChartEngineState& engine) {
  // Carries the parameter, source and constants into the two calls below and the statistics out of
  // them, so it must be filled before they run.
  ChartFetch fetch;
  fetch.parameter.JobSerialNo = engine.job.JobSerialNo;
  fetch.parameter.PartParaCode = engine.job.PartParaCode;
  fetch.parameter.Precision = engine.limits.Precision;
  fetch.parameter.FullInspection = engine.limits.PercentInsp == u"Y";
  fetch.source =
      SourceOf(Globals().ChartDataSource, engine.modes.HistoryGlobalJobs, CurrentTimeWindow());
  FetchStatistics& statistics = fetch.statistics;
  PopulateConstants(engine.limits.SampleSize, statistics.constants);
  GetSampleNo(fetch);
  CalAverages(fetch);
  // With no sample counted, the engine keeps all its earlier figures.
  if (statistics.CountedSamples() <= 0) return;
  engine.limits.XDoubleBar = GeneralText(statistics.XDoubleBar);
  engine.results.RBarValue = GeneralText(statistics.RBarValue);
  engine.results.SBarValue = statistics.SBarValue;
  // Under full inspection the dispersion limits already in the engine stay, although the centres
  // above were replaced.
  if (!fetch.parameter.FullInspection) {
    engine.limits.UCLs = GeneralText(statistics.UCLs);
    engine.limits.LCLs = GeneralText(statistics.LCLs);
  }
  // Guards the division; otherwise the earlier sigma stays. An R-bar of 4.652 with a d2 of 2.326
  // gives 2.
  if (statistics.constants.d2 > 0) {
    engine.results.SigmaRBarByD2 = statistics.RBarValue / statistics.constants.d2;
  }
}

}  // namespace

void ShowDetailPanel(ChartEngineState& engine, ChartCanvas& canvas) {
  const unsigned chart = ChartOf(engine.layout.CurrentChart.toUpper());
  if (chart == 0) return;
  DetailPanel(engine, canvas, chart).Print();
  // Runs after printing, so the new figures serve later readers of the engine state. The median
  // chart keeps what it had.
  if (chart != kMedian) RecomputeCentres(engine);
}

}  // namespace spc
