/*
 * Writes the wear page's header and the list of a station's wear charts with their legend.
 * ShowWearDetail hands the work to WearList inside Reporting: the charts are queried once, each
 * row is converted, its first and last estimates are fetched to tell which way its line heads, and
 * its line is written before the next row is touched. WearList sets no font itself, so
 * ShowWearHeader should come first, as it sets the one for the texts that follow. Screen and print
 * use separate position rules throughout, chosen by Chkprint.
 */
#include "charts/wear/wear_panels.h"

#include <array>
#include <optional>
#include <vector>

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/language.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "engine/chart_text.h"
#include "charts/common/chart_writer.h"
#include "charts/wear/wear_texts.h"

namespace spc {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kGreen;
using colours::kWhite;

constexpr int kTitleText = 3851;
constexpr int kCompanyText = 3258;
constexpr int kInstrumentText = 2914;
constexpr int kLocationText = 1075;
constexpr int kFrequencyText = 3846;
constexpr int kStepText = 3847;
constexpr int kLimitsText = 3848;
constexpr int kPredictedText = 3852;

// The header's line pitch, and the list's levels on screen, in twips.
double Pitch(const ChartEngineState& engine) { return 7 * engine.layout.CanvasZoom * 23; }

// Both coordinates come from the width, so the frame keeps its proportions whatever the page's
// height. The remainder joins the last corner back to the first, and each pair of corners shares
// an x or a y, so each Box is one edge.
void Frame(ChartCanvas& canvas) {
  const double w = canvas.Width();
  const QPointF corners[] = {
      {w / 125, w / 125}, {w / 1.02, w / 125}, {w / 1.02, w / 1.45}, {w / 125, w / 1.45}};
  for (int i = 0; i < 4; ++i) canvas.Box(corners[i], corners[(i + 1) % 4], kBlack);
}

struct ListedChart {
  QString step;  // Code and description.
  double lower_limit;
  double upper_limit;
  QDate lower_date;  // Invalid where the line does not reach the limit.
  QDate upper_date;
  int serial;
};

// The rows as they stand: each is taken as a chart when its line is written, so that a bad row
// ends the list after the lines before it.
std::vector<Record> ListedRows(const QString& station, const QString& instrument) {
  // The inner joins drop a chart whose step has no parameter or is not among the instrument's
  // calibration steps. The arguments fill the braces in order, instrument before station, and the
  // selected columns are read by position in ListedChartOf, so the two must change together.
  return Query(
      Sql("select CI.PartParaDescription, PR.ParaCode, WH.LSLValue, WH.USLValue, "
          "WH.PredFailureMinDate, WH.PredFailureMaxDate, WH.ChartSerialNumber "
          "from CHARTINDEX CI inner join Parameter PR on CI.PartParaDescription = PR.ParaDesc "
          "inner join WearHeader WH on CI.ChartSerialNumber = WH.ChartSerialNumber "
          "and WH.StationNo = CI.StationNo "
          "inner join InstCalibrationMaster IM on IM.CalStepCode = PR.ParaCode "
          "and IM.InstrumentNo = {} "
          "where WH.StationNo = {} order by WH.ChartSerialNumber",
          instrument, station),
      [](const Row& row) { return Record(row); });
}

// The limits are required, so a row lacking one fails here, while the dates may be missing. The
// step puts the code, column 1, before the description, column 0.
ListedChart ListedChartOf(const Row& row) {
  return {row[1].Text() + " - " + row[0].Text(),
          row[2].Required().Number(),
          row[3].Required().Number(),
          row[4].Date(),
          row[5].Date(),
          row[6].Int()};
}

// The estimate at the chart's first or last calibration; nothing without calibrations.
std::optional<double> EndEstimate(const QString& station, int serial, bool last) {
  // The direction is a keyword and not a value, so it is passed as a piece of Sql and not as text.
  const Sql order = last ? Sql("desc") : Sql("asc");
  const std::optional<Record> row =
      FirstRow(Sql("select YEstimate from WearDetail where ChartSerialNumber = {} and "
                   "StationNo = {} order by CalDateX {}",
                   serial, station, order));
  if (!row) return std::nullopt;
  return (*row)[0].Required().Number();
}

// Between a column's text and the next column.
constexpr double kColumnGapTwips = 90;

class WearList {
 public:
  WearList(ChartEngineState& engine, ChartCanvas& canvas)
      : engine_(engine), canvas_(canvas), writer_(canvas, engine.auxiliary, engine.layout) {
    const double w = canvas.Width();
    left_ = RoundToWhole(w / 20);
    // The printed list hangs from this line: a page height of 6150 gives 1000, then 4075.
    base_ = RoundToWhole(RoundToWhole(canvas.Height() / 6.15) * 4.075);
    printing_ = engine.layout.Chkprint;
    // At a width of 10000 the printed columns start at 3975, 4725, 5475 and 7475. The first three
    // hold the limits and the date; the fourth is only for the legend.
    const double factors[] = {1.39, 1.69, 1.99, 2.79};
    for (int i = 0; i < 4; ++i) column_[i] = left_ + factors[i] * w / 4;
  }

