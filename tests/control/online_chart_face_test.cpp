// What the measurement form's X-bar chart shows of its zones and limits, drawn through the chart
// preparation as a refresh draws it.
#include <gmock/gmock.h>

#include "platform/user_settings.h"
#include "model/job_load.h"
#include "control/chart_preparation.h"
#include "support/preparation_fixture.h"
#include "support/recording_canvas.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr Colour kFirst = RgbColour(255, 204, 204);
constexpr Colour kSecond = RgbColour(255, 255, 153);
constexpr Colour kThird = RgbColour(102, 255, 51);

class OnlineChartFaceTest : public ChartPreparationFixture {
 protected:
  void Show() {
    chart.TakeJobs(LoadJobData(1, "P", false).Jobs);
    chart.BuildHistogram(false);
    canvas.Forget();
    chart.PopulateChartDetail("P", {&canvas, nullptr});
    ASSERT_THAT(dialogs.Errors(), testing::IsEmpty());
  }

  // The colours of the boxes that have a height, as the operator sees them: a box whose inside
  // is not painted solid shows only its outline, and one drawn without a pen not even that.
  std::vector<Colour> SolidBands() const {
    std::vector<Colour> solid;
    for (const BoxCall& box : canvas.Of<BoxCall>()) {
      if (box.corner.y() == box.opposite.y()) continue;
      const bool painted =
          box.filled || (box.brush.style == FillStyle::kSolid && box.brush.colour == box.colour);
      if (painted) solid.push_back(box.colour);
    }
    return solid;
  }

  RecordingCanvas canvas{19200, 9000};
};

TEST_F(OnlineChartFaceTest, TheSigmaZonesStayFilledInEveryFillStyle) {
  for (int i = 0; i < 5; ++i) job.Sample({10.0, 10.5, 11.0});
  for (const char* style : {"0", "1", "4", "7"}) {
    SaveSetting("GraphFillStyle", style);
    Show();
    // The upper chart's bands from its UCL down, then the range chart's.
    EXPECT_THAT(SolidBands(), ElementsAre(kFirst, kSecond, kThird, kThird, kSecond, kFirst, kFirst,
                                          kFirst, kSecond, kSecond, kThird, kThird))
        << "style " << style;
  }
}

TEST_F(OnlineChartFaceTest, LimitValuesRoundHalvesToTheEvenDigit) {
  // Two decimals shown; each limit lies exactly half way between two texts.
  job.Parameter({{"PrecisionInd", 1},
                 {"UCLXBar", 12.125},
                 {"LCLXBar", 7.125},
                 {"UCLr", 4.125},
                 {"LCLr", 0.625}});
  for (int i = 0; i < 5; ++i) job.Sample({10.0, 10.5, 11.0});
  Show();
  EXPECT_THAT(canvas.Texts(), IsSupersetOf({"12.12", "7.12", "4.12", "0.62"}));
}

TEST_F(OnlineChartFaceTest, ADefaultChartWrittenInLowerCaseDrawsNothing) {
  job.Sample({10.0, 10.5, 11.0});
  SaveSetting("DefaultChartForSampling", "xbarr");
  Show();
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace spc
