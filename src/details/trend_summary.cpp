/*
 * Picks the table and period by data source, then builds the text and the total from one grouped
 * query.
 */
#include "details/trend_summary.h"

#include "platform/error.h"
#include "shared/query.h"

namespace spc {

TrendSummary ReadTrendSummary(const ParameterKey& key, const QString& source,
                              const TimeWindow& window) {
  Sql table;
  // Stays empty except for "SEARCH". It is appended straight after the key's condition, so a
  // filled period must bring its own "and".
  Sql period;
  if (source == u"ON" || source == u"SEARCH") {
    table = TableName(JobTable::kCorrectiveAction, false);
    if (source == u"SEARCH") {
      period = TimeWindowCondition(window, Sql("ca.SampleDate"), Sql("ca.SampleTime"),
                                   AccessTimeFormat::kLongTime);
    }
  } else if (source == u"HISTR") {
    table = TableName(JobTable::kCorrectiveAction, true);
  } else {
    throw Error(ErrorNumber::kInvalidArgument, "No chart data source: " + source);
  }
  const ParameterKey trimmed{key.job, key.code.trimmed()};
  TrendSummary summary;
  // The join drops trends that have no description row, from the lines and from the total alike.
  ForEachRow(Sql("select ca.PartParaCode, ca.Trend, count(ca.Trend) as noTrends, "
                 "tr.TrendDescription from {} ca, Trends tr where ca.Trend = tr.Trend and {}{} "
                 "group by ca.PartParaCode, ca.Trend, tr.TrendDescription "
                 "order by ca.PartParaCode, ca.Trend",
                 table, trimmed.Condition("ca"), period),
             [&](const Row& row) {
               const int count = row["noTrends"].Int();
               summary.text +=
                   row["TrendDescription"].Text() + "  " + QString::number(count) + "\r\n";
               // Adds up occurrences, not lines: two rules raised 3 and 2 times give two lines and
               // a total of 5.
               summary.raised += count;
             });
  if (summary.raised == 0) summary.text = "No trends are raised for the parameter(s)";
  return summary;
}

}  // namespace spc