  void Draw(const QString& station, const QString& instrument);

 private:
  // The screen's level `level`, or in print `base` times `scale`.
  double Y(double level, double scale) const {
    // On screen one level is 1127 twips at zoom 1, so the list's step of 0.22 is about 248 twips.
    // In print a step of 0.04 is 163 twips when base_ is 4075.
    return printing_ ? base_ * scale : Pitch(engine_) * level * 7;
  }
  // Column 0 is the step; 1 to 3 the limits and the date.
  double X(int column) const {
    if (column == 0) return left_;
    const double screen[] = {4.5, 6, 7.5};
    return printing_ ? column_[column - 1] : screen[column - 1] * left_;
  }
  // A line's four texts in their columns, each cut short where it would reach the next column.
  void WriteLine(const std::array<QString, 4>& texts, double level, double scale);
  void Legend();

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  ChartWriter writer_;
  int left_ = 0;
  int base_ = 0;
  bool printing_ = false;
  double column_[4] = {};
};

void WearList::Draw(const QString& station, const QString& instrument) {
  // ShowWearHeader compares this code, whatever its case, before it writes the instrument's lines.
  engine_.layout.CurrentChart = "Wear";
  WriteLine({GetResString(kStepText) + " - " + GetResString(kLimitsText),
             GetResString(wear_texts::kLowerLimit), GetResString(wear_texts::kUpperLimit),
             GetResString(kPredictedText)},
            5.4, 1);
  // Both counters are raised before use, so the first chart stands at level 5.63 on screen and
  // 1.04 in print, under the captions at 5.4 and 1.
  double level = 5.41;
  double scale = 1;
  double first = 0;
  double last = 0;
  for (const Record& row : ListedRows(station, instrument)) {
    const ListedChart chart = ListedChartOf(row);
    level += 0.22;
    scale += 0.04;
    first = EndEstimate(station, chart.serial, false).value_or(first);
    last = EndEstimate(station, chart.serial, true).value_or(last);
    // Estimates going from 2.0 to 2.6 head for the upper limit, from 2.6 to 2.0 for the lower; a
    // level line counts as rising. Where the line does not reach that limit the date is invalid
    // and its column stays blank.
    const QDate date = last >= first ? chart.upper_date : chart.lower_date;
    WriteLine({chart.step, GeneralText(chart.lower_limit), GeneralText(chart.upper_limit),
               date.isValid() ? FormatDate(date) : QString()},
              level, scale);
  }
  // Comes after the loop, so a row that fails leaves the list without its legend.
  Legend();
}

void WearList::WriteLine(const std::array<QString, 4>& texts, double level, double scale) {
  constexpr QChar kEllipsis(0x2026);
  for (int column = 0; column < 4; ++column) {
    const QPointF at(X(column), Y(level, scale));
    QString text = texts[column];
    if (column < 3) {
      const double end = X(column + 1) - kColumnGapTwips;
      // The uncut remainder is shortened one character at a time and measured again with its
      // ellipsis: "Depth gauge" can become "Depth…", the space before the ellipsis trimmed. It
      // stops at a lone ellipsis even if that is still too wide. The last column has no neighbour
      // and is not cut.
      for (QString cut = text; writer_.Box(at, text).right() > end && !cut.isEmpty();) {
        cut.chop(1);
        text = cut.trimmed() + kEllipsis;
      }
    }
    writer_.Write(at, text);
  }
}

// The printed legend's circles were set out for a printer of 600 dots per inch; at another
// resolution they keep their place beside their texts.
constexpr double kLegendTwipsPerPixel = 2.4;

void WearList::Legend() {
  const double w = canvas_.Width();
  const double radius = 40 * engine_.layout.CanvasZoom;
  // Moved to a whole pixel of the device and back to twips, so the circles and their texts start
  // from the same rounded place.
  const double print_x =
      RoundToWhole(column_[3] / canvas_.TwipsPerPixelX()) * canvas_.TwipsPerPixelX();
  struct Item {
    Colour colour;
    int text;
    double screen_y;  // Of the circle.
    double level;
    double print_y;  // Of the circle, in base heights at that resolution.
    double print_scale;
  };
  const Item items[] = {{kGreen, wear_texts::kWear, w / (1.99 * 0.96), 5.48, 2.5, 1.03},
                        {kBlue, wear_texts::kEstimate, w / (1.92 * 0.96), 5.705, 2.6, 1.072}};
  canvas_.SetFill(FillStyle::kSolid);
  for (const Item& item : items) {
    canvas_.SetFillColour(item.colour);
    // Divided by 2.4, the printed circle lies at about 0.97 of the text's x and, for the first
    // item, at 1.042 base heights against the text's 1.03: just left of the text and a little
    // below its starting height. On screen it is at 0.787 of the width, the text at about 0.8.
    const QPointF centre =
        printing_ ? QPointF(2.33 * print_x, item.print_y * base_) / kLegendTwipsPerPixel
                  : QPointF(w / 1.27, item.screen_y);
    canvas_.Circle(centre, radius, item.colour);
    const double x = printing_ ? print_x : RoundToWhole(16.01 * left_);
    writer_.Write({x, Y(item.level, item.print_scale)}, GetResString(item.text));
  }
}

}  // namespace

