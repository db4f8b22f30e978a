/*
 * Checks the rules that decide whether a reading may be stored: the sample frequency, the
 * rejection band, the limits with their questions, and the daily times of entry. Times are passed
 * in, so no result hangs on the clock of the machine. The time windows come from the
 * ReadingDumpTime table and are compared with the readings already stored, so their tests need a
 * database.
 */
#include "entry/reading_checks.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

const QDate kToday(2026, 3, 5);

QDateTime Today(int hour, int minute = 0, int second = 0) {
  return QDateTime(kToday, QTime(hour, minute, second));
}

TEST(ReadingChecksTest, CountsTheFrequencyFromTheFullMark) {
  // The full mark counts: 08:00 plus 20 minutes is due at 08:20:00, not a second earlier.
  EXPECT_TRUE(ElapseSampleFreq(20, Today(8), Today(8, 20)));
  EXPECT_FALSE(ElapseSampleFreq(20, Today(8), Today(8, 19, 59)));
  // Due after midnight: reached on the next day, not before.
  const QDateTime late(kToday.addDays(-1), QTime(23, 50));
  // 23:50 plus 20 minutes is 00:10 of the next day; a comparison of clock times without their
  // dates would call it due at 23:59.
  EXPECT_FALSE(ElapseSampleFreq(20, late, QDateTime(kToday.addDays(-1), QTime(23, 59))));
  EXPECT_TRUE(ElapseSampleFreq(20, late, Today(0, 10)));
  // A mark from an earlier day is not the same time today.
  EXPECT_TRUE(ElapseSampleFreq(60, QDateTime(kToday.addDays(-1), QTime(13, 30)), Today(13)));
  // Without an earlier mark there is nothing to wait for.
  EXPECT_TRUE(ElapseSampleFreq(20, QDateTime(), Today(8)));
  EXPECT_FALSE(ElapseSampleFreq(1440, Today(1), Today(23)));
}

TEST(ReadingChecksTest, WidensTheBandByAPercentageOfTheTolerance) {
  const Tolerance specification{10, 20, Sides::kBoth};
  // 10 % of the tolerance 20 - 10 is 1, so the band runs from 9 to 21 with both ends in it.
  EXPECT_TRUE(InRejectionBand(specification, 10, 9));
  EXPECT_TRUE(InRejectionBand(specification, 10, 21));
  EXPECT_FALSE(InRejectionBand(specification, 10, 8.99));
  EXPECT_FALSE(InRejectionBand(specification, 10, 21.01));
}

TEST(ReadingChecksTest, ClassifiesByTheSidesThatApply) {
  struct Case {
    Sides sides;
    double value;
    LimitBreach breach;
  };
  // The control limits 12 to 15 lie within the specification 10 to 20. A value on a limit does not
  // breach it: 15 is in, and 20 breaches the control limit alone. 20.1 is beyond both and reports
  // the specification. With one side in force the other is not looked at, so 25 passes for the
  // lower side, and unknown sides breach nothing.
  for (const Case& c :
       {Case{Sides::kBoth, 20, LimitBreach::kControl}, Case{Sides::kBoth, 12, LimitBreach::kNone},
        Case{Sides::kBoth, 15, LimitBreach::kNone},
        Case{Sides::kBoth, 20.1, LimitBreach::kSpecification},
        Case{Sides::kBoth, 11, LimitBreach::kControl},
        Case{Sides::kLowerOnly, 25, LimitBreach::kNone},
        Case{Sides::kLowerOnly, 9, LimitBreach::kSpecification},
        Case{Sides::kUpperOnly, 9, LimitBreach::kNone},
        Case{Sides::kUpperOnly, 16, LimitBreach::kControl},
        Case{Sides::kUnknown, 100, LimitBreach::kNone}}) {
    EXPECT_EQ(ClassifyReading(c.value, {10, 20, c.sides}, {12, 15, c.sides}), c.breach) << c.value;
  }
}

class LimitQuestionTest : public SandboxTest {
 protected:
  bool Validate(double value, const LimitQuestions& questions) {
    return ValidateIndividualReading(value, {10, 20, Sides::kBoth}, {12, 15, Sides::kBoth},
                                     questions);
  }
};

TEST_F(LimitQuestionTest, AsksTheMannedOperatorAboutEachBreach) {
  // Answers are used up in order, one to a question. 21 is beyond both kinds of limit but raises
  // just the specification question, which accept_beyond_control does not silence.
  dialogs.answers = {Answer::kNo, Answer::kYes, Answer::kNo};
  EXPECT_FALSE(Validate(21, {}));
  EXPECT_TRUE(Validate(21, {.accept_beyond_control = true}));
  EXPECT_FALSE(Validate(16, {}));
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Beyond Specification Limits! Accept?",
                                           "Beyond Specification Limits! Accept?",
                                           "Beyond Control Limits! Accept?"));
}

