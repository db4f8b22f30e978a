// The out-of-specification notes of the individuals chart: a small white circle high on the chart
// for a reading above the upper limit, one lower down for any other, beside the point they tell
// of. The first point's notes come from the readings kept apart as out of specification; the
// later points' from the chart form's rows.
#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/chart_canvas.h"
#include "shared/job_tables.h"
#include "charts/individuals/individual_records.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

struct LimitNotes {
  bool above = false;
  bool below = false;

  bool operator==(const LimitNotes&) const = default;
};

// Of more than six readings only the first three and the last three count. A reading that is
// not above the upper limit, or missing, counts for the note below; without an upper limit no
// reading is above it.
LimitNotes NotesOfReadings(const std::vector<std::optional<double>>& readings,
                           std::optional<double> usl);

// One statement: the kept readings of the first reading of the parameter's first sample.
LimitNotes ReadFirstPointNotes(const ParameterKey& key, std::optional<double> usl);

// A note is there when its column holds more than blanks.
LimitNotes NotesOfRow(const IndividualRecord& record);

// The heights of the two notes, the same on both forms.
double AboveNoteY(const IndividualsLayout& layout);
double BelowNoteY(const IndividualsLayout& layout);

// Between the points of positions `position` - 1 and `position` (from 1) in the window, measured
// from the column width rather than from the chart's left edge.
double NoteXBetween(const IndividualsLayout& layout, int position);

void PaintNotes(ChartCanvas& canvas, const IndividualsLayout& layout, LimitNotes notes, double x,
                double zoom);

}  // namespace spc
