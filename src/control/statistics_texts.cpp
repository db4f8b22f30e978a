/*
 * Formats capability indices, specification limits, extreme readings and a caption as text, and
 * looks up a parameter's description and sample size. The public functions keep no state and do
 * not call one another. What several of them share is the stored pattern of up to four decimals;
 * indices are then shortened to two for display.
 */
#include "control/statistics_texts.h"

#include <algorithm>

#include "platform/number_text.h"
#include "shared/query.h"

namespace spc {
namespace {

constexpr QStringView kStored = u"###0.####";
constexpr int kStoredDecimals = 4;
constexpr QStringView kShown = u"###0.##";

QString IndexText(const Field& field) {
  return field.IsMissing() ? QString() : FormatPattern(field.Number(), kStored);
}

// The index has already been through the four-decimal text, so it is rounded twice: 1.33333 is
// stored as "1.3333" and shown as "1.33". A text that is no number gives an empty one, which keeps
// a missing index blank.
QString ShownIndex(const QString& stored) {
  const std::optional<double> value = ParseNumber(stored);
  return value ? FormatPattern(*value, kShown) : QString();
}

}  // namespace

CapabilityTexts ReadCapabilityTexts(const ParameterKey& key, bool hundred_percent,
                                    const QString& one_sided) {
  CapabilityTexts texts{.first_name = hundred_percent ? "Pp" : "Cp",
                        .second_name = hundred_percent ? "Ppk" : "Cpk"};
  const std::optional<Record> row =
      hundred_percent ? FirstRow(Sql("select LastPp, LastPpk from {} where {}",
                                     key.Table(JobTable::kParameter), key.Condition()))
                      : FirstRow(Sql("select LastCp, LastCpk from {} where {}",
                                     key.Table(JobTable::kParameter), key.Condition()));
  // Stays empty when the parameter has no row. The test of `one_sided` further down does not
  // depend on the row, so "U" gives "-NA-" even then.
  QString first;
  if (row) {
    first = IndexText((*row)[0]);
    texts.second = ShownIndex(IndexText((*row)[1]));
  }
  // Only a missing upper limit has no Cp: a missing lower one still shows it.
  texts.first = one_sided == "U" ? QString("-NA-") : ShownIndex(first);
  return texts;
}

std::pair<QString, QString> LimitTexts(double usl, double lsl) {
  QString upper = FormatPattern(usl, kStored);
  QString lower = FormatPattern(lsl, kStored);
  const int upper_decimals = DecimalsShown(usl, kStoredDecimals);
  const int lower_decimals = DecimalsShown(lsl, kStoredDecimals);
  if (upper_decimals == 0 && lower_decimals == 0) {
    return {FormatPattern(usl, u"0.00"), FormatPattern(lsl, u"0.00")};
  }
  // At most one of these two lines applies, as two counts of 0 have already returned. For 10 and
  // 9.125 the counts are 0 and 3, and the upper text becomes "10.000". For 10.5 and 9.75 neither
  // is 0, so the texts keep one and two decimals.
  if (upper_decimals == 0) upper = FormatNumber(usl, lower_decimals);
  if (lower_decimals == 0) lower = FormatNumber(lsl, upper_decimals);
  return {upper, lower};
}

QString AngleLimitText(double limit) {
  // The limit is rounded to four decimals by way of its text before the conversion; the unrounded
  // limit is used only if that text does not parse.
  return ConvertToDegMinSec(ParseNumber(FormatPattern(limit, kStored)).value_or(limit));
}

std::pair<QString, QString> MaxMinTexts(const StoredReadings& stored, int last_samples) {
  const std::optional<SampleWindow> window = stored.LastSamples(last_samples);
  std::optional<double> largest;
  std::optional<double> smallest;
  for (const StoredReading& reading : stored.readings) {
    // Only the reading's own mark is tested here, not InKeptSample. Readings without a value must
    // be skipped because the value is dereferenced below.
    if (!reading.Kept || !reading.Reading || !FromWindowOn(window, reading.SampleNo)) continue;
    // Before the first reading value_or supplies the reading itself, so that one sets both
    // extremes. 5.1, 4.9 and 5.3 end with 5.3 and 4.9.
    largest = std::max(largest.value_or(*reading.Reading), *reading.Reading);
    smallest = std::min(smallest.value_or(*reading.Reading), *reading.Reading);
  }
  // Both extremes are set together, so testing one is enough.
  if (!largest) return {};
  return {FormatFixed(*largest, 4), FormatFixed(*smallest, 4)};
}

QString StatisticsCaption(const StatisticsWindow& window) {
  const QString head = "Statistical Analysis for last  -  ";
  if (window.month_cpk > 0) {
    return head + QString::number(window.revision_samples) + "  Sample / " + window.revision_days +
           (window.revision_days == "1" ? " Day" : " Days");
  }
  // The window is named only when it is shorter than what there is: 25 of 40 samples gives 25, but
  // 25 with only 10 samples gives 10, and 0 gives the full count.
  const bool windowed = window.last_samples != 0 && window.last_samples < window.sample_count;
  return head + QString::number(windowed ? window.last_samples : window.sample_count) + "  Sample";
}

QString PopulateParameterDescription(const QString& part_para_code) {
  return QueryText(
      Sql("select PartParaDescription from PartParameter where PartParaCode = {}", part_para_code));
}

int PopulateSizeFrequency(const ParameterKey& key, int current) {
  const int size = QueryInt(
      Sql("select SampleSize from {} where {}", key.Table(JobTable::kParameter), key.Condition()));
  // A size of 0 counts as none, so the caller's value is handed back unchanged.
  return size != 0 ? size : current;
}

}  // namespace spc
