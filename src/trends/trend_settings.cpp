/*
 * Turns a settings row into a TrendSettings, tests whether a row switches everything off, and
 * chooses the station whose row applies. Fallbacks for empty columns are settled here, so the
 * rules can read plain numbers.
 */
#include "trends/trend_settings.h"

#include <algorithm>

#include "platform/database/row.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {
namespace {

// A text that is no number fails the load.
int RunLength(const Row& row, const char* column) {
  return row[column].IsNull() ? 0 : row[column].Int();
}

double LimitOr(const Row& row, const char* column, double otherwise) {
  return row[column].IsMissing() ? otherwise : row[column].Number();
}

}  // namespace

bool TrendSettings::AnyOn(std::initializer_list<Switch> which) const {
  return std::ranges::any_of(which, [this](Switch one) { return On(one); });
}

bool AllRulesOff(const Row& row) {
  // Any Ppk limit, even 0, keeps the row from counting as all off, whatever the switches say.
  return row["PpkLimit"].IsNull() && std::ranges::all_of(kSwitchColumns, [&](SqlName column) {
           const Field field = row[column.text()];
           return !field.IsNull() && field.Text() == u"N";
         });
}

TrendSettings SettingsOf(const Row& row, double earlier_cpk_limit) {
  TrendSettings settings;
  // The index ties each Switch to its column, so both lists must change together; a column out of
  // place would load one rule's switch into another.
  for (std::size_t i = 0; i < kSwitchCount; ++i)
    settings.switches[i] = row[kSwitchColumns[i].text()].Text();
  settings.PointsOutsideLimitMean = row["PointsOutsideLimitMean"].Text();
  settings.PointsOutsideLimitRange = row["PointsOutsideLimitRange"].Text();
  settings.RaisePpkTrend = row["RaisePpkTrend"].Text();
  settings.LevelOneMandatory = row["LevelOneMandatory"].Text();
  settings.LevelTwoMandatory = row["LevelTwoMandatory"].Text();
  settings.PpkLimit = LimitOr(row, "PpkLimit", 0);
  settings.CpkLimit = LimitOr(row, "CpkLimit", earlier_cpk_limit);
  settings.TrendsRuns = RunLength(row, "TrendsRuns");
  settings.TrendsRunsLevel2 = RunLength(row, "TrendsRunsLevel2");
  settings.Runs = RunLength(row, "Runs");
  settings.RunsLevel2 = RunLength(row, "RunsLevel2");
  return settings;
}

QString ChooseSettingsStation(const QString& earlier) {
  const std::optional<Record> company = FirstRow(Sql("select GlobalTrendSetting from Company"));
  // A missing row keeps the earlier choice, whereas a row whose flag is not yes goes back to this
  // computer.
  if (!company) return earlier;
  return (*company)[0].IsYes() ? Globals().Server : Globals().ComputerName;
}

}  // namespace spc
