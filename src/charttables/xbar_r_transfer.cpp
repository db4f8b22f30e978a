#include "charttables/xbar_r_transfer.h"

#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

constexpr HeaderTable kXBarRHeader{.name = "XBarRHeader"};

// None where the header copies a limit that the parameter lacks.
struct HeaderLimits {
  std::optional<double> ucl_xbar;
  std::optional<double> lcl_xbar;
  std::optional<double> ucl_r;
  std::optional<double> lcl_r;
};

// The limits that the fetch worked out, or those stored with the parameter. The whole live job
// takes the fetch's only for limits that stay fixed after the first samples; any other source
// takes them whenever the parameter has a recalculation period.
HeaderLimits LimitsOf(const ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  const bool computed = fetch.source.WholeLiveJob() ? parameter.RecalcLimitAfterSamples > 0 &&
                                                          parameter.RepetativeReCalc == u"N"
                                                    : parameter.RecalcLimitAfterSamples != 0;
  if (computed) {
    return {statistics.UCLXBarValue, statistics.LCLXBarValue, statistics.UCLr, statistics.LCLr};
  }
  return {parameter.UCLXBarValue, parameter.LCLXBarValue, parameter.UCLr, parameter.LCLr};
}

// The outermost limits of the revisions on show. Recalculated limits take the revisions of the
// shown window; fixed ones those that hold its last samples, the window of an unpaged chart
// being first taken from all revisions.
HeaderLimits RevisionLimitsOf(RevisionDisplay& display) {
  RevisionWindow& window = display.window;
  const bool recalculated = CheckrepetativeCalc(display.choice.key);
  if ((!window.DisplayNextData && !window.DisplayPrevData) || recalculated) {
    GetRevisionLimitsForWindow(display.choice, window);
  }
  if (!recalculated) {
    GetRevisionLimitsForSample(display.choice, window.MultipleCntrLimtsSampleToDisplay, window);
  }
  return {window.MaxUCLXBar, window.MinLCLXBar, window.MaxUCLr, window.MinLCLr};
}

void WriteHeader(ChartFetch& fetch) {
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  const HeaderLimits limits =
      fetch.revisions ? RevisionLimitsOf(*fetch.revisions) : LimitsOf(fetch);
  WriteChartHeader(kXBarRHeader, fetch,
                   {{"SampleSize", parameter.SampleSize},
                    {"USLValue", parameter.USLValue},
                    {"LSLvalue", parameter.LSLvalue},
                    {"UCLXBar", limits.ucl_xbar},
                    {"LCLXBar", limits.lcl_xbar},
                    {"UCLr", limits.ucl_r},
                    {"LCLr", limits.lcl_r},
                    {"XDoubleBar", statistics.XDoubleBar},
                    {"RBar", statistics.RBarValue},
                    {"Cp", statistics.CpValue},
                    {"Cpk", statistics.CpkValue},
                    {"Pp", statistics.PpValue},
                    {"Ppk", statistics.PpkValue},
                    {"SD", statistics.OverallStdDev},
                    {"A2", statistics.constants.a2},
                    {"D3", statistics.constants.d3},
                    {"D4", statistics.constants.d4},
                    {"HomogenizeInd", "N"}});
}

void CopySamples(const ChartFetch& fetch) {
  const ChartSource& source = fetch.source;
  Execute(
      Sql("insert into XBarRDetail (ChartSerialNumber, SampleNo, XBar, SampleRange,"
          " SampleDateTime, HomogenizationInd, AssignableCause, StationNo)"
          " select {}, SampleNo, XBar, SampleRange, {}, HomogenizationInd, AssignableCause, {}"
          " from {} where {} and {}{}",
          fetch.serial, StoredDateTimeOf(Sql("SampleDate"), Sql("SampleTime")), fetch.station,
          source.Table(JobTable::kSample), fetch.Key().Condition(), NotHomogenised(),
          source.Window(Sql("SampleDate"), Sql("SampleTime"))));
}

}  // namespace

void TransferXBarRData(ChartFetch& fetch) {
  Reporting("", [&] {
    InTransaction([&] {
      if (!fetch.source.WholeArchivedJob() ||
          !ChartSerialExists(kXBarRHeader.name, TargetOf(fetch))) {
        WriteHeader(fetch);
      }
      CopySamples(fetch);
    });
  });
}

QString GetXBarRUomCode() {
  QString code =
      QueryText(Sql("select UM.UomCode from UnitOfMeasurement UM, XBarRHeader XH"
                    " where UM.UOMDescription = XH.UOMDescription"));
  if (code == u"ANG") {
    Globals().AngleUnitFlag = true;
    Globals().AngleUnitMode = 1;
  }
  return code;
}

}  // namespace spc
