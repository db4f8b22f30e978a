// The charts of a job whose control limits are not stored yet, as a refresh draws them: each
// side without its limit takes its scale from the points, draws no line and judges nothing.
#include <gmock/gmock.h>

#include "model/job_load.h"
#include "support/preparation_fixture.h"
#include "support/recording_canvas.h"

namespace spc {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The X-bar/R chart of samples around 10 whose stored limits are NULL, drawn as a refresh draws it.
class MissingControlLimitChartTest : public ChartPreparationFixture {
 protected:
  MissingControlLimitChartTest() {
    job.Parameter({{"LCLXBar", std::nullopt},
                   {"UCLXBar", std::nullopt},
                   {"LCLr", std::nullopt},
                   {"UCLr", std::nullopt}});
  }

  void Draw() {
    job.Sample({10.0, 10.1, 9.9}).Sample({10.2, 10.4, 10.0}).Sample({9.8, 10.0, 10.1});
    chart.TakeJobs(LoadJobData(1, "P", false).Jobs);
    chart.BuildHistogram(false);
    canvas.Forget();
    chart.PopulateChartDetail("P", {&canvas, nullptr});
    ASSERT_THAT(dialogs.Errors(), IsEmpty());
  }

  std::vector<Colour> MarkerColours() const {
    std::vector<Colour> found;
    for (const CircleCall& circle : canvas.Of<CircleCall>()) found.push_back(circle.colour);
    return found;
  }

  RecordingCanvas canvas{19200, 9000};
};

TEST_F(MissingControlLimitChartTest, TheMeansAreDrawnInsideAScaleOfTheirOwnWithoutLimitsAtZero) {
  Draw();
  EXPECT_THAT(MarkerColours(), testing::SizeIs(6));  // Three means, three ranges.
  EXPECT_THAT(MarkerColours(), Each(colours::kBlack));
  const std::vector<QString> texts = canvas.Texts();
  for (const char* absent : {"0.00", "UCLx", "LCLx", "UCLr", "LCLr"}) {
    EXPECT_THAT(texts, Not(Contains(QString(absent))));
  }
}

// The upper limit alone is stored: a mean above it is out of control, and the lower side of the
// scale comes from the means.
TEST_F(MissingControlLimitChartTest, TheLimitThatIsThereStillJudges) {
  job.Parameter({{"UCLXBar", 10.1}, {"UCLr", 0.5}});
  Draw();
  EXPECT_THAT(MarkerColours(), ElementsAre(colours::kBlack, colours::kRed, colours::kBlack,
                                           colours::kBlack, colours::kBlack, colours::kBlack));
  const std::vector<QString> texts = canvas.Texts();
  EXPECT_THAT(texts, Contains(QString("10.100")));
  EXPECT_THAT(texts, Contains(QString("UCLx")));
  EXPECT_THAT(texts, Not(Contains(QString("LCLx"))));
  EXPECT_THAT(texts, Not(Contains(QString("0.00"))));
}

}  // namespace
}  // namespace spc
