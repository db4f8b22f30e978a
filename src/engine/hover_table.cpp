/*
 * Keeps the plotted points of each chart slot and finds the one under a position. A slot has to be
 * Reset before it can be filled; Slot then gives access to its points, and HitTest searches those
 * that were written. Looking up an unused slot gives null and reading an unwritten point gives an
 * empty one, while Reset and at throw outside their range.
 */
#include "engine/hover_table.h"

#include <cmath>

#include "platform/error.h"
#include "platform/number_text.h"

namespace spc {

QString AnglePart(double value, AngleArrow arrow) {
  QString part = kAngleArrow.toString();
  if (arrow == AngleArrow::kSpaced) part += u' ';
  return part + ConvertToDegMinSec(value);
}

HoverBox HoverBox::Around(double x, double y, double half) {
  return {.top = y - half, .bottom = y + half, .left = x - half, .right = x + half};
}

bool HoverBox::Contains(double x, double y) const {
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  return static_cast<float>(left) < fx && fx < static_cast<float>(right) &&
         static_cast<float>(top) < fy && fy < static_cast<float>(bottom);
}

double HoverBox::DistanceFromCentre(double x, double y) const {
  return std::hypot(x - (left + right) / 2, y - (top + bottom) / 2);
}

const HoverPoint& HoverSlot::operator[](std::size_t index) const {
  // One shared empty point serves every miss, so reading through a const slot adds nothing to the
  // map.
  static const HoverPoint kNone;
  const auto found = points_.find(index);
  return found == points_.end() ? kNone : found->second;
}

const HoverPoint& HoverSlot::at(std::size_t index) const {
  if (index >= size_) throw Error(ErrorNumber::kOutOfRange);
  return (*this)[index];
}

HoverPoint& HoverSlot::at(std::size_t index) {
  if (index >= size_) throw Error(ErrorNumber::kOutOfRange);
  return points_[index];
}

HoverSlot& HoverTable::Reset(int slot, int entries) {
  if (slot < 0 || slot >= kSlots) throw Error(ErrorNumber::kOutOfRange);
  // Replaces the whole slot, so the points of the previous chart are gone; a negative count
  // becomes 0.
  return slots_[slot].emplace(static_cast<std::size_t>(std::max(entries, 0)));
}

const HoverSlot* HoverTable::Slot(int slot) const {
  if (slot < 0 || slot >= kSlots || !slots_[slot]) return nullptr;
  return &*slots_[slot];
}

HoverSlot* HoverTable::Slot(int slot) {
  return const_cast<HoverSlot*>(std::as_const(*this).Slot(slot));
}

std::optional<int> HoverTable::HitTest(int slot, double x, double y) const {
  const HoverSlot* points = Slot(slot);
  if (points == nullptr) return std::nullopt;
  // On a crowded chart the boxes of neighbouring points overlap: the point whose marker lies
  // nearest takes the click, the earlier one of two as near.
  std::optional<int> nearest;
  double nearest_distance = 0;
  for (const auto& [index, point] : points->written()) {
    if (!point.box.Contains(x, y)) continue;
    const double distance = point.box.DistanceFromCentre(x, y);
    // The strict comparison keeps the earlier point on a tie, as the map runs in index order.
    // Points at x 0 and 150 with half-side 100 both hold a click at x 80 on their line; the
    // distances 80 and 70 pick the second.
    if (!nearest || distance < nearest_distance) {
      nearest = static_cast<int>(index);
      nearest_distance = distance;
    }
  }
  return nearest;
}

}  // namespace spc
