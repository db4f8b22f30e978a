/*
 * Checks the text, width and height that ComposeReadout returns for one chart point. Each test
 * builds a ReadoutPoint, sets the fields that matter to it, composes it and compares the result
 * with literals. Spaces and \r\n breaks are part of what is compared, so a change of padding alone
 * makes these tests fail. Points of a sample start from SampleOfFive, while points of a single
 * reading are built in place. The tests share no changeable state and can run in any order.
 */
#include "control/point_readout.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The value brings its own date and time lines, each indented by four spaces. ComposeReadout
// either prints these breaks as they are or moves them, depending on the chart and the remarks.
const QString kValue = "12.5\r\n    Date : 02-Mar-2026\r\n    Time : 08:06:00 AM";

// Returns a fresh point by value, so a test may change it freely. It has no remarks, and its five
// readings match its sample size.
ReadoutPoint SampleOfFive(int number = 7) {
  return {.chart = ChartCode::kXBarR,
          .number = number,
          .value = kValue,
          .operator_name = "ANNA",
          .readings = {"12.1", "12.3", "12.5", "12.7", "12.9"},
          .sample_size = 5};
}

TEST(PointReadoutTest, ASampleWithoutNotesShowsItsValueOperatorAndReadings) {
  const Readout readout = ComposeReadout(SampleOfFive());
  // The whole text is compared: the last reading also ends in a line break, and nothing follows
  // it.
  EXPECT_EQ(readout.text, "   Sample No :  7" + QString(15, u' ') + "XBar : " + kValue +
                              "\r\n    Operator : ANNA\r\n    Readings\r\n" + QString(58, u'-') +
                              "\r\n    12.1\r\n    12.3\r\n    12.5\r\n    12.7\r\n    12.9\r\n");
  EXPECT_EQ(readout.width, 1995);
  EXPECT_EQ(readout.height, 3040);
}

TEST(PointReadoutTest, TheSampleNumberIsPaddedByItsDigits) {
  // Each further digit costs two spaces, not one: the gap is 17 less twice the digits, so 7 gets
  // 15, 42 gets 13 and 123 gets 11.
  for (const auto& [number, gap] : {std::pair(7, 15), std::pair(42, 13), std::pair(123, 11)}) {
    const QString text = ComposeReadout(SampleOfFive(number)).text;
    EXPECT_TRUE(
        text.startsWith("   Sample No :  " + QString::number(number) + QString(gap, u' ') + "XBar"))
        << number;
  }
}

TEST(PointReadoutTest, NotesBreakTheValueBeforeItsDateAndGrowTheReadout) {
  ReadoutPoint point = SampleOfFive();
  // One unbroken run of 30 characters, so any extra height comes from its length and not from line
  // breaks in it.
  point.remarks = QString(30, u'r');
  const Readout readout = ComposeReadout(point);
  // The value breaks again before its date; the operator keeps a line of its own, on every form.
  for (const bool online : {true, false}) {
    point.online = online;
    // Both breaks inside kValue are gone while their four-space indents stay. The new break falls
    // after the indent, so "Date" starts its line and "Time" follows on the same one.
    EXPECT_THAT(ComposeReadout(point).text.toStdString(),
                StartsWith("   Sample No :  7" + std::string(online ? 13 : 11, ' ') +
                           "XBar : 12.5    \r\nDate : 02-Mar-2026    Time : 08:06:00 AM\r\n"
                           "    Operator : ANNA\r\n    Readings\r\n"))
        << online;
  }
  point.online = true;
  EXPECT_THAT(readout.text.toStdString(),
              HasSubstr("    Remarks - " + std::string(30, 'r') + std::string(50, ' ')));
  // Three lines of 30: 2820, one more line for the fifth reading of the sample, and the margin.
  EXPECT_EQ(readout.width, 3750);
  EXPECT_EQ(readout.height, 2820 + 240 + 300);
}

TEST(PointReadoutTest, TheMedianStandsAboveItsOperator) {
  ReadoutPoint point = SampleOfFive();
  point.chart = ChartCode::kMedian;
  // The number is followed at once by a line break, without the padding that XBar gets, and the
  // value keeps its own three lines.
  EXPECT_THAT(ComposeReadout(point).text.toStdString(),
              StartsWith("   Sample No :  7\r\n    Median : " + kValue.toStdString() +
                         "\r\n    Operator : ANNA\r\n    Readings\r\n"));
}

TEST(PointReadoutTest, ARangePointOfTheDeviationChartHasNoValueLine) {
  ReadoutPoint point = SampleOfFive();
  point.chart = ChartCode::kXBarS;
  // The point still carries kValue, so its absence from the text is the composer's doing. The
  // three leading spaces of the other sample texts are gone too.
  point.lower = true;
  EXPECT_THAT(ComposeReadout(point).text.toStdString(),
              StartsWith("Sample No :  7               Operator : ANNA\r\n"));
}

