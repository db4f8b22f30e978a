/*
 * Decides which charts a parameter gets and numbers them, then stores or reads the rows.
 * ChartIndexBuilder collects rows in memory through repeated calls to Add, with one running
 * counter per chart family that lasts as long as the builder. The caller then passes its rows to
 * WriteChartIndex, so a chart's number depends on the order in which parameters were added.
 */
#include "charttables/chart_index.h"

#include <utility>

#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {
namespace {

// Ties a chart type to the family whose counter numbers it; its place in the tables below is its
// position in the option text.
struct IndexedChart {
  const char* chart_type;
  ChartFamily family;
};

// By position in the chart options, from 1.
constexpr std::array<IndexedChart, 8> kVariableCharts = {{
    {"XBarR", ChartFamily::kXBarR},
    {"XBarS", ChartFamily::kXBarS},
    {"HIST", ChartFamily::kHistogram},
    {"PRECT", ChartFamily::kPreControl},
    {"XCHT", ChartFamily::kIndividuals},
    {"XMRCT", ChartFamily::kXmr},
    {"PARET", ChartFamily::kPareto},
    {"MEDN", ChartFamily::kMedian},
}};
// Must stay the place of "PARET" in the table above, counted from 1, since the Pareto rules test
// the position and not the type.
constexpr int kParetoPosition = 7;

// The same position means another chart here: a 2 in first place selects "PCHT" for an attribute
// but "XBarR" for a variable.
constexpr std::array<IndexedChart, 4> kAttributeCharts = {{
    {"PCHT", ChartFamily::kP},
    {"NPCHT", ChartFamily::kNp},
    {"UCHT", ChartFamily::kU},
    {"CCHT", ChartFamily::kC},
}};

constexpr std::array kCapabilityTrends = {"CP", "CPK", "PP", "PPK"};

}  // namespace

// With options "1121", position 3 is selected, position 1 is not, and position 5 is past the end
// and gives false. The bounds are tested before the character is read.
bool SelectsChart(QStringView options, int position) {
  return position >= 1 && position <= options.size() && options[position - 1] == u'2';
}

ChartIndexBuilder::ChartIndexBuilder(QString station, bool capability_form, bool pareto_allowed)
    : station_(std::move(station)),
      capability_form_(capability_form),
      pareto_allowed_(pareto_allowed) {}

// The capability form ignores the parameter's type and options. Otherwise a type other than "V" or
// "A" adds no rows.
void ChartIndexBuilder::Add(const IndexedParameter& parameter,
                            const std::function<bool()>& has_root_causes) {
  if (capability_form_) {
    pareto_flag_ = false;
    // Raised once per parameter, outside the loop: the first parameter's four trends all carry 1,
    // the second's all carry 2.
    const int serial = ++serials_[static_cast<int>(ChartFamily::kIndividuals)];
    for (const char* trend : kCapabilityTrends) {
      rows_.push_back({trend, serial, parameter.PartParaCode, station_});
    }
    return;
  }
  if (parameter.PartParaType == u"V") {
    AddVariable(parameter, has_root_causes);
  } else if (parameter.PartParaType == u"A") {
    for (int position = 1; position <= static_cast<int>(kAttributeCharts.size()); ++position) {
      if (!SelectsChart(parameter.Chart, position)) continue;
      const IndexedChart& chart = kAttributeCharts[position - 1];
      AddRow(chart.chart_type, chart.family, parameter.PartParaCode);
    }
  }
}

void ChartIndexBuilder::AddVariable(const IndexedParameter& parameter,
                                    const std::function<bool()>& root_causes) {
  for (int position = 1; position <= static_cast<int>(kVariableCharts.size()); ++position) {
    // Tested before the flag is set, so a builder that leaves Pareto charts out never reports one.
    if (position == kParetoPosition && !pareto_allowed_) continue;
    if (!SelectsChart(parameter.Chart, position)) continue;
    const IndexedChart& chart = kVariableCharts[position - 1];
    // Each selected chart overwrites the flag, and a Pareto chart sets it even when it has no root
    // causes and gets no row. Options "11111121" leave it true; "11111122" leave it false, because
    // the median chart comes after.
    pareto_flag_ = position == kParetoPosition;
    // A Pareto chart needs root causes to rank; without them it takes no number.
    if (pareto_flag_ && !root_causes()) continue;
    AddRow(chart.chart_type, chart.family, parameter.PartParaCode);
  }
}

// Counters start at zero and are raised before use, so each family's first chart is number 1. The
// family's enum value is the index into the counters, so kChartFamilies must grow with the enum.
void ChartIndexBuilder::AddRow(const QString& chart_type, ChartFamily family, const QString& code) {
  rows_.push_back({chart_type, ++serials_[static_cast<int>(family)], code, station_});
}

bool HasRootCauses(const ParameterKey& key) {
  return QueryInt(Sql("select count(*) from {} where {} and {}",
                      key.Table(JobTable::kCorrectiveAction), key.Condition(),
                      HasText("RootCause"))) > 0;
}

// Each row's values must keep the order of the column names given to InsertRows.
void WriteChartIndex(const std::vector<ChartIndexRow>& rows) {
  std::vector<std::vector<SqlValue>> values;
  values.reserve(rows.size());
  for (const ChartIndexRow& row : rows) {
    values.push_back(
        {row.ChartType, row.ChartSerialNumber, row.PartParaDescription, row.StationNo});
  }
  for (const Sql& statement :
       InsertRows("CHARTINDEX",
                  {"ChartType", "ChartSerialNumber", "PartParaDescription", "StationNo"}, values)) {
    Execute(statement);
  }
}

std::vector<ChartIndexRow> ReadChartIndex(const QString& station) {
  return Query(Sql("select ChartType, ChartSerialNumber, PartParaDescription, StationNo from "
                   "CHARTINDEX where StationNo = {}",
                   station),
               [](const Row& row) {
                 return ChartIndexRow{row[0].Text(), row[1].Int(), row[2].Text(), row[3].Text()};
               });
}

}  // namespace spc
