#include "charttables/station_chart_drivers.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>

#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "charts/precontrol/draw_pre_control_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "charttables/station_chart_header.h"
#include "engine/chart_numbers.h"
#include "engine/offline_stats_table.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/query.h"

namespace spc {
namespace {

constexpr char kNoReadingTaken[] = "No reading taken for a parameter(s)";
constexpr char kChartForm[] = "frmChart";

void Tell(const QString& text) { ShowMessage({.text = text}); }

// A missing number is 0, so that no earlier chart's value stands in for it.
double NumberOf(const Row& row, std::string_view column) {
  return row[column].OptionalNumber().value_or(0);
}

// As the engine keeps numbers in texts.
QString TextOf(const Row& row, std::string_view column) {
  return GeneralText(NumberOf(row, column));
}

// Rounded to the chart's decimals as the chart labels them.
double ChartRounded(double value, int decimals) { return RoundHalfEvenTo(value, decimals); }

bool IsCapabilityTrend(const QString& chart_code) {
  return chart_code == u"CP" || chart_code == u"CPK" || chart_code == u"PP" || chart_code == u"PPK";
}

// What a chart's own step works with.
struct DriverRun {
  ChartEngineState& state;
  const Row& header;
  const ChartParameter& parameter;
  const StationChart& detail;
  ChartCanvas& canvas;
  QString chart_code;  // The engine's, upper-cased.
  bool fetched;        // The tables were filled for this drawing.
};

// Rows of a chart of samples or readings: number, upper value, lower value, date and time.
ChartRecord PairOf(const Row& row) {
  const QDateTime taken = row[3].DateTime();
  ChartRecord record;
  record.SampleNo = row[0].OptionalInt().value_or(0);
  record.upper = row[1].OptionalNumber();
  record.lower = row[2].OptionalNumber();
  record.date = taken.date();
  record.time = taken.time();
  record.SampleNo1 = record.SampleNo;
  return record;
}

ChartRecords ReadPairs(const Sql& statement) { return Query(statement, PairOf); }

void DrawPair(DriverRun& run, ChartRecords& records) {
  DrawXBarChartForOnOffLine(run.state, run.canvas, records, kChartForm);
  DrawBarRSMRChartForOnOffLine(run.state, run.canvas, records, kChartForm);
}

// The indices that the last fetch recorded for the parameter; 0 without a record.
void TakeRecordedIndices(ChartEngineState& state) {
  StationChartHeader& header = state.station_header;
  header.Cp = header.Cpk = header.Pp = header.Ppk = 0;
  const auto& rows = state.capability_rows;
  const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const CapabilityRow& row) {
    return row.PartParaCode == state.job.PartParaCode;
  });
  if (found == rows.rend()) return;
  header.Cp = found->Cp.value_or(0);
  header.Cpk = found->Cpk.value_or(0);
  header.Pp = found->Pp.value_or(0);
  header.Ppk = found->Ppk.value_or(0);
}

void TakeParameter(ChartEngineState& state, const ChartParameter& parameter) {
  state.station_header.Precision = parameter.precision;
  ChartLimits& limits = state.limits;
  limits.Precision = limits.PrecisionChart = parameter.precision;
  limits.OneSideInd = limits.OneSideIndForChart = parameter.one_side;
  if (parameter.abs_nominal) {
    limits.AbsNominalVal = ChartRounded(*parameter.abs_nominal, parameter.precision);
  }
}

void TakeSampleSize(ChartLimits& limits, const Row& header) {
  if (const std::optional<int> size = header["SampleSize"].OptionalInt()) limits.SampleSize = *size;
}

void TakeSpecification(ChartLimits& limits, const Row& header) {
  limits.USLValue = TextOf(header, "USLValue");
  limits.LSLvalue = TextOf(header, "LSLvalue");
}

void SetScale(clsChart& scale, double ucl, double lcl) {
  scale.Setucl(ucl);
  scale.Setlcl(lcl);
}

// The header columns of a pair of charts whose limits and centres are drawn as stored.
struct StoredPair {
  std::string_view ucl;
  std::string_view lcl;
  std::string_view lower_ucl;
  std::string_view lower_lcl;
  std::string_view centre;
  std::string_view lower_centre;
};

