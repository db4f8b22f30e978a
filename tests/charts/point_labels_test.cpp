/*
 * Checks the text written beside a point, from the choice of a label form to the value read back
 * from the finished label. One fixed reading goes through the forms under different flags and the
 * result is compared as a whole string, so spaces and line breaks count. The last test feeds
 * labels to the click readout, which ties their layout to what that readout can parse.
 */
#include "charts/individuals/point_labels.h"

#include <gmock/gmock.h>

#include "engine/clicked_point.h"
#include "support/sandbox.h"

namespace spc {
namespace {

class PointLabelsTest : public SandboxTest {};

// The values expose the formatting: 14:05:09 must become 02:05:09 PM and the third of February
// 03-Feb-2015, with leading zeros. The roll brings its own line break and the component does not,
// which is why compact labels read "12.5Batch No : 77" and put the roll on a new line.
const PointLabelText kReading{.value = "12.5",
                              .date = QDate(2015, 2, 3),
                              .time = QTime(14, 5, 9),
                              .component = "Batch No : 77",
                              .roll = "\r\nRoll No : 4"};

TEST_F(PointLabelsTest, EachFormWritesItsLinesAsTheReadoutReadsThem) {
  struct Case {
    PointLabelForm form;
    PointLabelFlags flags;
    const char* label;
  };
  // The online and chart forms write the component only when its flag is set, although the reading
  // always carries one. The compact forms write component and roll without that flag.
  const PointLabelFlags chart_form{.chart_form = true};
  const PointLabelFlags components{.chart_form = true, .components = true};
  // In the chart form this leaves the date alone, without reading or time. The first compact label
  // loses only its time line and keeps the reading.
  const PointLabelFlags dates_only{.chart_form = true, .date_only = true};
  for (const Case& c : {
           Case{PointLabelForm::kOnline,
                {},
                "12.5\r\n    Date : 03-Feb-2015\r\n    Time : 02:05:09 PM"},
           Case{PointLabelForm::kOnline,
                {.components = true},
                "12.5\r\n    Date : 03-Feb-2015\r\n    Time : 02:05:09 PM\r\n    Batch No : 77"},
           Case{PointLabelForm::kChartFormFirst, chart_form,
                "   Reading : 12.5\r\n   Date : 03-Feb-2015\r\n   Time :  02:05:09 PM\r\n"},
           Case{PointLabelForm::kChartFormFirst, components,
                "   Reading : 12.5\r\n   Date : 03-Feb-2015\r\n   Time :  02:05:09 PM\r\n"
                "   Batch No : 77\r\n"},
           // The roll follows the reading, the component ends the label.
           Case{PointLabelForm::kChartForm, components,
                "Reading : 12.5\r\nRoll No : 4\r\n   Date : 03-Feb-2015\r\n"
                "   Time :  02:05:09 PM\r\n   Batch No : 77\r\n"},
           Case{PointLabelForm::kChartForm, dates_only, "03-Feb-2015\r\n"},
           Case{PointLabelForm::kCompactFirst, {}, "Reading : 12.5Batch No : 77\r\nRoll No : 4"},
           Case{PointLabelForm::kCompactFirst, chart_form,
                "Date : 03-Feb-2015\r\nTime : 02:05:09 PM\r\nReading : 12.5Batch No : 77\r\n"
                "Roll No : 4"},
           Case{PointLabelForm::kCompactFirst, dates_only,
                "03-Feb-2015 \r\nReading : 12.5Batch No : 77\r\nRoll No : 4"},
           Case{PointLabelForm::kCompact, chart_form,
                "   Date : 03-Feb-2015\r\n   Time :  02:05:09 PM\r\n   Reading : 12.5"
                "Batch No : 77\r\nRoll No : 4"},
       }) {
    EXPECT_EQ(PointLabel(c.form, kReading, c.flags), c.label);
  }
}

TEST_F(PointLabelsTest, TheFormFollowsTheFormThePointAndTheOptions) {
  using enum PointLabelForm;
  struct Case {
    bool first;
    PointLabelChoice choice;
    PointLabelForm form;
  };
  // Compact has an effect online only for the first point; later points fall back to the online
  // form. The customer log changes nothing by itself, but on the chart form it gives the first
  // point the compact label.
  for (const Case& c :
       {Case{true, {}, kOnline}, Case{false, {}, kOnline},
        Case{true, {.compact = true}, kCompactFirst}, Case{false, {.compact = true}, kOnline},
        Case{true, {.customer_log = true}, kOnline},
        Case{true, {.chart_form = true}, kChartFormFirst},
        Case{false, {.chart_form = true}, kChartForm},
        Case{true, {.chart_form = true, .customer_log = true}, kCompactFirst},
        Case{false, {.chart_form = true, .compact = true}, kCompact}}) {
    EXPECT_EQ(PointLabelFormOf(c.first, c.choice), c.form);
  }
}

TEST_F(PointLabelsTest, AClickReadsTheValueBackFromEveryLabelWithADateLine) {
  for (const PointLabelForm form :
       {PointLabelForm::kOnline, PointLabelForm::kChartFormFirst, PointLabelForm::kChartForm}) {
    // The value stands bare at the start of an online label and after "Reading : " in the other
    // two, and the digits of the date, the time and the batch number must not be mistaken for it.
    const QString label = PointLabel(form, kReading, {.chart_form = true, .components = true});
    EXPECT_DOUBLE_EQ(ReadingOfLabel(label, "XCHT"), 12.5) << label.toStdString();
  }
}

}  // namespace
}  // namespace spc
