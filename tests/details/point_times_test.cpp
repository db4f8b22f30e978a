/*
 * Checks that the date and time of a plotted point can be read back out of its hover label. The
 * table-driven test puts a label, mostly one built by the charts' own label writers, into a
 * two-entry slot and compares what PointTimesOf returns, so a change to a label's layout that the
 * reader does not follow fails here. The plain tests cover entries that stay empty and the
 * engine's ReadingTimeMM and ReadingDateMM, which look the slot up by number.
 */
#include "details/point_times.h"

#include <gmock/gmock.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "charts/common/hover_label.h"
#include "charts/individuals/point_labels.h"
#include "charts/precontrol/pre_control_points.h"
#include "control/state_in_hand.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QDate kDate(2026, 3, 5);
// An afternoon time with one-digit parts, so both the twelve-hour clock and the zero padding show:
// 14:05:09 must come back as "02:05:09 PM".
const QTime kTime(14, 5, 9);

PointLabelText Reading() { return {.value = "12.5", .date = kDate, .time = kTime}; }

struct LabelCase {
  const char* name;
  const char* chart;
  QString label;  // As the chart's drawer writes it.
  PointTimeOptions options;
  const char* date = "05-Mar-2026";
  const char* time = "02:05:09 PM";
};

class PointTimesTest : public SandboxTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(PointTimesTest, TheDateAndTimeComeBackOutOfThePointsLabel) {
  const LabelCase& c = GetParam();
  // The result has one entry per slot entry, so two entries give the point's text followed by an
  // empty one.
  HoverSlot slot(2);
  slot[0].label = c.label;
  const PointTimes times = PointTimesOf(slot, c.chart, c.options);
  EXPECT_THAT(times.dates, ElementsAre(c.date, ""));
  EXPECT_THAT(times.times, ElementsAre(c.time, ""));
}

// One individuals case passes its chart code in lower case and expects the same result. The
// histogram's label is written with a date and time too, yet both are expected empty.
INSTANTIATE_TEST_SUITE_P(
    Labels, PointTimesTest,
    testing::Values(
        LabelCase{"MovingRange", "XMRCT",
                  HoverLabel(12.5, "", kDate, kTime, LabelLayout::kDatedOpen)},
        LabelCase{"IndividualsPage", "xcht",
                  PointLabel(PointLabelForm::kChartFormFirst, Reading(), {.chart_form = true})},
        LabelCase{"IndividualsPageLater", "XCHT",
                  PointLabel(PointLabelForm::kChartForm, Reading(), {.chart_form = true})},
        // The measurement form's labels have no caption before the date line.
        LabelCase{"IndividualsOnline", "XCHT", PointLabel(PointLabelForm::kOnline, Reading(), {})},
        LabelCase{"PreControlOnline", "PRECT",
                  PreControlHoverLabel(ChartForm::kOnline, 12.5, kDate, kTime)},
        LabelCase{"PreControlPage", "PCT",
                  PreControlHoverLabel(ChartForm::kChartForm, 12.5, kDate, kTime)},
        LabelCase{
            "ComponentsAfterTheTime",
            "CPK",
            PointLabel(PointLabelForm::kChartFormFirst,
                       {.value = "1.2", .date = kDate, .time = kTime, .component = "Batch No : 7"},
                       {.chart_form = true, .components = true}),
            {.time_line_ends = true}},
        LabelCase{"FixedColumns",
                  "XCHT",
                  PointLabel(PointLabelForm::kCompactFirst, Reading(), {.chart_form = true}),
                  {.fixed_columns = true}},
        LabelCase{"Wrapped", "XCHTWRAP", "05-Mar-2026 02:05:09 PM  12.5"},
        LabelCase{"Histogram",
                  "HIST",
                  HoverLabel(12.5, "", kDate, kTime, LabelLayout::kDated),
                  {},
                  "",
                  ""}),
    [](const testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

TEST(PointTimes, PointsWithoutALabelAndTheSpareLastStayEmpty) {
  HoverSlot slot(5);
  // Position 1 gets no label and must stay empty without shifting the later dates. Position 4 is
  // labelled 09-Mar-2026, but as the last entry it is still expected empty.
  for (const int position : {0, 2, 3, 4}) {
    slot[position].label =
        HoverLabel(position, "", kDate.addDays(position), kTime, LabelLayout::kDatedOpen);
  }
  const PointTimes times = PointTimesOf(slot, "XMRCT", {});
  EXPECT_THAT(times.dates, ElementsAre("05-Mar-2026", "", "07-Mar-2026", "08-Mar-2026", ""));
}

TEST(PointTimes, TheEngineReadsTheUpperChartAndRefusesASlotNeverDrawn) {
  Sandbox sandbox;
  clsGeneralWeb engine;
  StateInHand(engine).layout.CurrentChart = "XMRCT";
  StateInHand(engine).upper_hover.Reset(1, 2)[0].label =
      HoverLabel(12.5, "", kDate, kTime, LabelLayout::kDatedOpen);
  EXPECT_THAT(engine.ReadingTimeMM(1), ElementsAre("02:05:09 PM", ""));
  // Slot 2 was never set up by Reset, so the list has no entries at all, not even blank ones, and
  // the one error box is counted below.
  EXPECT_THAT(engine.ReadingDateMM(2), IsEmpty());
  EXPECT_EQ(sandbox.dialogs.Errors().size(), 1u);
}

}  // namespace
}  // namespace spc