void TakeStoredPair(ChartEngineState& state, const Row& header, const StoredPair& columns) {
  ChartLimits& limits = state.limits;
  TakeSampleSize(limits, header);
  TakeSpecification(limits, header);
  limits.UCLXBar = NumberOf(header, columns.ucl);
  limits.LCLXBar = NumberOf(header, columns.lcl);
  SetScale(state.upper_scale, limits.UCLXBar, limits.LCLXBar);
  SetScale(state.lower_scale, NumberOf(header, columns.lower_ucl),
           NumberOf(header, columns.lower_lcl));
  limits.UCLs = TextOf(header, columns.lower_ucl);
  limits.LCLs = TextOf(header, columns.lower_lcl);
  limits.XDoubleBar = TextOf(header, columns.centre);
  state.results.RBarValue = TextOf(header, columns.lower_centre);
}

// Cp and Cpk at the chart's decimals; a missing Pp or Ppk keeps the recorded one.
void TakeHeaderIndices(StationChartHeader& indices, const Row& header, int decimals) {
  indices.Cp = ChartRounded(NumberOf(header, "Cp"), decimals);
  indices.Cpk = ChartRounded(NumberOf(header, "Cpk"), decimals);
  if (const auto pp = header["Pp"].OptionalNumber()) indices.Pp = *pp;
  if (const auto ppk = header["Ppk"].OptionalNumber()) indices.Ppk = *ppk;
}

// --- Individuals and the capability trends ---

IndividualRecord IndividualOf(const Row& row) {
  const QDateTime taken = row[2].DateTime();
  const auto text = [&](int column) -> std::optional<QString> {
    if (row[column].IsNull()) return std::nullopt;
    return row[column].Text();
  };
  return {.ReadingNo = row[0].OptionalInt().value_or(0),
          .value = row[1].OptionalNumber(),
          .date = taken.date(),
          .time = taken.time(),
          .SampleNo = row[3].OptionalInt().value_or(0),
          .ReadingSerialNo = row[0].OptionalInt().value_or(0),
          .BatchNo = text(4),
          .CpkValue = row[8].OptionalNumber(),
          .PpValue = row[9].OptionalNumber(),
          .PpkValue = row[10].OptionalNumber(),
          .rollno = text(5),
          .OutSpecLabel = row[6].Text(),
          .BelowOutSpecLabel = row[7].Text()};
}

// Whether the job parameter behind the station's header of the parameter has an upper limit only.
bool UpperSideOnly(const StationChart& header, const QString& part_para_code) {
  const std::optional<Record> keys =
      FirstRow(Sql("select PartNo, MachineNo, WorkOrderNo from {} where ChartSerialNumber = {} "
                   "and StationNo = {} and PartParaCode = {}",
                   header.table, header.serial, header.station, part_para_code));
  if (!keys) return false;
  return QueryText(Sql("select OneSidedInd from JobParameter where WorkOrderNo = {} and "
                       "PartNo = {} and MachineNo = {} and PartParaCode = {}",
                       (*keys)[2].Text(), (*keys)[0].Text(), (*keys)[1].Text(), part_para_code)) ==
         u"U";
}

struct ValueRange {
  double lowest = 0;
  double highest = 0;
};

std::optional<ValueRange> PlottedRange(const IndividualRecords& records,
                                       const QString& chart_code) {
  std::optional<ValueRange> range;
  for (const IndividualRecord& record : records) {
    const std::optional<double> value = PlottedValueOf(record, true, chart_code);
    if (!value) continue;
    if (!range) range = ValueRange{*value, *value};
    range->lowest = std::min(range->lowest, *value);
    range->highest = std::max(range->highest, *value);
  }
  return range;
}

