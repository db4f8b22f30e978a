/*
 * Finishes the individuals chart once its points are drawn. It works out the mean and stores it in
 * the engine first, because the statistics written later read it back from there. When the window
 * has slots, the measurement form then gets its two frame lines, and the chart form gets the last
 * row's notes, the limit values, the axis and, for individual values, a list of statistics taken
 * from a table. The mean and the label of the last reading are set even when nothing is drawn.
 */
#include "charts/individuals/individual_closing.h"

#include <array>
#include <cmath>
#include <span>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "engine/chart_numbers.h"
#include "charts/individuals/individual_bands.h"
#include "charts/individuals/limit_notes.h"

namespace spc {
namespace {

enum class Statistic { kLsl, kUsl, kLclx, kUclx, kMean, kCount, kAbsNominal, kStdDev };

// The place is part of the entry, so the order within a list does not decide where a text stands.
struct StatisticText {
  int column;  // 0 for the first position, 1 to 5 for the text columns.
  int row;
  const char* caption;
  Statistic statistic;
};

constexpr StatisticText kLsl = {0, 1, "LSL :", Statistic::kLsl};
constexpr StatisticText kUsl = {1, 1, "USL : ", Statistic::kUsl};
constexpr StatisticText kMeanShort = {2, 1, "Mean", Statistic::kMean};
constexpr StatisticText kCountShort = {3, 1, "N : ", Statistic::kCount};

// The only list with a second row and with the control limits; the count moves to column 5 because
// UCLx takes column 3.
constexpr std::array kFullStatistics = {kLsl,
                                        kUsl,
                                        StatisticText{2, 1, "LCLx : ", Statistic::kLclx},
                                        StatisticText{3, 1, "UCLx : ", Statistic::kUclx},
                                        StatisticText{4, 1, "Mean : ", Statistic::kMean},
                                        StatisticText{0, 2, "Abs Nom : ", Statistic::kAbsNominal},
                                        StatisticText{1, 2, "S SQRT : ", Statistic::kStdDev},
                                        StatisticText{5, 1, "N : ", Statistic::kCount}};
constexpr std::array kCompactStatistics = {
    kLsl, kUsl, kMeanShort, StatisticText{4, 1, "S SQRT : ", Statistic::kStdDev}, kCountShort};
constexpr std::array kDatedStatistics = {kLsl,
                                         kUsl,
                                         kMeanShort,
                                         kCountShort,
                                         StatisticText{4, 1, "Abs Nom : ", Statistic::kAbsNominal},
                                         StatisticText{5, 1, "S SQRT : ", Statistic::kStdDev}};
// Puts the same captions at the same places as the compact list; only the writing order differs.
constexpr std::array kDatedCompactStatistics = {
    kLsl, kUsl, kMeanShort, kCountShort, StatisticText{4, 1, "S SQRT : ", Statistic::kStdDev}};

// Where the text columns of the statistics begin, in quarters of the canvas width.
constexpr std::array<double, 5> kColumnQuarters = {0.65, 1.25, 1.85, 2.45, 3};

// The lists differ in length and so in type; naming the span in one branch gives the conditional a
// common type.
std::span<const StatisticText> StatisticsOf(bool date_only, bool compact) {
  if (date_only) {
    return compact ? std::span<const StatisticText>(kDatedCompactStatistics) : kDatedStatistics;
  }
  return compact ? std::span<const StatisticText>(kCompactStatistics) : kFullStatistics;
}

// A value as the chart labels it, with the precision's decimals, and as a limit is written.
QString LabelledValue(double value, int decimals) { return DecToFixed(value, decimals); }

// Averages the sample means in the database. Both aggregates take the same expression, so a row
// that is null there adds to neither sum nor count: a sum of 30.6 over 3 rows gives 10.2.
double SampleMean(const ChartEngineState& engine) {
  const ParameterKey key{engine.job.JobSerialNo, engine.job.PartParaCode.trimmed(),
                         engine.modes.HistoryGlobalJobs};
  return Reporting("", [&] {
    double mean = 0;
    const Sql means = NumberOrNull("XBar");
    ForEachRow(Sql("select sum({}), count({}) from {} where {} and {}", means, means,
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
               [&](const Row& row) {
                 // Over no rows the count is 0 and there is no sum to divide, so the mean keeps
                 // its 0.
                 if (const int count = row[1].Int(); count > 0) mean = row[0].Number() / count;
               });
    return mean;
  });
}

class Closing {
 public:
  Closing(ChartWriter& writer, const IndividualsLayout& layout, ChartEngineState& engine)
      : writer_(writer), canvas_(writer.canvas()), layout_(layout), engine_(engine) {}

  // Narrow zones have no fourth colour, so the lines run from row 1 to row 7. Otherwise they start
  // at row 0.5 and end at row 7.5 when there is a lower limit, at row 7 when not.
  void FrameLines(Sides sides) {
    const bool narrow = Globals().Selkirn;
    const double top = layout_.Row(narrow ? 1 : 0.5);
    const double bottom = OnlineBandsBottom(layout_, {.sides = sides, .narrow = narrow});
    for (const double x : {layout_.left(), layout_.right()}) {
      canvas_.Line({x, top}, {x, bottom}, colours::kBlack);
    }
  }

  // The loop over the points draws a row's notes only when the next row comes up, so the last
  // row's notes are left to this step.
  void ChartFormClosing(const IndividualRecords& records) {
    if (!records.empty()) {
      PaintNotes(canvas_, layout_, NotesOfRow(records.back()),
                 RoundToWhole(layout_.W * layout_.right_factor), engine_.layout.CanvasZoom);
    }
    canvas_.SetDrawWidth(1);
    writer_.Font(6, 3, 0, 500, kRightTop);
    const double H = layout_.height;
    const double quarter = H / 4;
    const double left = layout_.width / 12;
    // These lines part the rows of labels that the points' step writes at 2.015, 2.415 and, for a
    // trend, 2.815 quarters of the height; moving one means moving the other.
    canvas_.Line({left, quarter * 2.4}, {left * 11, quarter * 2.4});
    if (engine_.CapabilityTrendMode)
      canvas_.Line({left, quarter * 2.79}, {left * 11, quarter * 2.79});
    const ChartLimits& limits = engine_.limits;
    const int decimals = limits.PrecisionChart;
    // A limit that is not there has no value.
    if (limits.USLChart) {
      // Heights follow from the canvas, not from the value, since the limits stand at fixed rows:
      // a height of 4800 puts the upper text at 1300 and the lower at 2190.
      writer_.Write({layout_.W - 50, quarter + H / 48}, LabelledValue(*limits.USLChart, decimals));
    }
    if (limits.LSLChart) {
      writer_.Write({layout_.W - 50, quarter + 7 * H / 32 - H / 80},
                    LabelledValue(*limits.LSLChart, decimals));
    }
    const bool individuals = engine_.layout.CurrentChart == u"XCHT";
    if (individuals) writer_.Write({layout_.x_step, quarter * 2.5}, "X");
    const double axis = std::nearbyint(layout_.W);
    canvas_.Line({axis, quarter}, {axis, quarter * 3});
    const double edge = std::nearbyint(layout_.right());
    // The edge is as tall as the colours beside it: rows 1 to 7 for narrow zones, otherwise 0.25
    // to 7.75, the outer ends of the fourth colour's boxes.
    if (Globals().Selkirn) {
      canvas_.Line({edge, layout_.Row(1)}, {edge, layout_.Row(7)});
    } else {
      canvas_.Line({edge, layout_.Row(0.25)}, {edge, layout_.Row(7.75)});
    }
    if (individuals) Statistics();
  }

 private:
  void Statistics() {
    const GlobalSettings& options = Globals();
    writer_.Font(8, 4, 0, 400, kLeftTop);
    const double width = layout_.width;
    // With a height of 4000 the first row stands at 3075 and the second, 3 % lower, at 3167.25.
    const double base = std::nearbyint(layout_.height / 4 * 3.075);
    for (const StatisticText& text : StatisticsOf(
             engine_.layout.XChart, options.CompactReadingLabel || options.CustomerLogFolder)) {
      // Column 0 has no entry in the quarters, hence the index less one. With a width of 12000,
      // column 0 begins 300 left of x_step and column 2 begins 3450 right of it.
      const double x = text.column == 0 ? layout_.x_step - std::nearbyint(width / 40)
                                        : width * kColumnQuarters[text.column - 1] / 4 +
                                              layout_.x_step - width / 40;
      writer_.Write({x, text.row == 1 ? base : base * 1.03},
                    text.caption + ValueOf(text.statistic));
    }
  }

  QString ValueOf(Statistic statistic) const {
    const ChartLimits& limits = engine_.limits;
    const int decimals = limits.PrecisionChart;
    // Limits are written as they are stored, the statistics as the chart labels its values.
    const auto limit = [&](double value) {
      return Globals().AngleUnitMode == 1 ? ConvertToDegMinSec(RoundTo(value, decimals))
                                          : FormatNumber(value, decimals);
    };
    // A limit that is not there is left blank.
    const auto stored = [&](std::optional<double> value) {
      return value ? limit(*value) : QString();
    };
    // Statistics go through other rounding and formatting calls than limits do, so merging the two
    // lambdas could change what is shown.
    const auto labelled = [&](double value) {
      return Globals().AngleUnitMode == 1 ? ConvertToDegMinSec(RoundHalfEvenTo(value, decimals))
                                          : LabelledValue(value, decimals);
    };
    switch (statistic) {
      case Statistic::kLsl: return stored(limits.LSLChart);
      case Statistic::kUsl: return stored(limits.USLChart);
      case Statistic::kLclx: return stored(engine_.LCLxValue);
      case Statistic::kUclx: return stored(engine_.UCLxValue);
      case Statistic::kMean: return labelled(limits.Mean);
      case Statistic::kCount: return QString::number(limits.NoOfReadings);
      case Statistic::kAbsNominal: return labelled(limits.AbsNominalVal);
      case Statistic::kStdDev: return labelled(limits.StdDev);
    }
    return {};
  }

  ChartWriter& writer_;
  ChartCanvas& canvas_;
  const IndividualsLayout& layout_;
  ChartEngineState& engine_;
};

// Online, the mean of the readings while the last sample is open, otherwise of the sample means
// that count, read in one statement; on the chart form the chart table's mean. Rounded to the
// chart's precision; 0 when there is nothing to average.
double IndividualsMean(const ChartEngineState& engine, const IndividualRecords& records,
                       bool online) {
  const ChartLimits& limits = engine.limits;
  double mean = 0;
  // With a sample size of 5, 23 readings leave a sample open and the readings are averaged; 25
  // leave none and the sample means are. The size is tested for 0 first, as the remainder would be
  // undefined.
  if (!online) {
    mean = ParseNumber(engine.job.HeaderXBar).value_or(0);
  } else if (limits.SampleSize != 0 && limits.NoOfReadings % limits.SampleSize != 0) {
    // The open sample's readings count too.
    if (!records.empty()) mean = engine.stored.XBarSums / static_cast<double>(records.size());
  } else {
    mean = SampleMean(engine);
  }
  return std::isfinite(mean) ? RoundTo(mean, limits.PrecisionChart) : 0;
}

}  // namespace

void CloseIndividualChart(ChartWriter& writer, const IndividualsLayout& layout,
                          ChartEngineState& engine, const IndividualRecords& records,
                          const PointWindow& window, Sides sides) {
  ChartCanvas& canvas = writer.canvas();
  canvas.SetDrawWidth(1);
  engine.limits.Mean = IndividualsMean(engine, records, layout.online());
  if (window.slots > 0) {
    Closing closing(writer, layout, engine);
    if (layout.online()) closing.FrameLines(sides);
    if (layout.chart_form()) closing.ChartFormClosing(records);
  }
  // Without a last value the label is cleared, so none stays from an earlier drawing.
  const std::optional<double> last = records.empty() ? std::nullopt : records.back().value;
  engine.layout.LabelReading = last ? "(" + GeneralText(*last) + ")" : QString();
}

}  // namespace spc
