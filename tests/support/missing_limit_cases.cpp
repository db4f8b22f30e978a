/*
 * Prepares a parameter that lacks one specification limit, names each such case for the test's
 * output and checks the texts a chart has drawn for it. The tuple's three values decide the chart,
 * the limit removed and how its emptiness is stored.
 */
#include "support/missing_limit_cases.h"

#include <gmock/gmock.h>

#include <QLocale>

#include <optional>

#include "shared/query.h"

namespace spc {

void LeaveOutTheLimit(JobFixture& job, const MissingLimitCase& c) {
  // The sample size must be set first, because Readings reads it from the table; at 1, each
  // reading becomes a finished sample.
  job.Parameter({{"SampleSize", 1}})
      .Readings({std::begin(kMissingLimitReadings), std::end(kMissingLimitReadings)});
  if (PreControl(c)) job.Plan({{"Chart", "1112"}});
  const bool null = std::get<EmptyAs>(c) == EmptyAs::kNull;
  // Blank means a single space, not an empty text.
  const std::optional<QString> empty = null ? std::nullopt : std::optional<QString>(" ");
  Execute(Update(Sql("JobParameter"),
                 {{WithoutUpper(c) ? SqlName("USLValue") : SqlName("LSLValue"), empty}},
                 Sql("JobSerialNo = 1")));
}

std::string MissingLimitName(const MissingLimitCase& c) {
  return std::string(PreControl(c) ? "PreControl" : "XChart") +
         (WithoutUpper(c) ? "WithoutUSL" : "WithoutLSL") +
         (std::get<EmptyAs>(c) == EmptyAs::kNull ? "Null" : "Blank");
}

void ExpectOnlyTheLimitThatIsThere(const std::vector<QString>& drawn, const MissingLimitCase& c) {
  std::vector<QString> texts;
  for (const QString& text : drawn) texts.push_back(text.simplified());
  const QString there = WithoutUpper(c) ? "LSL" : "USL";
  const QString missing = WithoutUpper(c) ? "USL" : "LSL";
  EXPECT_THAT(texts, testing::Not(testing::Contains(missing)));
  EXPECT_THAT(texts, testing::Not(testing::Contains("CL")));
  EXPECT_THAT(texts, testing::Contains(there));
  for (const QString& text : texts) {
    bool number = false;
    const QString value = text.section(':', -1).trimmed();
    const double read = QLocale().toDouble(value, &number);
    // Takes what follows the last colon, so "USL: 0" reads as 0 and fails when USL is missing. A
    // bare "0" fails too, while a 0 under another caption is allowed.
    EXPECT_FALSE(number && read == 0 && (text == value || text.startsWith(missing)))
        << text.toStdString();
  }
}

}  // namespace spc