void DrawIndividuals(DriverRun& run) {
  ChartEngineState& state = run.state;
  const QString& code = run.chart_code;
  const bool trend = IsCapabilityTrend(code);
  const StationChart header{"XHeader", run.detail.serial, run.detail.station};
  if ((code == u"CP" || code == u"PP") && UpperSideOnly(header, state.job.PartParaCode)) {
    Tell("No Cp/Pp trend available for Parameter as Single sided [Upper] , , " +
         state.job.PartParaCode);
    return;
  }
  IndividualRecords records = Query(
      Sql("select ReadingNo, XValue, SampleDateTime, SampleNo, BatchNo, RollNo, OutSpecLabel, "
          "BelowOutSpecLabel, CpkValue, PpValue, PpkValue from XDetail where "
          "ChartSerialNumber = {} and StationNo = {} order by SampleDateTime",
          run.detail.serial, run.detail.station),
      IndividualOf);
  ValueRange scale{NumberOf(run.header, "LSLvalue"), NumberOf(run.header, "USLValue")};
  if (trend) {
    const std::optional<ValueRange> plotted = PlottedRange(records, code);
    if (!plotted) {
      Tell(kNoReadingTaken);
      return;
    }
    scale = *plotted;
  }
  ChartLimits& limits = state.limits;
  TakeSampleSize(limits, run.header);
  TakeSpecification(limits, run.header);
  SetScale(state.upper_scale, scale.highest, scale.lowest);
  limits.UCLXBar = limits.UCLChart = state.UCLxValue = NumberOf(run.header, "UCLXBar");
  limits.LCLXBar = limits.LCLChart = state.LCLxValue = NumberOf(run.header, "LCLXBar");
  state.job.HeaderXBar = TextOf(run.header, "xbaR");
  limits.NoOfReadings = static_cast<int>(records.size());
  limits.USLChart = scale.highest;
  limits.LSLChart = scale.lowest;
  DrawXChartForOnOffLine(state, run.canvas, records, kChartForm);
}

// Only this station's rows of a chart that has lost its points here go.
void ClearChartWithoutPoints(const StationChart& header, const StationChart& detail) {
  const Sql on_station =
      Sql("ChartSerialNumber = {} and StationNo = {}", detail.serial, detail.station);
  if (FirstRow(Sql("select 1 from {} where {}", detail.table, on_station))) return;
  Execute(Sql("delete from {} where {}", header.table, on_station));
  Execute(Sql("delete from {} where {}", detail.table, on_station));
}

// --- Moving range ---

void DrawMovingRange(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select ReadingNo, Xvalue, MRValue, ReadingDateTime from XMRDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by ReadingNo",
                    run.detail.serial, run.detail.station));
  TakeStoredPair(state, run.header, {"UCLXBar", "LCLXBar", "UCLmr", "LCLmr", "xbaR", "MRBar"});
  state.limits.NoOfReadings = static_cast<int>(records.size());
  DrawPair(run, records);
}

// --- Median ---

// The offline form's table of parameter figures: a parameter listed there takes its sigma back;
// another is listed with the figures in hand, before a new empty last element.
void ListOfflineFigures(ChartEngineState& state, const QString& part_para_code) {
  std::vector<OfflineStatsRecord>& table = state.OfflineStatsTable;
  const auto listed = std::ranges::find(table, part_para_code, &OfflineStatsRecord::PartParaCode);
  if (listed != table.end()) {
    state.results.SigmaRBarByD2 = listed->SigmaRBarByD2;
    return;
  }
  OfflineStatsRecord figures = OfflineStatsOf(state);
  figures.PartParaCode = part_para_code;
  if (table.empty()) table.emplace_back();
  table.back() = figures;
  table.emplace_back();
}

void DrawMedian(DriverRun& run) {
  ChartEngineState& state = run.state;
  const Sql on_station =
      Sql("ChartSerialNumber = {} and StationNo = {}", run.detail.serial, run.detail.station);
  ChartRecords records = ReadPairs(
      Sql("select SampleNo, MedianValue, SampleRange, SampleDateTime from MedianDetail where {} "
          "order by SampleNo",
          on_station));
  state.modes.HomogenizationDone = false;
  ChartLimits& limits = state.limits;
  const std::optional<Record> sums = FirstRow(
      Sql("select sum(MedianValue), count(SampleNo) from MedianDetail where {}", on_station));
  if (sums && (*sums)[1].Int() > 0) limits.Mean = (*sums)[0].Number() / (*sums)[1].Int();
  // Without a fetch the engine's centre is another parameter's.
  if (!run.fetched) limits.XDoubleBar = GeneralText(limits.Mean);
  const Row& header = run.header;
  ListOfflineFigures(state, header["PartParaCode"].Text());
  const int decimals = run.parameter.precision;
  TakeSampleSize(limits, header);
  TakeSpecification(limits, header);
  const double ucl = ChartRounded(NumberOf(header, "UCLMedian"), decimals);
  const double lcl = ChartRounded(NumberOf(header, "LCLMedian"), decimals);
  SetScale(state.upper_scale, ucl, lcl);
  SetScale(state.lower_scale, ChartRounded(NumberOf(header, "UCLr"), decimals),
           ChartRounded(NumberOf(header, "LCLr"), decimals));
  limits.XDoubleBar = GeneralText(ChartRounded(NumberOf(header, "XMedianBar"), decimals));
  state.results.RBarValue = DecToString(NumberOf(header, "RBar"), decimals);
  TakeHeaderIndices(state.station_header, header, decimals);
  limits.StdDev = NumberOf(header, "SD");
  limits.NoOfReadings = limits.SampleSize * static_cast<int>(records.size());
  limits.UCLXBar = NumberOf(header, "UCLMedian");
  limits.LCLXBar = NumberOf(header, "LCLMedian");
  limits.UCLs = TextOf(header, "UCLr");
  limits.LCLs = TextOf(header, "LCLr");
  DrawPair(run, records);
}

