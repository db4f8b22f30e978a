/*
 * Loads jobs from the sandbox database and checks the Ppk and Cpk texts that the load leaves on
 * the parameter. Ppk needs a window of 30 readings and Cpk one of 25 samples; until a window is
 * full, the stored index is shown instead. The number in brackets tells how many readings or
 * samples there were.
 */
#include "model/job_load.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;
using CapabilityRefreshTest = DatabaseTest;

// The load refreshes the capability texts last.
ParameterRecord Refreshed(const ParameterKey& key) {
  // at() throws when the load ends without a job, so the test fails there instead of reading from
  // an empty list.
  return LoadJobData(key.job, key.code, key.history).Jobs.at(0).Parameters.at(0);
}

TEST_F(CapabilityRefreshTest, StoredIndicesStandInForWindowsThatAreNotFull) {
  JobFixture({1, "P"})
      .Parameter({{"Ppk", 1.27}, {"Cpk", 1.41}})
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.2, 10.4});
  const ParameterRecord parameter = Refreshed({1, "P"});
  EXPECT_EQ(parameter.LastReadingsPpkText, "1.27[6]");
  EXPECT_EQ(parameter.LastSamplesCpkText, "1.41[2]");
  // Without a computed window, the first sample number is one past the newest sample, here 2 + 1.
  EXPECT_EQ(parameter.LastSamplesFromSampleNo, 3);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CapabilityRefreshTest, PpkOverTheLastThirtyReadingsThatExist) {
  struct Case {
    bool missing_reading;
    const char* text;
  };
  // Six samples of (9, 10, 11, 10, 10), precision 3: mean 10 and squared deviations of 12.
  // All 30 readings: s = sqrt(12 / 29) = 0.643, Ppk = 4 / 1.929 = 2.074. Without one reading of
  // 10: s = sqrt(12 / 28) = 0.655, Ppk = 4 / 1.965 = 2.036.
  for (const Case& c : {Case{false, "2.074[30]"}, Case{true, "2.036[30]"}}) {
    // Each case has a job of its own, so the readings of the first cannot enter the window of the
    // second.
    const ParameterKey key{c.missing_reading ? 2 : 1, "P"};
    JobFixture job(key);
    job.Parameter({{"SampleSize", 5}, {"Cpk", 1.5}});
    for (int sample = 0; sample < 6; ++sample) job.Sample({9, 10, 11, 10, 10});
    // The NULL reading keeps its place among the 30 in the text, but the mean and s come from the
    // other 29.
    if (c.missing_reading) {
      Execute(
          Sql("update JobReading set Reading = null where {} and SampleNo = 4 and "
              "ReadingSerialNo = 5",
              key.Condition()));
    }
    const ParameterRecord parameter = Refreshed(key);
    EXPECT_EQ(parameter.LastReadingsPpkText, c.text);
    EXPECT_EQ(parameter.LastSamplesCpkText, "1.5[6]");
    EXPECT_EQ(parameter.LastSamplesFromSampleNo, 7);
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CapabilityRefreshTest, CpkOverTheLastTwentyFiveSamples) {
  JobFixture job({1, "P"});
  job.Parameter({{"SampleSize", 2}});
  job.Sample({0, 20});  // Outside the window: its range would lift R-bar to 2.69.
  for (int sample = 0; sample < 25; ++sample) job.Sample({9, 11});
  const ParameterRecord parameter = Refreshed({1, "P"});
  // R-bar 2, sigma = 2 / 1.128 = 1.773, Cpk = 4 / 5.319 = 0.752.
  EXPECT_EQ(parameter.LastSamplesCpkText, "0.752[25]");
  // Of 26 samples the newest 25 are used, so the window starts at sample 2.
  EXPECT_EQ(parameter.LastSamplesFromSampleNo, 2);
  // The 15 newest samples: s = sqrt(30 / 29) = 1.017, Ppk = 4 / 3.051 = 1.311.
  EXPECT_EQ(parameter.LastReadingsPpkText, "1.311[30]");
}

TEST_F(CapabilityRefreshTest, ASampleSizeWithoutConstantsKeepsTheStoredCpk) {
  JobFixture job({1, "P"});
  job.Parameter({{"SampleSize", 30}, {"Cpk", 1.2}});
  // The window of 25 samples is full, so it is the lack of constants for size 30 that brings the
  // stored 1.2 back. The first sample number is again one past the newest.
  for (int sample = 0; sample < 25; ++sample) job.Sample(std::vector<double>(30, 10));
  const ParameterRecord parameter = Refreshed({1, "P"});
  EXPECT_EQ(parameter.LastSamplesCpkText, "1.2[25]");
  EXPECT_EQ(parameter.LastSamplesFromSampleNo, 26);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace spc
