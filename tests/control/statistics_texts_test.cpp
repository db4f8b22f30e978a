/*
 * Checks the texts of the statistics panel by calling the functions that build them, without
 * showing a control. Limits and captions are worked out from plain values in tables of cases,
 * while extremes and capability indices are read back from rows that a job fixture stores first.
 * The limit texts run once per station parameter, with expectations written with a point and
 * converted for that station.
 */
#include "control/statistics_texts.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "support/decimal_comma.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class LimitTextsTest : public SandboxTest, public AtEitherStation {};
AT_POINT_AND_COMMA_STATIONS(LimitTextsTest);

// The decimals come from the limits themselves, not from the texts that the station writes.
TEST_P(LimitTextsTest, GivesBothLimitsTheDecimalsThatOneShows) {
  struct Case {
    double usl, lsl;
    const char* upper;
    const char* lower;
  };
  // Two whole limits get two decimals, and a whole limit beside a fractional one takes the
  // other's: 9 beside 10.125 reads 9.000. Two fractional limits each keep their own, so 25.055
  // does not lengthen 24.95.
  const Case cases[] = {{10, 5, "10.00", "5.00"},         {10, 9.75, "10.00", "9.75"},
                        {10.5, 9.75, "10.5", "9.75"},     {1000, 999.5, "1,000.0", "999.5"},
                        {25.05, 24.95, "25.05", "24.95"}, {25.055, 24.95, "25.055", "24.95"},
                        {10.125, 9, "10.125", "9.000"}};
  for (const Case& c : cases) {
    EXPECT_EQ(LimitTexts(c.usl, c.lsl),
              std::pair(WrittenAt(GetParam(), c.upper), WrittenAt(GetParam(), c.lower)))
        << c.usl << " " << c.lsl;
  }
}

TEST(StatisticsCaptionTest, NamesTheWindowOfSamples) {
  struct Case {
    StatisticsWindow window;
    const char* caption;
  };
  // The caption counts no more samples than exist (25 asked, 10 stored gives 10), and 0 asks for
  // all 40.
  const Case cases[] = {
      {{.last_samples = 25, .sample_count = 40}, "Statistical Analysis for last  -  25  Sample"},
      {{.last_samples = 25, .sample_count = 10}, "Statistical Analysis for last  -  10  Sample"},
      {{.last_samples = 0, .sample_count = 40}, "Statistical Analysis for last  -  40  Sample"},
      {{.month_cpk = 1, .revision_samples = 25, .revision_days = "10"},
       "Statistical Analysis for last  -  25  Sample / 10 Days"},
      {{.month_cpk = 1, .revision_samples = 3, .revision_days = "1"},
       "Statistical Analysis for last  -  3  Sample / 1 Day"},
  };
  for (const Case& c : cases) EXPECT_EQ(StatisticsCaption(c.window), c.caption);
}

class StatisticsLabelsTest : public DatabaseTest {
 protected:
  JobFixture job;
};

TEST_F(StatisticsLabelsTest, ExtremesComeFromTheLastSamplesOnlyWhenAsked) {
  job.Sample({13, 10, 10}).Sample({9, 10, 11}).Sample({-2.25, 10, 10.5});
  job.Homogenise(2);
  const StoredReadings stored = ReadStoredReadings(job.key());
  // A count of 0 spans the whole job, so sample 1 gives 13; a count of 1 leaves sample 3, whose
  // largest reading is 10.5.
  EXPECT_EQ(MaxMinTexts(stored, 0), std::pair(QString("13.0000"), QString("-2.2500")));
  EXPECT_EQ(MaxMinTexts(stored, 1), std::pair(QString("10.5000"), QString("-2.2500")));
  EXPECT_EQ(MaxMinTexts(ReadStoredReadings({7, "NONE"}), 0), std::pair(QString(), QString()));
}

TEST_F(StatisticsLabelsTest, IndicesOfTheLastSamplesByInspection) {
  job.Parameter({{"LastCp", 1.5}, {"LastCpk", 1.33333}, {"LastPp", 0.8}, {"LastPpk", 0.75}});
  const CapabilityTexts sampled = ReadCapabilityTexts(job.key(), false, "L");
  EXPECT_EQ(sampled.first_name, "Cp");
  EXPECT_EQ(sampled.first, "1.5");
  EXPECT_EQ(sampled.second, "1.33");
  // The flag switches from Cp and Cpk to Pp and Ppk. Here "U" turns the first index into -NA-
  // although 0.8 is stored, whereas "L" above still shows Cp.
  const CapabilityTexts inspected = ReadCapabilityTexts(job.key(), true, "U");
  EXPECT_EQ(inspected.second_name, "Ppk");
  EXPECT_EQ(inspected.first, "-NA-");
  EXPECT_EQ(inspected.second, "0.75");
  // A key with no stored parameter gives an empty text, not a zero.
  EXPECT_EQ(ReadCapabilityTexts({7, "NONE"}, false, "B").second, "");
}

}  // namespace
}  // namespace spc
