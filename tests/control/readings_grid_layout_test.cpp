// How wide the readings grid's columns are, and how its texts fit them.
#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

#include <cmath>

#include "controlchart/ocx_control_chart.h"
#include "control/control_screen_sizes.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Checks the column widths of a shown chart's grid against the screen it stands on, then the font
// size that GridPoints picks for a given column width. The first test loads a job with three
// samples from the test database; the second needs no chart or job, only font metrics.
class ReadingsGridLayoutTest : public DatabaseTest {};

TEST_F(ReadingsGridLayoutTest, EveryPageColumnTakesASeventeenthOfTheScreen) {
  JobFixture job;
  for (int i = 0; i < 3; ++i) job.Sample({10, 10.1, 9.9});
  OcxControlChart chart;
  chart.resize(1280, 800);
  SetUsualHostSettings(chart, ConnectionString(), 1, "P");
  chart.show();
  chart.SetDatabase("SQLITE");
  const auto& grid = *chart.findChild<QTableWidget*>("grdReading");
  // The screen's width counts, not the chart's 1280: a screen of 1920 gives 1920 / 17 = 112.94, so
  // 113.
  const int expected = static_cast<int>(std::nearbyint(chart.screen()->geometry().width() / 17.0));
  ASSERT_GT(grid.columnCount(), 2);
  // Column 0 is left out; the assertion above leaves at least two columns to compare.
  for (int column = 1; column < grid.columnCount(); ++column) {
    EXPECT_EQ(grid.columnWidth(column), expected) << column;
  }
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST(GridPointsTest, TheTextsTakeTheLargestHalfPointThatFitsAColumn) {
  QFont font;
  for (const int width : {75, 113, 200}) {
    const double points = GridPoints(font, width, 12.5);
    const auto widest = [&](double size) {
      QFont normal = font;
      normal.setPointSizeF(size);
      QFont bold = normal;
      bold.setBold(true);
      return std::max(QFontMetrics(bold).horizontalAdvance("00-Mmm-0000"),
                      QFontMetrics(normal).horizontalAdvance("00:00:00 PM"));
    };
    // With room for the cell's padding.
    EXPECT_LE(widest(points) + 6, width) << width;
    // At the cap of 12.5 no larger size is on offer, so only below it must half a point more
    // overflow the column.
    if (points < 12.5) {
      EXPECT_GT(widest(points + 0.5) + 6, width) << width;
    }
  }
  // A column too narrow for any legible size keeps the smallest.
  EXPECT_EQ(GridPoints(font, 10, 12.5), 6);
}

}  // namespace
}  // namespace spc
