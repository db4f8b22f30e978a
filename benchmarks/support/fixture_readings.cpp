/*
 * Makes repeatable readings by modular arithmetic instead of random numbers, and stores them
 * through JobFixture.
 */
#include "support/fixture_readings.h"

#include "support/job_fixture.h"

namespace spc {

std::vector<double> WanderingReadings(int count) {
  std::vector<double> values(count);
  // Reading 0 is 10 - 50 / 100 = 9.5, and reading 1 is 10 + (41 - 50) / 100 = 9.91. The product
  // passes the range of int near a million readings, hence the cast.
  for (int i = 0; i < count; ++i)
    values[i] = 10 + (static_cast<long long>(i) * 7919 % 101 - 50) / 100.0;
  return values;
}

void AddWanderingJob(int job, int readings, const Columns& columns) {
  Columns parameter = columns;
  parameter.insert(parameter.begin(), Column{"SampleSize", 5});
  JobFixture({job, "P"}).Parameter(parameter).Readings(WanderingReadings(readings));
}

}  // namespace spc
