// The X chart and the pre-control chart of a shown control whose parameter lacks one of its
// specification limits: the scale takes that side from the readings, nothing is coloured beyond
// the missing limit, and the pre-control zones are those of the limit that is there.
#include <gmock/gmock.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QWidget>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/missing_limit_cases.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::IsEmpty;

class MissingLimitScreenTest : public DatabaseTest,
                               public testing::WithParamInterface<MissingLimitCase> {
 protected:
  MissingLimitScreenTest() {
    LeaveOutTheLimit(job, GetParam());
    ShowToAnAdministrator(chart, ConnectionString());
    if (!PreControl(GetParam())) chart.findChild<QAction*>("mnuXChart")->trigger();
  }

  QImage Shown() const { return chart.findChild<QWidget*>("pctCanvas4")->grab().toImage(); }

  JobFixture job;
  OcxControlChart chart;
  ControlProbe probe{chart};
};

// Every point stands where its reading maps, none on the border.
TEST_P(MissingLimitScreenTest, TheScaleTakesTheMissingSideFromTheReadings) {
  ASSERT_THAT(dialogs.Errors(), IsEmpty());
  const ChartEngineState& engine = probe.Engine();
  const bool upper = WithoutUpper(GetParam());
  EXPECT_DOUBLE_EQ(engine.upper_scale.ucl(), upper ? 13 : 16);
  EXPECT_DOUBLE_EQ(engine.upper_scale.lcl(), upper ? 6 : 9);
  const HoverSlot& points = *engine.upper_hover.Slot(4);
  ASSERT_EQ(points.written().size(), std::size(kMissingLimitReadings));
  for (const auto& [index, point] : points.written()) {
    const double reading = kMissingLimitReadings[index];
    const clsChart& scale = engine.upper_scale;
    EXPECT_NEAR((point.box.top + point.box.bottom) / 2, clsChart(scale).ScreenY(reading), 1)
        << reading;
  }
}

// Between the canvas's edge and the place of the missing limit, where the colour beyond a limit
// would stand, the canvas stays white.
TEST_P(MissingLimitScreenTest, NothingIsColouredBeyondTheMissingLimit) {
  ASSERT_THAT(dialogs.Errors(), IsEmpty());
  const QImage shown = Shown();
  const bool upper = WithoutUpper(GetParam());
  const double x_chart_row = upper ? 0.75 / 9 : 7.25 / 9;
  const double pre_control_row = upper ? 1.5 / 18 : 16.5 / 18;
  const double row = PreControl(GetParam()) ? pre_control_row : x_chart_row;
  const QColor colour = shown.pixelColor(shown.width() / 2, static_cast<int>(shown.height() * row));
  EXPECT_EQ(colour, QColor(Qt::white)) << colour.name().toStdString();
}

// The last two readings, 11 and 12.2, are counted. Without the upper limit the chart is the
// lower-only one, 6 to 13: green from 6 + 7 / 4 = 7.75 up. Without the lower limit the upper-only
// one, 9 to 16: green up to (9 + 16) / 2 = 12.5.
class MissingLimitZonesTest : public MissingLimitScreenTest {};

TEST_P(MissingLimitZonesTest, ThePreControlZonesAreThoseOfTheLimitThatIsThere) {
  ASSERT_THAT(dialogs.Errors(), IsEmpty());
  const PreControlZoneCounts& counts = probe.Engine().pre_control;
  EXPECT_EQ(counts.RedCount, 0);
  EXPECT_EQ(counts.YellowCount, 0);
  EXPECT_EQ(counts.GreenCount, 2);
}

// A lower-only parameter whose best sample, which stands in for its upper limit, is empty takes
// its upper end from the readings as well: 6 to 13, green from 7.75 up.
class LowerOnlyPreControlTest : public DatabaseTest {};

TEST_F(LowerOnlyPreControlTest, WithoutABestSampleTheUpperEndIsTheHighestReading) {
  JobFixture job;
  job.Parameter({{"SampleSize", 1}, {"OneSidedInd", "L"}, {"BestSample", std::nullopt}})
      .Plan({{"Chart", "1112"}, {"OneSidedInd", "L"}})
      .Readings({std::begin(kMissingLimitReadings), std::end(kMissingLimitReadings)});
  OcxControlChart chart;
  ShowToAnAdministrator(chart, ConnectionString());
  ASSERT_THAT(dialogs.Errors(), IsEmpty());
  const ChartEngineState& engine = ControlProbe(chart).Engine();
  EXPECT_DOUBLE_EQ(engine.upper_scale.ucl(), 13);
  EXPECT_DOUBLE_EQ(engine.upper_scale.lcl(), 6);
  EXPECT_EQ(engine.pre_control.RedCount, 0);
  EXPECT_EQ(engine.pre_control.GreenCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Charts, MissingLimitScreenTest, EveryMissingLimitCase(),
                         [](const auto& info) { return MissingLimitName(info.param); });
INSTANTIATE_TEST_SUITE_P(PreControl, MissingLimitZonesTest,
                         testing::Combine(testing::Values(ReadingChart::kPreControl),
                                          testing::Values(MissingLimit::kUpper,
                                                          MissingLimit::kLower),
                                          testing::Values(EmptyAs::kNull, EmptyAs::kBlank)),
                         [](const auto& info) { return MissingLimitName(info.param); });

}  // namespace
}  // namespace spc
