#include "charttables/xbar_s_transfer.h"

#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/window_limits.h"
#include "charttables/chart_header.h"
#include "charttables/window_statistics.h"

namespace spc {
namespace {

constexpr HeaderTable kHeader{.name = "XBarSHeader"};

void TakeStoredLimits(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  statistics.UCLxSValue = fetch.parameter.UCLXBarValue.value_or(0);
  statistics.LCLxSValue = fetch.parameter.LCLXBarValue.value_or(0);
  const LimitPair s_limits = StoredSigmaLimits(fetch);
  statistics.UCLs = s_limits.upper;
  statistics.LCLs = s_limits.lower;
}

// For the whole job, the limits of both charts: those over the last complete block of the
// recalculation period where the limits are recalculated repeatedly and enough samples count, the
// stored ones otherwise. A window keeps the fetch's limits.
void XBarSLimitStep(ChartFetch& fetch) {
  if (fetch.source.window) return;
  const FetchedParameter& parameter = fetch.parameter;
  const int window = parameter.RecalcLimitAfterSamples;
  std::optional<XBarRSLimits> limits;
  if (window > 0 && parameter.RepetativeReCalc == u"Y") {
    if (fetch.statistics.NoOfSamples >= window) {
      limits = CalControlLimitsXbarRS(
          fetch.Key(),
          {.n = window, .precision = parameter.Precision, .constants = fetch.statistics.constants});
    }
  } else if (window != 0) {
    return;
  }
  // Too few samples that count for a block: the stored limits, never limits of 0.
  if (!limits) return TakeStoredLimits(fetch);
  fetch.statistics.UCLxSValue = limits->xbar_s.upper;
  fetch.statistics.LCLxSValue = limits->xbar_s.lower;
  fetch.statistics.UCLs = limits->sigma.upper;
  fetch.statistics.LCLs = limits->sigma.lower;
}

void WriteXBarSChart(ChartFetch& fetch) {
  XBarSLimitStep(fetch);
  const FetchedParameter& parameter = fetch.parameter;
  const FetchStatistics& statistics = fetch.statistics;
  const ParameterKey key = fetch.Key();
  InTransaction([&] {
    WriteChartHeader(kHeader, fetch,
                     {{"SampleSize", parameter.SampleSize},
                      {"USLValue", parameter.USLValue},
                      {"LSLvalue", parameter.LSLvalue},
                      {"UCLXBar", statistics.UCLxSValue},
                      {"LCLXBar", statistics.LCLxSValue},
                      {"UCLs", statistics.UCLs},
                      {"LCLs", statistics.LCLs},
                      {"XDoubleBar", statistics.XDoubleBar},
                      {"SBar", statistics.SBarValue},
                      {"Cp", statistics.CpValue},
                      {"Cpk", statistics.CpkValue},
                      {"Pp", statistics.PpValue},
                      {"Ppk", statistics.PpkValue},
                      {"SD", statistics.OverallStdDev}});
    // The S chart's point is the sample's standard deviation, filed as its range. The samples
    // plotted are those that the limits take.
    Execute(
        Sql("insert into XBarSDetail (ChartSerialNumber, SampleNo, XBar, SampleRange, "
            "SampleDateTime, StationNo) select {}, SampleNo, XBar, StdDeviation, {}, {} "
            "from {} where {} and {}{}",
            fetch.serial, StoredDateTimeOf(Sql("SampleDate"), Sql("SampleTime")), fetch.station,
            key.Table(JobTable::kSample), key.Condition(), NotHomogenised(),
            fetch.source.Window(Sql("SampleDate"), Sql("SampleTime"))));
  });
}

}  // namespace

void TransferXbarSChartData(ChartFetch& fetch) {
  Reporting("", [&] { WriteXBarSChart(fetch); });
}

}  // namespace spc
