#include "charts/individuals/limit_notes.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

TEST(LimitNotesTest, OfManyKeptReadingsTheFirstAndLastThreeCount) {
  struct Case {
    std::vector<std::optional<double>> readings;
    LimitNotes notes;
    std::optional<double> usl = 16;
  };
  for (const Case& c : {
           Case{{}, {}},
           Case{{17}, {.above = true}},
           // Equal to the limit, between the limits or missing: the note below.
           Case{{16}, {.below = true}},
           Case{{std::nullopt}, {.below = true}},
           Case{{12, 17}, {.above = true, .below = true}},
           Case{{1, 2, 3, 17, 5, 6, 7}, {.below = true}},
           Case{{1, 2, 3, 17, 5, 6}, {.above = true, .below = true}},
           Case{{17, 17, 17, 1, 17, 17, 17}, {.above = true}},
           // Without an upper limit a reading was kept for the lower one.
           Case{{17, 1}, {.below = true}, std::nullopt},
       }) {
    EXPECT_EQ(NotesOfReadings(c.readings, c.usl), c.notes) << c.readings.size();
  }
}

TEST(LimitNotesTest, NotesStandInTheStripsOutsideTheToleranceAndBetweenPoints) {
  IndividualsLayout layout{.form = ChartForm::kChartForm, .height = 32000, .h = 1000, .W = 1200};
  layout.frame = {.left = 1200, .plot_width = 8, .slots = 4, .canvas_width = 12000};
  // Between 8.25 and 9 band units, and between 15 and 15.75.
  EXPECT_EQ(AboveNoteY(layout), 8625);
  EXPECT_EQ(BelowNoteY(layout), 15375);
  // Halfway between the second and the third point.
  EXPECT_EQ(NoteXBetween(layout, 3), 1200 + 2400 * 1.5);
  EXPECT_EQ(NotesOfRow({.OutSpecLabel = " 17 ", .BelowOutSpecLabel = "   "}),
            (LimitNotes{.above = true}));
}

}  // namespace
}  // namespace spc
