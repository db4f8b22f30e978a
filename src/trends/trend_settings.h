// Which trend rules a station applies, at which level and run length: its row of XBarSettings.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>

#include "shared/sql.h"

namespace spc {

class Row;

// The rule switches, in the order of the all-off test. A switch is on only when its text is "Y".
enum class Switch : std::size_t {
  kTrendsUpMean,
  kTrendsDownMean,
  kTrendsUpRange,
  kTrendsDownRange,
  kGreaterThanMean,
  kLessThanMean,
  kGreaterThanMeanRange,
  kLessThanMeanRange,
  kMiddleThirdMean,
  kMiddleThirdRange,
  kZoneAMean,
  kZoneBMean,
  kZoneCMean,
  kZoneARange,
  kZoneBRange,
  kZoneCRange,
  kTrendsUpMeanLevel2,
  kTrendsDownMeanLevel2,
  kTrendsUpRangeLevel2,
  kTrendsDownRangeLevel2,
  kGreaterThanMeanLevel2,
  kLessThanMeanLevel2,
  kGreaterThanMeanRangeLevel2,
  kLessThanMeanRangeLevel2,
  kCount,
};

inline constexpr std::size_t kSwitchCount = static_cast<std::size_t>(Switch::kCount);

// The columns of the switches, in the order of Switch.
inline constexpr std::array<SqlName, kSwitchCount> kSwitchColumns = {"TrendsUpMean",
                                                                     "TrendsDownMean",
                                                                     "TrendsUpRange",
                                                                     "TrendsDownRange",
                                                                     "GreaterThanMean",
                                                                     "LessThanMean",
                                                                     "GreaterThanMeanRange",
                                                                     "LessThanMeanRange",
                                                                     "MiddleThirdMean",
                                                                     "MiddleThirdRange",
                                                                     "ZoneAMean",
                                                                     "ZoneBMean",
                                                                     "ZoneCMean",
                                                                     "ZoneARange",
                                                                     "ZoneBRange",
                                                                     "ZoneCRange",
                                                                     "TrendsUpMeanLevel2",
                                                                     "TrendsDownMeanLevel2",
                                                                     "TrendsUpRangeLevel2",
                                                                     "TrendsDownRangeLevel2",
                                                                     "GreaterThanMeanLevel2",
                                                                     "LessThanMeanLevel2",
                                                                     "GreaterThanMeanRangeLevel2",
                                                                     "LessThanMeanRangeLevel2"};

struct TrendSettings {
  std::array<QString, kSwitchCount> switches;
  QString PointsOutsideLimitMean;  // The limit rules run whatever these two say.
  QString PointsOutsideLimitRange;
  QString RaisePpkTrend;
  QString LevelOneMandatory;
  QString LevelTwoMandatory;
  double PpkLimit = 0;
  double CpkLimit = 0;
  // Run lengths of the rising and falling rules, and of the centre-line rules, at each level.
  int TrendsRuns = 0;
  int TrendsRunsLevel2 = 0;
  int Runs = 0;
  int RunsLevel2 = 0;

  bool On(Switch which) const { return switches[static_cast<std::size_t>(which)] == u"Y"; }
  bool AnyOn(std::initializer_list<Switch> which) const;
  bool RaisesPpk() const { return RaisePpkTrend == u"Y"; }
};

// Whether a row switches every rule off: all 24 switches exactly "N" and no Ppk limit. A NULL
// switch is not "N".
bool AllRulesOff(const Row& row);

// The settings of `row`. A NULL Cpk limit keeps `earlier_cpk_limit`; a NULL or 0 run length is 0.
TrendSettings SettingsOf(const Row& row, double earlier_cpk_limit);

// The station whose row applies: the server's when the company has one global setting, else this
// computer's. Without a company row, `earlier`.
QString ChooseSettingsStation(const QString& earlier);

}  // namespace spc
