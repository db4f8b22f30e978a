#include "details/trend_summary_area.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

struct ClickCase {
  const char* name;
  const char* chart;
  QPointF at;
  double label_width;
  std::optional<QPointF> place;
};

class TrendSummaryAreaTest : public testing::TestWithParam<ClickCase> {};

// The number of trends printed at (8000, 966) twips on a page 12000 wide, at zoom 1: the hot spot
// runs from 7900 to 8550 across and from 916 to 1116 down, edges excluded.
TEST_P(TrendSummaryAreaTest, AClickOnTheTrendsPrintedPlacesTheSummaryBesideIt) {
  const ClickCase& c = GetParam();
  ChartEngineState engine;
  engine.layout.CanvasZoom = 1;
  engine.TrendSummaryLeft = 8000;
  engine.TrendSummaryTop = 966;
  EXPECT_EQ(TrendSummaryLabelPlace(engine, c.chart, c.at, c.label_width, 12000), c.place);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TrendSummaryAreaTest,
    testing::Values(ClickCase{"ToTheRight", "XBARR", {8000, 1000}, 3000, QPointF(8100, 1020)},
                    ClickCase{"ToTheLeft", "comb", {8500, 1000}, 3500, QPointF(4900, 1020)},
                    ClickCase{
                        "NeverBeyondTheLeftEdge", "XBARR", {8500, 1000}, 9000, QPointF(0, 1020)},
                    ClickCase{"OnTheLeftEdge", "XBARR", {7900, 1000}, 3000, std::nullopt},
                    ClickCase{"OnTheBottomEdge", "XBARR", {8000, 1116}, 3000, std::nullopt},
                    ClickCase{"AnotherChart", "HIST", {8000, 1000}, 3000, std::nullopt}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

}  // namespace
}  // namespace spc
