/*
 * Works out an attribute chart's centre and limits from the header and detail rows that a station
 * holds under a serial number. PopulateAttributeChart first looks for a header that fits the
 * request; failing that, it deletes the station's rows, has FetchChartData write new ones and
 * looks again. The points then go to PerUnitLimits for P and U, or to CountLimits for NP and C.
 * Both round with the precision in the shared AttributeChartLimits, so it must be set before they
 * run.
 */
#include "charttables/attribute_limits.h"

#include <cmath>

#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"

namespace spc {
namespace {

struct AttributeTables {
  SqlName header;
  SqlName detail;
  const char* chart_code;
  bool per_unit;  // P and U: each point has its own subgroup size.
};

// PopulateAttributeChart indexes this table with the enum's value, so the rows must keep the order
// of AttributeChart: P, NP, C, U.
constexpr AttributeTables kTables[] = {
    {"PHeader", "PDetail", "PCHT", true},
    {"NPHeader", "NPDetail", "NPCHT", false},
    {"CHeader", "CDetail", "CCHT", false},
    {"UHeader", "UDetail", "UCHT", true},
};

// One detail row. For NP and C the query selects a literal 0 as the subgroup, and CountLimits does
// not read it.
struct Point {
  double subgroup = 0;
  double reading = 0;
};

// The key holds no job, so a serial number used again for another job finds the old job's rows.
// That is why MatchingHeader compares the job's fields as well.
Sql OfStation(const FetchRequest& request) {
  return Sql("ChartSerialNumber = {} and StationNo = {}", request.serial, request.station);
}

// Whether the station's header of the serial number names the request's job and parameter.
std::optional<Record> MatchingHeader(const AttributeTables& tables, const FetchRequest& request) {
  std::optional<Record> header =
      FirstRow(Sql("select * from {} where {}", tables.header, OfStation(request)));
  if (!header) return header;
  const Row& row = *header;
  const ChartJobKey& job = request.job;
  const bool matches =
      SameParameterCode(row["PartParaCode"].Text(), request.part_para_code) &&
      row["WorkOrderNo"].Text() == job.WorkOrderNo && row["PartNo"].Text() == job.PartNo &&
      row["ProcessCode"].Text() == job.ProcessCode && row["MachineNo"].Text() == job.MachineNo;
  // A header of another job comes back as no header at all, so the caller rebuilds in both cases.
  return matches ? header : std::nullopt;
}

// Takes the request by value because it sets the chart code that FetchChartData uses to choose the
// branch and the writer.
void Rebuild(const AttributeTables& tables, FetchRequest request,
             std::vector<CapabilityRow>& capability, TableWriter (*writer_of)(QStringView)) {
  // Header and detail go together, so no detail rows stay behind without their header. This
  // commits before the fetch starts its own work.
  InTransaction([&] {
    Execute(Sql("delete from {} where {}", tables.header, OfStation(request)));
    Execute(Sql("delete from {} where {}", tables.detail, OfStation(request)));
  });
  request.chart_code = tables.chart_code;
  // The whole live job, whatever period the chart form left.
  QString& tag = Globals().ChartDataSource;
  // `tag` refers to the global itself, so a copy is needed to put the user's period back after a
  // live fetch. A history fetch sets the tag itself, and it is left that way.
  const QString kept = tag;
  if (request.kind == FetchKind::kLive) tag = kLiveSource.toString();
  FetchChartData(request, capability, writer_of);
  if (request.kind == FetchKind::kLive) tag = kept;
}

// One decimal more than the parameter's PrecisionInd: a stored 2 gives limits with 3 decimals. A
// missing row or a null gives 0. The part, order and process come from the header, the order date
// and job serial number from the request.
int PrecisionOf(const Row& header, const FetchRequest& request) {
  const bool history = request.kind == FetchKind::kHistory;
  const std::optional<Record> row = FirstRow(
      Sql("select PrecisionInd from {} where PartNo = {} and WorkOrderNo = {} and ProcessCode = {}"
          " and PartParaCode = {} and {} = {} and JobSerialNo = {}",
          TableName(JobTable::kParameter, history), header["PartNo"].Text(),
          header["WorkOrderNo"].Text(), header["ProcessCode"].Text(), header["PartParaCode"].Text(),
          StoredDateOf(Sql("WorkOrderDate")), request.job.WorkOrderDate, request.job.JobSerialNo));
  return row && !(*row)[0].IsNull() ? (*row)[0].Int() + 1 : 0;
}

// Raises an error for a negative value where std::sqrt would give NaN. A P chart gets here when
// its centre exceeds 1: 1.2 gives (1 - 1.2) * 1.2 = -0.24.
double SquareRoot(double value) {
  if (value < 0) throw Error(ErrorNumber::kInvalidArgument);
  return std::sqrt(value);
}

// The common limits, three spreads per root of `size` about the centre; none for no size.
void CommonLimits(AttributeChartLimits& limits, double spread, double size) {
  // Leaves both limits at 0 and avoids a division by zero; written this way round, the test also
  // turns away NaN.
  if (!(size > 0)) return;
  // With a centre of 0.1, a spread of 0.3 and a size of 100, the band is 3 * 0.3 / 10 = 0.09 and
  // the limits are 0.19 and 0.01.
  const double band = 3 * spread / std::sqrt(size);
  limits.ucl = RoundTo(limits.centre + band, limits.precision);
  limits.lcl = RoundTo(limits.centre - band, limits.precision);
}

// Points within a quarter of the average subgroup size take the common limits; the others their
// own, which the scale widens to hold.
void PointPass(AttributeChartLimits& limits, const std::vector<Point>& points, double average_size,
               double spread, bool rounded) {
  // Only the P chart rounds a point's own limits and the scale widened by them; the U chart keeps
  // them as calculated.
  const auto round = [&](double value) {
    return rounded ? RoundTo(value, limits.precision) : value;
  };
  for (const Point& point : points) {
    PointLimits own;
    // Both ends count as near: for an average of 100, sizes 75 to 125 share the common limits.
    if (point.subgroup >= average_size * 0.75 && point.subgroup <= average_size * 1.25) {
      own = {limits.lcl, limits.ucl};
      // Each near point overwrites this, so the last one's size stands, cut to a whole number.
      limits.sample_size = static_cast<int>(point.subgroup);
    } else if (point.subgroup > 0) {
      const double band = 3 * spread / std::sqrt(point.subgroup);
      own = {round(limits.centre - band), round(limits.centre + band)};
    }
    if (own.LCLpVal < limits.scale_lcl) limits.scale_lcl = round(own.LCLpVal);
    if (own.UCLpVal > limits.scale_ucl) limits.scale_ucl = round(own.UCLpVal);
    // Pushed for every point, also one without a usable size, whose limits stay 0 and 0, so that
    // the list keeps step with the detail rows.
    limits.points.push_back(own);
  }
}

void PerUnitLimits(AttributeChart chart, AttributeChartLimits& limits,
                   const std::vector<Point>& points) {
  double readings = 0;
  double units = 0;
  for (const Point& point : points) {
    readings += point.reading;
    units += point.subgroup;
  }
  const int precision = limits.precision;
  // The centre weighs points by size: 3 of 50 and 5 of 150 give 8 / 200 = 0.04, not the mean of
  // the two shares. The average size is then 100, so both points lie outside 75 to 125 and get
  // limits of their own.
  limits.centre = units > 0 ? RoundTo(readings / units, precision) : 0;
  const double average_size = RoundTo(units / static_cast<double>(points.size()), precision);
  // The spread of a single unit: binomial for P, Poisson for U. The division by the root of the
  // size follows in CommonLimits and PointPass.
  const double spread = chart == AttributeChart::kP
                            ? SquareRoot((1 - limits.centre) * limits.centre)
                            : SquareRoot(limits.centre);
  CommonLimits(limits, spread, average_size);
  // The scale must start from the common limits, because PointPass only ever widens it.
  limits.scale_ucl = limits.ucl;
  limits.scale_lcl = limits.lcl;
  PointPass(limits, points, average_size, spread, chart == AttributeChart::kP);
}

void CountLimits(AttributeChart chart, AttributeChartLimits& limits,
                 const std::vector<Point>& points) {
  double readings = 0;
  for (const Point& point : points) readings += point.reading;
  const int precision = limits.precision;
  limits.centre = RoundTo(readings / static_cast<double>(points.size()), precision);
  double variance = limits.centre;
  // NP has binomial variance: a centre of 4 with a subgroup of 50 gives p = 0.08 and 4 * 0.92 =
  // 3.68, so at two decimals the limits are 9.75 and -1.75. C keeps the centre as its variance: 4
  // gives a band of 6 and limits of 10 and -2. Without a sample size p is 0, and NP is worked out
  // like C.
  if (chart == AttributeChart::kNP) {
    const double p =
        limits.sample_size > 0 ? RoundTo(limits.centre / limits.sample_size, precision) : 0;
    variance = limits.centre * (1 - p);
  }
  const double band = 3 * SquareRoot(variance);
  limits.ucl = RoundTo(limits.centre + band, precision);
  limits.lcl = RoundTo(limits.centre - band, precision);
  limits.scale_ucl = limits.ucl;
  limits.scale_lcl = limits.lcl;
}

}  // namespace

AttributeChartLimits PopulateAttributeChart(AttributeChart chart, const FetchRequest& request,
                                            std::vector<CapabilityRow>& capability,
                                            TableWriter (*writer_of)(QStringView)) {
  const AttributeTables& tables = kTables[static_cast<size_t>(chart)];
  std::optional<Record> header = MatchingHeader(tables, request);
  if (!header) {
    Rebuild(tables, request, capability, writer_of);
    // Read again because the writer run by the fetch may have added the header. If there is still
    // none, the result stays at its defaults.
    header = MatchingHeader(tables, request);
  }
  AttributeChartLimits limits;
  if (!header) return limits;
  const Row& row = *header;
  limits.WorkOrderNo = row["WorkOrderNo"].Text();
  limits.MachineNo = row["MachineNo"].Text();
  // For P and U the size comes from PointPass instead.
  if (!tables.per_unit) limits.sample_size = row["SubgroupSize"].Int();
  const std::vector<Point> points = Query(
      Sql("select {}, Reading from {} where {}", tables.per_unit ? Sql("SubGroupSize") : Sql("0"),
          tables.detail, OfStation(request)),
      [](const Row& detail) {
        return Point{detail[0].Number(), detail[1].Number()};
      });
  limits.reading_count = static_cast<int>(points.size());
  limits.precision = PrecisionOf(row, request);
  // Past this point the averages divide by the number of points. An empty chart still returns its
  // order, machine and precision.
  if (points.empty()) return limits;
  if (tables.per_unit) {
    PerUnitLimits(chart, limits, points);
  } else {
    CountLimits(chart, limits, points);
  }
  return limits;
}

}  // namespace spc
