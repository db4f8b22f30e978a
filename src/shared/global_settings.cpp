/*
 * Keeps one set of settings for each thread and fills its option flags from the per-user settings.
 */
#include "shared/global_settings.h"

#include <utility>

#include "platform/user_settings.h"

namespace spc {
namespace {

// Ties a setting's name to the flag it switches. A flag without a row here is not loaded.
constexpr std::pair<const char*, bool GlobalSettings::*> kOptionFlags[] = {
    {"QuenbyCommonFile", &GlobalSettings::QuenbyCommonFile},
    {"CalCtrlLimit", &GlobalSettings::CalCtrlLimit},
    {"OstrelMarn", &GlobalSettings::OstrelMarn},
    {"DovitNetwork", &GlobalSettings::DovitNetwork},
    {"Selkirn", &GlobalSettings::Selkirn},
    {"Varnholt", &GlobalSettings::Varnholt},
    {"ComponentNumbering", &GlobalSettings::ComponentNumbering},
    {"SkipCycleCheck", &GlobalSettings::SkipCycleCheck},
    {"PlcStringCheck", &GlobalSettings::PlcStringCheck},
    {"SampleFrequencyCheck", &GlobalSettings::SampleFrequencyCheck},
    {"AcceptOutOfLimitReadings", &GlobalSettings::AcceptOutOfLimitReadings},
    {"SignalThroughComPort", &GlobalSettings::SignalThroughComPort},
    {"CustomerLogFolder", &GlobalSettings::CustomerLogFolder},
    {"CompactReadingLabel", &GlobalSettings::CompactReadingLabel},
    {"CustomerChartVariant", &GlobalSettings::CustomerChartVariant},
    {"ListenersOff", &GlobalSettings::ListenersOff},
    {"StoredLimitsOptionA", &GlobalSettings::StoredLimitsOptionA},
    {"StoredLimitsOptionB", &GlobalSettings::StoredLimitsOptionB},
    {"ChartFormOptionA", &GlobalSettings::ChartFormOptionA},
    {"ChartFormOptionB", &GlobalSettings::ChartFormOptionB},
};

}  // namespace

// A value set on one thread, the connection included, is not seen on another. The reference must
// not outlive its thread.
GlobalSettings& Globals() {
  thread_local GlobalSettings settings;
  return settings;
}

void LoadOptionFlags() {
  for (const auto& [name, flag] : kOptionFlags) {
    const QString value = GetSetting(name, "Options").toUpper();
    // An absent or empty setting leaves the flag as the host set it, while other texts, such as
    // "0" or "no", switch it off.
    if (!value.isEmpty()) Globals().*flag = value == u"1" || value == u"Y" || value == u"TRUE";
  }
}

}  // namespace spc
