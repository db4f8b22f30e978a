/*
 * Draws the limit and centre lines of successive revisions as steps, one slot wide per call, with
 * a caption where a new upper limit begins. Step must be called in slot order, because state_
 * carries the last upper limit, the colour and the counter from one call to the next.
 */
#include "charts/common/revision_staircase.h"

#include "platform/number_text.h"

namespace spc {
namespace {

constexpr Colour kFirstRevision = RgbColour(102, 0, 51);
constexpr Colour kEvenRevision = RgbColour(0, 102, 204);
constexpr Colour kOddRevision = RgbColour(102, 102, 0);
constexpr Colour kCentreLine = RgbColour(51, 51, 0);
// Text alignment: on the baseline, so that an upper caption stands just above its line.
constexpr int kBaseline = 24;

}  // namespace

void RevisionStaircase::Step(int slot, std::optional<double> ucl, std::optional<double> lcl,
                             std::optional<double> centre) {
  if (centre == 0) centre.reset();
  if (!centre && ucl && lcl) centre = (*ucl + *lcl) / 2;
  // An unchanged upper limit goes on with the same colour and no new caption; a missing one is
  // compared as 0.
  if (ucl.value_or(0) == state_.last_ucl) {
    Segments(slot - 1, ucl, lcl, centre);
    return;
  }
  state_.last_ucl = ucl.value_or(0);
  // The first call comes with the end slot of the first segment, so lines and captions start one
  // slot back, at the first point.
  if (state_.counter == 0) {
    state_.colour = kFirstRevision;
    state_.counter = 1;
    Segments(slot - 1, ucl, lcl, centre);
    Captions(slot - 1, ucl, lcl);
    return;
  }
  state_.colour = state_.counter == 1 ? kEvenRevision : kOddRevision;
  // After the first revision the counter swaps between 1 and 2: the second revision finds 1 and
  // gets kEvenRevision, the third finds 2 and gets kOddRevision, the fourth finds 1 again.
  state_.counter = state_.counter == 2 ? 1 : state_.counter + 1;
  // A new revision starts at its own point: if the limit changes at slot 3, this draws from slot 3
  // to 4, not from 2 to 3.
  Segments(slot, ucl, lcl, centre);
  Captions(slot, ucl, lcl);
}

void RevisionStaircase::Segments(int from_slot, const std::optional<double>& ucl,
                                 const std::optional<double>& lcl, std::optional<double> centre) {
  ChartCanvas& canvas = writer_.canvas();
  const double from = frame_.X(from_slot);
  const double to = frame_.X(from_slot + 1);
  for (const std::optional<double>& limit : {ucl, lcl}) {
    if (!limit) continue;
    const double y = scale_.ScreenY(*limit);
    canvas.Box({from, y}, {to, y}, state_.colour);
  }
  if (!centre) return;
  const double y = scale_.ScreenY(*centre);
  canvas.Box({from, y}, {to, y}, kCentreLine);
}

void RevisionStaircase::Captions(int slot, const std::optional<double>& ucl,
                                 const std::optional<double>& lcl) {
  const double x = frame_.X(slot);
  // An eighth of a slot keeps each caption off its line, so a step of 400 gives 50, upwards for
  // the upper limit and downwards for the lower.
  const double gap = frame_.step / 8;
  if (ucl) {
    writer_.Font(online_ ? 6.1 : 6.8, online_ ? 2.5 : 4.0, 0, 600, kBaseline);
    writer_.Write({x, scale_.ScreenY(*ucl) - gap}, captions_.upper + GeneralText(*ucl));
  }
  if (lcl) {
    writer_.Font(online_ ? 6.1 : 6.8, online_ ? 2.5 : 4.0, 0, 600, kLeftTop);
    writer_.Write({x, scale_.ScreenY(*lcl) + gap}, captions_.lower + GeneralText(*lcl));
  }
  // Set even when neither caption was written, so the writer is left with this downward font
  // whatever it had before.
  writer_.Font(6.2, 2.8, kDownwards, 400, kLeftTop);
}

}  // namespace spc