// --- Pre-control ---

void DrawPreControl(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select ReadingNo, XValue, null, ReadingDateTime from PCTDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by ReadingNo, ReadingDateTime",
                    run.detail.serial, run.detail.station));
  // The drawer numbers the chart form's rows by position and keys their remarks by reading.
  for (size_t i = 0; i < records.size(); ++i) records[i].SampleNo = static_cast<int>(i) + 1;
  ChartLimits& limits = state.limits;
  const Row& header = run.header;
  TakeSampleSize(limits, header);
  TakeSpecification(limits, header);
  limits.XDoubleBar = TextOf(header, "xbaR");
  limits.OneSideInd = limits.OneSideIndForChart = header["OneSideInd"].Text().trimmed();
  limits.USLChart = NumberOf(header, "USLValue");
  limits.LSLChart = NumberOf(header, "LSLvalue");
  SetScale(state.upper_scale, limits.USLChart, limits.LSLChart);
  DrawPreControlForOnOffLine(state, run.canvas, records, kChartForm);
}

// --- X-bar and range, X-bar and standard deviation ---

constexpr char kCountedSample[] = "(HomogenizationInd is null or HomogenizationInd not like 'Y')";

ChartRecord RevisionPairOf(const Row& row) {
  ChartRecord record = PairOf(row);
  record.revision =
      std::make_shared<const RevisionLimits>(RevisionLimits{.UCLXBar = row[4].OptionalNumber(),
                                                            .LCLXBar = row[5].OptionalNumber(),
                                                            .XDBar = row[6].OptionalNumber(),
                                                            .UCLr = row[7].OptionalNumber(),
                                                            .LCLr = row[8].OptionalNumber(),
                                                            .RBar = row[9].OptionalNumber()});
  return record;
}

// The samples of the revision display, each with the limits of the revision that holds it. None
// when no revision holds any of them.
std::optional<ChartRecords> RevisionRows(ChartEngineState& state, const StationChart& detail) {
  RevisionWindow& window = state.revisions;
  if (!window.DisplayPrevData && !window.DisplayNextData) {
    const int shown = window.MultipleCntrLimtsSampleToDisplay;
    window.FromSampleNo = window.ToSampleNo < shown ? 1 : window.ToSampleNo - shown + 1;
  }
  ChartRecords records = Query(
      Sql("select d.SampleNo, d.XBar, d.SampleRange, d.SampleDateTime, r.UCLXBar, r.LCLXBar, "
          "r.XDBar, r.UCLr, r.LCLr, r.RBar from XBarRDetail d, ControlLimitsRevision r where "
          "d.ChartSerialNumber = {} and d.StationNo = {} and (d.HomogenizationInd is null or "
          "d.HomogenizationInd not like 'Y') and r.JobSerialNo = {} and r.PartParaCode = {} and "
          "d.SampleNo between r.FromSample and r.ToSample and d.SampleNo between {} and {} "
          "order by d.SampleNo",
          detail.serial, detail.station, state.job.JobSerialNo, state.job.PartParaCode,
          window.FromSampleNo, window.ToSampleNo),
      RevisionPairOf);
  if (records.empty()) return std::nullopt;
  window.FromSampleNo = records.front().SampleNo;
  window.ToSampleNo = records.back().SampleNo;
  return records;
}

// The box and rules that divide the combined page into its charts and panels.
void CombinedFrame(ChartCanvas& canvas, double zoom) {
  const double w = canvas.Width();
  const double h = canvas.Height();
  const double bottom = h / 6.2 * 5.25;
  canvas.SetFillColour(colours::kWhite);
  canvas.Box({100 * zoom, 100 * zoom}, {w - 100 * zoom, bottom}, colours::kBlack);
  canvas.Line({w / 76, h / 6 * 3.02}, {w / 38 * 28, h / 6 * 3.02}, colours::kBlack);
  canvas.Line({100 * zoom, h / 6.2}, {w - 100 * zoom, h / 6.2}, colours::kBlack);
  canvas.Line({w / 10 * 7.4, h / 12 * 1.91}, {w / 10 * 7.4, bottom}, colours::kBlack);
}

