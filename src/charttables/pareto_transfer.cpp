/*
 * Builds the tables of a parameter's Pareto chart from the root causes recorded in its corrective
 * actions. The database counts the actions per cause in descending order, the shares are worked
 * out from those counts in the same order, and one detail row is inserted per cause. Header,
 * removal of old bars, new bars and the index clean-up share one transaction, whose result becomes
 * the fetch's ChartDataFound flag.
 */
#include "charttables/pareto_transfer.h"

#include <vector>

#include "statistics/pareto_shares.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "charttables/chart_header.h"

namespace spc {
namespace {

constexpr HeaderTable kParetoHeader{.name = "ParetoHeader", .has_unit = false};
constexpr SqlName kParetoDetail = "ParetoDetail";

struct RootCauseCount {
  QString code;
  QString description;
  int count = 0;
};

// Largest count first, and equal counts by code.
std::vector<RootCauseCount> CountRootCauses(const ParameterKey& actions) {
  // The left join keeps a cause whose code has no RootCause entry; an inner join would drop its
  // actions and so raise the shares of the others. Actions without a root cause are filtered out
  // and count towards no total.
  return Query(Sql("select CA.RootCause, R.RootCause, count(*) from {} CA"
                   " left join RootCause R on R.RootCauseCode = CA.RootCause"
                   " where {} and {} group by CA.RootCause, R.RootCause"
                   " order by count(*) desc, CA.RootCause",
                   actions.Table(JobTable::kCorrectiveAction), actions.Condition("CA"),
                   HasText("CA.RootCause")),
               [](const Row& row) {
                 // Read by position, because two of the selected columns are both called
                 // RootCause.
                 return RootCauseCount{row[0].Text(), row[1].Text(), row[2].Int()};
               });
}

// Expects the causes largest first, since the running share follows their order. Counts of 5, 3
// and 2 give shares of 50, 30 and 20 percent and running shares of 50, 80 and 100.
void WriteBars(const ChartTarget& chart, const std::vector<RootCauseCount>& causes) {
  std::vector<int> counts;
  counts.reserve(causes.size());
  for (const RootCauseCount& cause : causes) counts.push_back(cause.count);
  const std::vector<ParetoShare> shares = ParetoShares(counts);
  for (size_t bar = 0; bar < causes.size(); ++bar) {
    Execute(InsertInto(Sql("{}", kParetoDetail), {{"ChartSerialNumber", chart.serial},
                                                  {"StationNo", chart.station},
                                                  {"RootCauseCode", causes[bar].code},
                                                  {"RootCause", causes[bar].description},
                                                  {"NoofNonconformities", causes[bar].count},
                                                  {"TotalPercent", shares[bar].percent},
                                                  {"CumulativePercent", shares[bar].cumulative}}));
  }
}

// Only entries of type PARET go, so the index keeps the entries of other chart types.
void DeleteIndexEntry(const ChartTarget& chart, const QString& code) {
  Execute(
      Sql("delete from ChartIndex where {} and ChartType = 'PARET' and PartParaDescription = {}",
          chart.Condition(), code));
}

}  // namespace

void FillParetoDetail(ChartFetch& fetch) {
  const ChartTarget chart = TargetOf(fetch);
  const ParameterKey actions = fetch.Key();
  Reporting("", [&] {
    // The flag is assigned after the transaction has returned, so an exception inside it leaves
    // ChartDataFound as it was.
    fetch.ChartDataFound = InTransaction([&] {
      // An existing header is kept unchanged, including the period it was first written with.
      if (!ChartSerialExists(kParetoHeader.name, chart)) {
        // The period of the chart form, although the chart covers the whole job.
        WriteChartHeader(kParetoHeader, fetch,
                         {{"FromDate", fetch.period.from_date}, {"ToDate", fetch.period.to_date}});
      }
      // A second chart of the same serial number replaces the bars, so that no cause counts twice.
      DeleteChartRows(kParetoDetail, chart);
      const std::vector<RootCauseCount> causes = CountRootCauses(actions);
      // The old bars are already deleted at this point, so a parameter that has lost its last root
      // cause ends up with no bars.
      if (causes.empty()) {
        DeleteIndexEntry(chart, actions.code);
        return false;
      }
      WriteBars(chart, causes);
      return true;
    });
  });
}

QString RootCauseDescription(const QString& root_cause_code) {
  return QueryText(
      Sql("select RootCause from RootCause where RootCauseCode = {}", root_cause_code));
}

}  // namespace spc
