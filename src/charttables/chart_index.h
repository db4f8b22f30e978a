// The station's chart index: one row per parameter and chart that its chart options select, each
// numbered within its chart's family.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "shared/job_tables.h"

namespace spc {

// The families of header and detail tables, each with its own serial numbers.
enum class ChartFamily {
  kXBarR,
  kXBarS,
  kHistogram,
  kPreControl,
  kIndividuals,  // Also the four capability trends, which share one number.
  kXmr,
  kPareto,
  kMedian,
  kP,
  kNp,
  kU,
  kC,
};
inline constexpr int kChartFamilies = 12;

// The last serial number given in each family.
using ChartSerialNumbers = std::array<int, kChartFamilies>;

// Whether the option text selects the chart at `position` (from 1): its digit there is 2. A missing
// or other character does not.
bool SelectsChart(QStringView options, int position);

struct ChartIndexRow {
  QString ChartType;
  int ChartSerialNumber = 0;
  QString PartParaDescription;  // The parameter's code.
  QString StationNo;
  bool operator==(const ChartIndexRow&) const = default;
};

struct IndexedParameter {
  QString PartParaCode;
  QString PartParaType;  // "V" variable, "A" attribute.
  QString Chart;         // The chart options, a digit per chart.
};

class ChartIndexBuilder {
 public:
  // `capability_form`: each parameter gets the four capability trends and nothing else.
  // `pareto_allowed`: no customer variant leaves the Pareto chart out.
  ChartIndexBuilder(QString station, bool capability_form, bool pareto_allowed);

  // Adds the parameter's rows. `has_root_causes` is asked only where a Pareto chart is selected.
  void Add(const IndexedParameter& parameter, const std::function<bool()>& has_root_causes);

  const std::vector<ChartIndexRow>& rows() const { return rows_; }
  const ChartSerialNumbers& serial_numbers() const { return serials_; }
  // Whether the last chart considered was a Pareto chart.
  bool pareto_flag() const { return pareto_flag_; }

 private:
  void AddRow(const QString& chart_type, ChartFamily family, const QString& code);
  void AddVariable(const IndexedParameter& parameter, const std::function<bool()>& root_causes);

  QString station_;
  bool capability_form_;
  bool pareto_allowed_;
  ChartSerialNumbers serials_{};
  bool pareto_flag_ = false;
  std::vector<ChartIndexRow> rows_;
};

// Whether the parameter has corrective actions with a root cause.
bool HasRootCauses(const ParameterKey& key);

// Appends the rows in one statement. Throws when it fails.
void WriteChartIndex(const std::vector<ChartIndexRow>& rows);

// The station's index rows, in the database's order.
std::vector<ChartIndexRow> ReadChartIndex(const QString& station);

}  // namespace spc
