/*
 * Decides which of the two notes a point gets, and works out where their circles go. The flags
 * come either from a query over the kept readings or from two text columns of a row, and both ways
 * end in the same LimitNotes. PaintNotes takes those flags with an x from its caller and finds the
 * heights itself from the layout.
 */
#include "charts/individuals/limit_notes.h"

#include <cmath>

#include "platform/rounding.h"
#include "shared/query.h"

namespace spc {
namespace {

constexpr double kNoteRadius = 30;  // Twips per unit of zoom.

// Halfway between two edges, each step rounded to whole twips.
double Between(double top, double bottom) {
  // From 100 to 204 the span is 104 and its half 52, giving 152. Dividing by 2.0 keeps the half of
  // an odd span for the rounding to settle.
  const int span = RoundToWhole(bottom - top);
  return RoundToWhole(top + RoundToWhole(span / 2.0));
}

}  // namespace

LimitNotes NotesOfReadings(const std::vector<std::optional<double>>& readings,
                           std::optional<double> usl) {
  LimitNotes notes;
  const std::size_t count = readings.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Of ten readings, indexes 3 to 6 are skipped.
    if (count > 6 && i >= 3 && i < count - 3) continue;
    // A reading equal to the limit falls to the note below. Both flags can end up set, and an
    // empty list sets neither.
    if (readings[i] && usl && *readings[i] > *usl) {
      notes.above = true;
    } else {
      notes.below = true;
    }
  }
  return notes;
}

LimitNotes ReadFirstPointNotes(const ParameterKey& key, std::optional<double> usl) {
  const ParameterKey trimmed{key.job, key.code.trimmed(), key.history};
  return NotesOfReadings(Query(Sql("select Reading from {} where SampleNo = 1 and "
                                   "ReadingSerialNo = 0 and {}",
                                   trimmed.Table(JobTable::kOutOfSpecReading), trimmed.Condition()),
                               [](const Row& row) { return row[0].OptionalNumber(); }),
                         usl);
}

LimitNotes NotesOfRow(const IndividualRecord& record) {
  return {.above = !record.OutSpecLabel.trimmed().isEmpty(),
          .below = !record.BelowOutSpecLabel.trimmed().isEmpty()};
}

double AboveNoteY(const IndividualsLayout& layout) {
  const double H = layout.height;
  // With H 12800 the edges are 3300 and 3600, so the note lies at 3450; the one below, between
  // 6000 and 6300, lies at 6150.
  return Between(H / 4 + H / 128, H / 4 + H / 32);
}

double BelowNoteY(const IndividualsLayout& layout) {
  const double H = layout.height;
  return Between(H / 4 + 7 * H / 32, H / 2 - H / 128);
}

double NoteXBetween(const IndividualsLayout& layout, int position) {
  const double slot = layout.frame.SlotWidth();
  // With W 200 and slots of 50, position 3 has its neighbours at 250 and 300, so the note lies at
  // 275.
  const double previous = layout.W + slot * (position - 2);
  const double current = layout.W + slot * (position - 1);
  const int half = RoundToWhole(RoundToWhole(current - previous) / 2.0);
  return RoundToWhole(previous + std::abs(half));
}

void PaintNotes(ChartCanvas& canvas, const IndividualsLayout& layout, LimitNotes notes, double x,
                double zoom) {
  for (const auto& [present, y] :
       {std::pair(notes.above, AboveNoteY(layout)), std::pair(notes.below, BelowNoteY(layout))}) {
    if (!present) continue;
    canvas.SetFillColour(colours::kWhite);
    canvas.Circle({x, y}, kNoteRadius * zoom, colours::kBlack);
  }
}

}  // namespace spc
