// A parameter of single readings without one of its specification limits, as another system may
// leave it NULL or blank, shown on the X chart or on the pre-control chart.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <tuple>
#include <vector>

#include "support/job_fixture.h"

namespace spc {

enum class MissingLimit { kUpper, kLower };
enum class EmptyAs { kNull, kBlank };
enum class ReadingChart { kIndividuals, kPreControl };

using MissingLimitCase = std::tuple<ReadingChart, MissingLimit, EmptyAs>;

// Five readings inside the fixture's specification of 6 to 16, the last two 11 and 12.2. Without
// the upper limit the scale runs from 6 up to the highest reading, 13; without the lower one from
// the lowest reading, 9, up to 16.
inline constexpr double kMissingLimitReadings[] = {9, 10, 13, 11, 12.2};

inline bool PreControl(const MissingLimitCase& c) {
  return std::get<ReadingChart>(c) == ReadingChart::kPreControl;
}
inline bool WithoutUpper(const MissingLimitCase& c) {
  return std::get<MissingLimit>(c) == MissingLimit::kUpper;
}

// The readings, the pre-control chart chosen by the plan when it is the one, and the limit left
// out.
void LeaveOutTheLimit(JobFixture& job, const MissingLimitCase& c);

// Every chart, each limit, NULL and blank.
inline auto EveryMissingLimitCase() {
  return testing::Combine(testing::Values(ReadingChart::kIndividuals, ReadingChart::kPreControl),
                          testing::Values(MissingLimit::kUpper, MissingLimit::kLower),
                          testing::Values(EmptyAs::kNull, EmptyAs::kBlank));
}

std::string MissingLimitName(const MissingLimitCase& c);

// No text prints the missing limit's caption, a centre line's or a value of 0 for the missing
// limit; the caption of the limit that is there is printed.
void ExpectOnlyTheLimitThatIsThere(const std::vector<QString>& texts, const MissingLimitCase& c);

}  // namespace spc