TEST_F(LimitQuestionTest, AsksNothingOnAnUnmannedStationOrAPreControlChart) {
  // 16 is beyond the control limit alone, which the caller has accepted in advance.
  EXPECT_TRUE(Validate(16, {.accept_beyond_control = true}));
  EXPECT_TRUE(Validate(21, {.manned = false}));
  EXPECT_TRUE(Validate(21, {.pre_control = true}));
  EXPECT_THAT(dialogs.shown, IsEmpty());
}

TEST(ReadingChecksTest, MeasuresTheVariationBeyondBothLimits) {
  const Tolerance specification{10, 20, Sides::kBoth};
  // 20.126 - 20 = 0.126, rounded to 0.13; below the lower limit the result is negative, and on a
  // limit it is 0.
  EXPECT_EQ(Variation(20.126, specification, 2), 0.13);
  EXPECT_EQ(Variation(9.5, specification, 2), -0.5);
  EXPECT_EQ(Variation(15, specification, 2), 0);
  EXPECT_EQ(Variation(20, specification, 2), 0);
}

class TimeWindowTest : public DatabaseTest {
 protected:
  TimeWindowTest() { JobFixture(); }

  void Window(const char* from, const char* to) {
    Execute(InsertInto(Sql("ReadingDumpTime"), {{"FromTime", from}, {"ToTime", to}}));
  }
  void Reading(int serial_no, const QDateTime& at) {
    Execute(InsertInto(Sql("JobReading"), {{"JobSerialNo", 1},
                                           {"PartParaCode", "P"},
                                           {"SampleNo", 9},
                                           {"ReadingSerialNo", serial_no},
                                           {"Reading", 10.0},
                                           {"ReadingDate", at.date()},
                                           {"ReadingTime", at.time()}}));
  }
  // The line it logs.
  std::optional<QString> Check(const QDateTime& at) {
    const std::optional<TimeWindowRefusal> refusal = CheckReadingTimeWindow({1, "P"}, at);
    return refusal ? std::optional(refusal->log_line) : std::nullopt;
  }
};

TEST_F(TimeWindowTest, HoldsTimesStrictlyBetweenItsEnds) {
  Window("08:00:00 AM", "04:00:00 PM");
  const std::vector<EntryTimeWindow> windows = ReadTimeWindows();
  EXPECT_TRUE(CheckTimeWithFromToTime(windows, QTime(8, 0, 1)));
  // The ends are outside: at 08:00:00 sharp the window is not open yet.
  EXPECT_FALSE(CheckTimeWithFromToTime(windows, QTime(8, 0)));
  EXPECT_FALSE(CheckTimeWithFromToTime(windows, QTime(16, 0)));
  EXPECT_THAT(Check(Today(7)),
              Optional(QString("Current Time 07:00:00 AM is not come within specified From-To "
                               "Time")));
  EXPECT_EQ(CheckReadingTimeWindow({1, "P"}, Today(7))->reason,
            "07:00:00 AM is outside the times for entering readings");
}

TEST_F(TimeWindowTest, AllowsOneReadingPerWindowADay) {
  Window("08:00:00 AM", "04:00:00 PM");
  // Yesterday's reading fell in the same hours but does not use up today's window.
  Reading(1, QDateTime(kToday.addDays(-1), QTime(9, 0)));
  EXPECT_EQ(Check(Today(10)), std::nullopt);
  Reading(2, Today(9));
  EXPECT_THAT(Check(Today(10)),
              Optional(QString("System had entered reading for time interval 08:00:00 AM - "
                               "04:00:00 PM")));
}

TEST_F(TimeWindowTest, KeepsAWindowOverMidnightToTheCurrentNight) {
  // A start later than the end means that the window runs over midnight.
  Window("10:00:00 PM", "06:00:00 AM");
  const std::vector<EntryTimeWindow> windows = ReadTimeWindows();
  EXPECT_TRUE(CheckTimeWithFromToTime(windows, QTime(23, 0)));
  EXPECT_TRUE(CheckTimeWithFromToTime(windows, QTime(3, 0)));
  EXPECT_FALSE(CheckTimeWithFromToTime(windows, QTime(12, 0)));

  Reading(1, QDateTime(kToday.addDays(-2), QTime(23, 0)));  // The night before last.
  Reading(2, QDateTime(kToday.addDays(-1), QTime(5, 0)));
  // At 03:00 on the 5th the current night is the one that began on the 4th at 22:00. The readings
  // of the 3rd at 23:00 and the 4th at 05:00 belong to the night that ended on the 4th at 06:00,
  // so neither blocks it; the one of the 4th at 22:30 does.
  EXPECT_EQ(Check(Today(3)), std::nullopt);
  EXPECT_EQ(Check(QDateTime(kToday.addDays(-1), QTime(23, 0))), std::nullopt);
  Reading(3, QDateTime(kToday.addDays(-1), QTime(22, 30)));
  EXPECT_TRUE(Check(Today(3)));
}

TEST_F(TimeWindowTest, RefusesEveryReadingWithoutWindows) { EXPECT_TRUE(Check(Today(10))); }

}  // namespace
}  // namespace spc