// After a homogenisation the chart's header keeps the limits and centre lines as drawn, marked as
// homogenised.
void KeepHomogenisedLimits(const DriverRun& run, double centre, double range_centre) {
  const ChartEngineState& state = run.state;
  const int decimals = run.parameter.precision;
  Execute(
      Sql("update XBarRHeader set UCLXBar = {}, LCLXBar = {}, UCLr = {}, LCLr = {}, "
          "XDoubleBar = {}, RBar = {}, HomogenizeInd = 'Y' where ChartSerialNumber = {} and "
          "StationNo = {} and PartParaCode = {}",
          state.upper_scale.ucl(), state.upper_scale.lcl(), state.lower_scale.ucl(),
          state.lower_scale.lcl(), centre, ChartRounded(range_centre, decimals), run.detail.serial,
          run.detail.station, run.header["PartParaCode"].Text()));
}

void DrawXBarR(DriverRun& run) {
  ChartEngineState& state = run.state;
  const int decimals = run.parameter.precision;
  const bool combined = run.chart_code == u"COMB";
  if (combined) CombinedFrame(run.canvas, state.layout.CanvasZoom);
  bool& stepped = state.modes.DisplayMultipleControlLimits;
  const bool asked_for_steps = stepped;
  std::optional<ChartRecords> records;
  if (stepped) records = RevisionRows(state, run.detail);
  // Without a revision that holds the samples, the chart shows the header's own limits.
  stepped = records.has_value();
  if (!records) {
    records =
        ReadPairs(Sql("select SampleNo, XBar, SampleRange, SampleDateTime from XBarRDetail where "
                      "ChartSerialNumber = {} and StationNo = {} and {} order by SampleNo",
                      run.detail.serial, run.detail.station, SqlName(kCountedSample)));
  }
  ChartLimits& limits = state.limits;
  const Row& header = run.header;
  TakeSampleSize(limits, header);
  TakeSpecification(limits, header);
  limits.UCLXBar = NumberOf(header, "UCLXBar");
  limits.LCLXBar = NumberOf(header, "LCLXBar");
  SetScale(state.upper_scale, ChartRounded(limits.UCLXBar, decimals),
           ChartRounded(limits.LCLXBar, decimals));
  SetScale(state.lower_scale, ChartRounded(NumberOf(header, "UCLr"), decimals),
           ChartRounded(NumberOf(header, "LCLr"), decimals));
  const double stored_centre = NumberOf(header, "XDoubleBar");
  const double centre = combined ? stored_centre : ChartRounded(stored_centre, decimals);
  limits.XDoubleBar = combined ? GeneralText(centre) : DecToString(centre, decimals);
  state.results.RBarValue = FormatNumber(NumberOf(header, "RBar"), decimals);
  TakeHeaderIndices(state.station_header, header, decimals);
  limits.StdDev = NumberOf(header, "SD");
  limits.NoOfReadings = limits.SampleSize * static_cast<int>(records->size());
  if (state.modes.VisualHomo) {
    if (state.modes.HomogenizationDone)
      KeepHomogenisedLimits(run, centre, NumberOf(header, "RBar"));
    state.modes.HomogenizationDone = false;
  }
  limits.UCLs = TextOf(header, "UCLr");
  limits.LCLs = TextOf(header, "LCLr");
  DrawPair(run, *records);
  stepped = asked_for_steps;
}

void DrawXBarS(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select SampleNo, XBar, SampleRange, SampleDateTime from XBarSDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by SampleNo",
                    run.detail.serial, run.detail.station));
  const Row& header = run.header;
  TakeStoredPair(state, header, {"UCLXBar", "LCLXBar", "UCLs", "LCLs", "XDoubleBar", "SBar"});
  ChartLimits& limits = state.limits;
  StationChartHeader& indices = state.station_header;
  indices.Cp = NumberOf(header, "Cp");
  indices.Cpk = NumberOf(header, "Cpk");
  indices.Pp = NumberOf(header, "Pp");
  indices.Ppk = NumberOf(header, "Ppk");
  limits.StdDev = NumberOf(header, "SD");
  limits.NoOfReadings = limits.SampleSize * static_cast<int>(records.size());
  DrawPair(run, records);
}