void ShowWearHeader(ChartEngineState& engine, ChartCanvas& canvas, const WearInstrument& instrument,
                    const WearTrend& trend) {
  const double w = canvas.Width();
  const double zoom = engine.layout.CanvasZoom;
  canvas.SetFillColour(kWhite);
  canvas.SetDrawWidth(zoom + 0.5);
  const double left = RoundToWhole(w / 20);
  ChartWriter writer(canvas, engine.auxiliary, engine.layout);
  writer.Font(7, 4, 0, 400, kLeftTop);
  const double pitch = Pitch(engine);
  if (!engine.layout.Chkprint) Frame(canvas);
  writer.Write({left + 2 * w / 3, pitch}, FormatDateTime(Now(), u"dd-mmm-yyyy hh:mm:ss AM/PM"));
  // Other charts get only the date and time, and on screen the frame.
  if (engine.layout.CurrentChart.toUpper() != u"WEAR") return;
  const QString lines[] = {
      GetResString(kCompanyText) + " : " + instrument.company,
      GetResString(kInstrumentText) + ' ' + instrument.number + " - " + instrument.description,
      GetResString(kLocationText) + " : " + trend.InstrumentLocationCode + " - " +
          trend.InstrumentLocationDesc,
      GetResString(kFrequencyText) + " : " + QString::number(trend.CalibrationFrequency),
      GetResString(kStepText) + " : " + trend.CalStepCode + " - " + trend.CalStepDesc};
  for (int k = 0; k < 5; ++k) writer.Write({left, (k + 2) * pitch}, lines[k]);
  const double bottom = WearHeaderBottom(engine);
  if (engine.layout.Chkprint) canvas.Box({w / 20, bottom}, {9 * w / 10, bottom}, kBlack);
  writer.Write({w / 2.5, pitch}, GetResString(kTitleText));
}

// Depends on the zoom alone, 1127 twips at zoom 1, so the trend can ask for it whether or not the
// header has been drawn. A line added to the header needs a larger factor here.
double WearHeaderBottom(const ChartEngineState& engine) { return 7 * Pitch(engine); }

void ShowWearDetail(ChartEngineState& engine, ChartCanvas& canvas, const QString& station,
                    const QString& instrument) {
  canvas.SetFillColour(kWhite);
  canvas.SetDrawWidth(1.5 * engine.layout.CanvasZoom);
  // The list is built and drawn inside the call, so a failing query or missing value ends it
  // there, and the lines already on the canvas stay.
  Reporting("", [&] { WearList(engine, canvas).Draw(station, instrument); });
}

}  // namespace spc
