// The texts and lines of the X chart and the pre-control chart of a parameter that lacks one of
// its specification limits, as a refresh draws them on the screen and as the control draws their
// pages of the chart form: only the limit that is there is drawn.
#include <gmock/gmock.h>

#include <optional>
#include <tuple>

#include "controlchart/cls_general_web.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/state_in_hand.h"
#include "support/decimal_comma.h"
#include "support/missing_limit_cases.h"
#include "support/preparation_fixture.h"
#include "support/recording_canvas.h"

namespace spc {
namespace {

using testing::Contains;
using testing::IsEmpty;

class MissingLimitRefreshTest : public ChartPreparationFixture,
                                public testing::WithParamInterface<MissingLimitCase> {
 protected:
  MissingLimitRefreshTest() { LeaveOutTheLimit(job, GetParam()); }

  void Draw() {
    chart.TakeJobs(LoadJobData(1, "P", false).Jobs);
    chart.Jobs[0].Parameters[0].CurrentChart =
        PreControl(GetParam()) ? ChartCode::kPreControl : ChartCode::kIndividuals;
    chart.BuildHistogram(false);
    chart.PopulateChartDetail("P", {&canvas, nullptr});
    ASSERT_THAT(dialogs.Errors(), IsEmpty());
  }

  RecordingCanvas canvas{19200, 9000};
};

TEST_P(MissingLimitRefreshTest, OnlyTheLimitThatIsThereIsDrawn) {
  Draw();
  const bool upper = WithoutUpper(GetParam());
  ExpectOnlyTheLimitThatIsThere(canvas.Texts(), GetParam());
  // The X chart prints the limit as it is stored, the pre-control chart to its decimals.
  const QString there = upper ? "6" : "16";
  EXPECT_THAT(canvas.Texts(), Contains(PreControl(GetParam()) ? there + ".00" : there));
  if (PreControl(GetParam())) return;
  // The X chart's limits lie on the first and the seventh of its nine rows.
  const double missing_row = upper ? 1000 : 7000;
  for (const LineCall& line : canvas.Of<LineCall>()) {
    EXPECT_FALSE(line.from.y() == missing_row && line.to.y() == missing_row &&
                 line.to.x() - line.from.x() > 10000)
        << line.from.x();
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, MissingLimitRefreshTest, EveryMissingLimitCase(),
                         [](const auto& info) { return MissingLimitName(info.param); });

using PageCase = std::tuple<MissingLimitCase, Numbers>;

// At a station of decimal points and at one of decimal commas.
class MissingLimitPageTest : public DatabaseTest, public testing::WithParamInterface<PageCase> {
 protected:
  MissingLimitPageTest() { LeaveOutTheLimit(job, Case()); }

  static const MissingLimitCase& Case() { return std::get<MissingLimitCase>(GetParam()); }

  std::vector<QString> Page() {
    std::optional<DecimalCommaStation> comma;
    if (std::get<Numbers>(GetParam()) == Numbers::kDecimalComma) comma.emplace();
    const LoadedJob loaded = LoadJobData(1, "P", false);
    EXPECT_EQ(loaded.Jobs.size(), 1U);
    const JobRecord& record = loaded.Jobs.front();
    StateInHand(engine).layout.CanvasZoom = 1;
    QString trend_summary;
    DrawChartFormPage(engine, PreControl(Case()) ? "PRECT" : "XCHT",
                      {record, record.Parameters.front()}, canvas, false, trend_summary);
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
    return canvas.Texts();
  }

  JobFixture job;
  clsGeneralWeb engine;
  RecordingCanvas canvas{12000, 9000};
};

// The missing limit's caption has no value, or says it has none; the scale and the pre-control
// zones are those of the screen.
TEST_P(MissingLimitPageTest, TheMissingLimitHasNoValueAndTheScaleIsTheReadings) {
  const bool upper = WithoutUpper(Case());
  const QString missing = upper ? "USL" : "LSL";
  for (const QString& text : Page()) {
    const QString simplified = text.simplified();
    if (!simplified.startsWith(missing)) continue;
    const QString value = simplified.section(':', 1).trimmed();
    EXPECT_TRUE(value.isEmpty() || value == "- NA -") << simplified.toStdString();
  }
  const ChartEngineState& state = engine.State();
  EXPECT_DOUBLE_EQ(state.upper_scale.ucl(), upper ? 13 : 16);
  EXPECT_DOUBLE_EQ(state.upper_scale.lcl(), upper ? 6 : 9);
  if (!PreControl(Case())) return;
  EXPECT_EQ(state.pre_control.RedCount, 0);
  EXPECT_EQ(state.pre_control.GreenCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Charts, MissingLimitPageTest,
                         testing::Combine(EveryMissingLimitCase(),
                                          testing::Values(Numbers::kPoint, Numbers::kDecimalComma)),
                         [](const testing::TestParamInfo<PageCase>& info) {
                           return MissingLimitName(std::get<MissingLimitCase>(info.param)) +
                                  (std::get<Numbers>(info.param) == Numbers::kPoint ? "Point"
                                                                                    : "Comma");
                         });

}  // namespace
}  // namespace spc