TEST(PointReadoutTest, AReadingShowsItsPlaceValueRemarkAndOperator) {
  const ReadoutPoint reading{.chart = ChartCode::kIndividuals,
                             .number = 4,
                             .value = "10.2",
                             .remarks = "Tool\r\nchanged\r\nhere",
                             .operator_name = "ANNA"};
  const Readout readout = ComposeReadout(reading);
  // The line breaks inside the remark pass through unchanged, and its later lines get no indent.
  EXPECT_EQ(readout.text,
            "Reading No. : 4\r\n    Reading : 10.2\r\n    Remarks - Tool\r\nchanged\r\nhere\r\n"
            "    Operator : ANNA");
  // Two line breaks make four lines: 4 * 250 + 1000, and the margin.
  EXPECT_EQ(readout.height, 2300);
  ReadoutPoint pre_control = reading;
  pre_control.chart = ChartCode::kPreControl;
  pre_control.remarks.clear();
  // Without a remark its whole line goes, and the operator follows the value on the same line
  // after four spaces.
  EXPECT_EQ(ComposeReadout(pre_control).text,
            "Reading No. : 4\r\n    Reading : 10.2    Operator : ANNA");
}

TEST(PointReadoutTest, ComponentNumbersWidenOnlyTheIndividualsReadoutWithoutNotes) {
  struct Case {
    ChartCode chart;
    bool components;
    QString remarks;
    int width;
    int height;
  };
  // 1000 twips for a reading, 500 more for its component lines, and the margin.
  for (const Case& c : {Case{ChartCode::kIndividuals, true, {}, 3500, 1800},
                        Case{ChartCode::kIndividuals, false, {}, 1995, 1300},
                        Case{ChartCode::kXmr, true, {}, 1995, 1300},
                        Case{ChartCode::kIndividuals, true, "Tool", 1995, 1000 + 2 * 250 + 300}}) {
    const Readout readout = ComposeReadout({.chart = c.chart,
                                            .number = 4,
                                            .value = "10.2",
                                            .remarks = c.remarks,
                                            .operator_name = "ANNA",
                                            .component_numbers = c.components});
    // The first and last cases both come to a height of 1800, one by 500 for components and the
    // other by two remark lines of 250. Only the width, 3500 against 1995, tells them apart.
    EXPECT_EQ(readout.width, c.width) << TextOf(c.chart).toStdString() << c.components;
    EXPECT_EQ(readout.height, c.height) << TextOf(c.chart).toStdString() << c.components;
  }
}

TEST(PointReadoutTest, TheChartFormAndTheKeysSetTheTextOfAReading) {
  // The point carries both a remark and an event, so each exact comparison below also proves which
  // of them its form leaves out.
  const ReadoutPoint reading{.chart = ChartCode::kIndividuals,
                             .number = 4,
                             .value = "10.2",
                             .remarks = "Tool",
                             .operator_name = "ANNA",
                             .events = {{"02-Mar-2026", "08:06:00 AM", "Tool change"}}};
  const QString event =
      "    Event Date : 02-Mar-2026    08:06:00 AM\r\n    Machine Event : Tool change";
  // "Tool" and 21 spaces fill 25 characters.
  const QString remark = "    Remarks - Tool" + QString(21, u' ');
  struct Case {
    const char* what;
    ReadoutPoint point;
    QString text;
  };
  // Copies the base reading for each call, so a change made for one case never reaches the next.
  const auto with = [&](auto change) {
    ReadoutPoint point = reading;
    change(point);
    return point;
  };
  for (const Case& c : {
           // The event opens the text here and loses its indent, hence trimmed(); the remark is
           // not shown.
           Case{"events online, the remark breaks before the operator",
                with([](ReadoutPoint& p) { p.mode = ReadoutMode::kEventsOnly; }),
                event.trimmed() + "\r\n    Operator : ANNA"},
           Case{"an individuals point on the chart form tells only its notes and operator",
                with([](ReadoutPoint& p) { p.online = false; }), remark + "   Operator : ANNA"},
           Case{"a capability trend gives its count of readings", with([](ReadoutPoint& p) {
                  // The count of 12 takes the place of reading number 4, and the value is printed
                  // as given because it brings its own label.
                  p.chart = ChartCode::kCpk;
                  p.online = false;
                  p.reading_count = 12;
                  p.value = "CPK : 1.33";
                }),
                "No Of Readings : 12\r\nCPK : 1.33   Remarks - Tool" + QString(21, u' ') +
                    "\r\n   Operator : ANNA"},
           Case{"Alt shows the last readout with the operator under it", with([](ReadoutPoint& p) {
                  // The earlier text loses its three leading spaces before the operator's line is
                  // added.
                  p.mode = ReadoutMode::kReshow;
                  p.previous = {"   Reading No. : 4", 1995, 1300};
                }),
                "Reading No. : 4\r\n    Operator : ANNA"},
       }) {
    EXPECT_EQ(ComposeReadout(c.point).text, c.text) << c.what;
  }
  // The earlier width of 2000 is kept, and the height grows by 300 for the operator's line: 1300 +
  // 300 = 1600.
  ReadoutPoint reshown = with([](ReadoutPoint& p) { p.mode = ReadoutMode::kReshow; });
  reshown.previous = {"before", 2000, 1300};
  EXPECT_EQ(ComposeReadout(reshown).width, 2000);
  EXPECT_EQ(ComposeReadout(reshown).height, 1600);
}

TEST(PointReadoutTest, AHistogramHasNoReadout) {
  // A number is set, so the text is empty because of the chart and not for want of data.
  EXPECT_TRUE(ComposeReadout({.chart = ChartCode::kHistogram, .number = 1}).text.isEmpty());
}

}  // namespace
}  // namespace spc