// --- The table ---

struct Driver {
  StationChartKind kind;
  const char* fetch_code;  // Empty: the engine's chart code says.
  SqlName header;
  SqlName detail;
  bool header_with_unit;
  bool recorded_indices;  // Starts from the indices that the fetch recorded.
  bool honours_xchart;    // The engine's XChart keeps the fetch from running.
  const char* no_header;  // Said when the tables hold no header; empty: nothing is said.
  bool no_header_names_parameter;
  const char* no_parameter;  // Said without a job parameter; empty: the earlier precision stays.
  void (*draw)(DriverRun&);
};

constexpr char kNoneLeft[] = "No readings left to plot the chart for ";

constexpr std::array kDrivers = {
    Driver{StationChartKind::kIndividuals, "", "XHeader", "XDetail", true, false, true,
           kNoReadingTaken, false, kNoReadingTaken, DrawIndividuals},
    Driver{StationChartKind::kMovingRange, "XMRCT", "XMRHEADER", "XMRDetail", true, true, false,
           "No readings taken for the parameter(s)", false, kNoReadingTaken, DrawMovingRange},
    Driver{StationChartKind::kMedian, "Median", "MedianHeader", "MedianDetail", false, true, false,
           kNoneLeft, true, "", DrawMedian},
    Driver{StationChartKind::kPreControl, "PRECT", "PCTHeader", "PCTDetail", false, false, false,
           "", false, "", DrawPreControl},
    Driver{StationChartKind::kXBarR, "XBarR", "XBarRHeader", "XBarRDetail", false, true, true,
           kNoneLeft, true, kNoReadingTaken, DrawXBarR},
    Driver{StationChartKind::kXBarS, "XBarS", "XBarSHeader", "XBarSDetail", true, false, false,
           "No Reading taken for a parameter", false, "No Reading taken for a parameter",
           DrawXBarS},
};

// The individuals chart fetches by the chart code: a trend week by week, and an archived job
// has none.
std::optional<FetchKind> FetchKindOf(const ChartEngineState& state, const Driver& driver,
                                     bool trend) {
  if (driver.honours_xchart && state.layout.XChart) return std::nullopt;
  if (state.modes.HistoryChart) return trend ? std::nullopt : std::optional(FetchKind::kHistory);
  return trend ? FetchKind::kWeekly : FetchKind::kLive;
}

}  // namespace

void DrawStationChart(ChartEngineState& state, StationChartKind kind, int serial,
                      const QString& part_para_code, ChartCanvas& canvas,
                      const FillStationTables& fill) {
  const Driver& driver = *std::ranges::find(kDrivers, kind, &Driver::kind);
  const QString chart_code = state.layout.CurrentChart.toUpper();
  state.job.PartParaCode = part_para_code;
  const StationChart header{driver.header, serial, state.job.StationNo};
  const StationChart detail{driver.detail, serial, state.job.StationNo};
  if (kind == StationChartKind::kIndividuals) ClearChartWithoutPoints(header, detail);
  bool fetched = false;
  if (!HasStationHeader(header, part_para_code)) {
    const bool trend = IsCapabilityTrend(chart_code);
    const QString fetch_code = *driver.fetch_code ? QString(driver.fetch_code)
                               : trend            ? chart_code
                                                  : QString("XCHT");
    if (const std::optional<FetchKind> fetch = FetchKindOf(state, driver, trend)) {
      fill(*fetch, fetch_code);
      fetched = true;
    }
  }
  if (driver.recorded_indices) TakeRecordedIndices(state);
  const std::optional<Record> row = FirstStationHeader(header, driver.header_with_unit);
  state.modes.NoReadingLeftToPlot = !row;
  if (!row) {
    if (*driver.no_header) {
      Tell(driver.no_header + (driver.no_header_names_parameter ? part_para_code : QString()));
    }
    return;
  }
  TakeHeaderTexts(state, *row);
  std::optional<ChartParameter> parameter = ReadChartParameter(state, *row);
  if (!parameter && *driver.no_parameter) return Tell(driver.no_parameter);
  if (!parameter) {
    parameter = ChartParameter{.precision = state.station_header.Precision,
                               .one_side = state.limits.OneSideInd};
  }
  TakeParameter(state, *parameter);
  DriverRun run{state, *row, *parameter, detail, canvas, chart_code, fetched};
  driver.draw(run);
}

}  // namespace spc
