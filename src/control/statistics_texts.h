// The texts of the statistics panel: capability indices, specification limits, the extreme
// readings and the caption that names the window of samples.
#pragma once

#include <QString>

#include <optional>
#include <utility>

#include "shared/job_tables.h"
#include "recalculation/stored_readings.h"

namespace spc {

struct CapabilityTexts {
  QString first_name;  // "Cp", or "Pp" for 100 % inspection.
  QString second_name;
  QString first;  // "-NA-" without an upper limit.
  QString second;
};

// The indices stored for the last samples. Empty texts when the parameter has no row.
CapabilityTexts ReadCapabilityTexts(const ParameterKey& key, bool hundred_percent,
                                    const QString& one_sided);

// Both limits with the same number of decimals when only one of them shows any, and with two when
// neither does: 10 and 9.75 give "10.00" and "9.75".
std::pair<QString, QString> LimitTexts(double usl, double lsl);
// An angular limit in degrees, minutes and seconds.
QString AngleLimitText(double limit);

// The largest and smallest readings that count, over the last `last_samples` samples or all of
// them when that is 0, each with four decimals. Empty texts when there is no reading.
std::pair<QString, QString> MaxMinTexts(const StoredReadings& stored, int last_samples);

// The window of samples that the indices cover.
struct StatisticsWindow {
  int month_cpk = 0;  // Above 0: the open control-limit revision's samples and days.
  int revision_samples = 0;
  QString revision_days;
  int last_samples = 0;  // CpkPpkLastSamples.
  int sample_count = 0;
};
QString StatisticsCaption(const StatisticsWindow& window);

// Of the parameter master; empty when there is none.
QString PopulateParameterDescription(const QString& part_para_code);

// The parameter's sample size, or `current` when it has none.
int PopulateSizeFrequency(const ParameterKey& key, int current);

}  // namespace spc
