/*
 * Picks the points of a window that get a label and the way those labels read. LabelledSlots thins
 * by record count; PlanLabels thins its result again by width when the text must stand upright.
 */
#include "charts/common/axis_labels.h"

#include <cmath>
#include <utility>

#include "platform/rounding.h"

namespace spc {

std::vector<int> LabelledSlots(int record_count, const PointWindow& window) {
  std::vector<int> slots;
  const int interval = RoundToWhole(record_count / 20.0);
  const bool sparse = record_count > 20 && window.filter_count == 0 && interval > 2;
  for (int slot = 0; slot < window.count; ++slot) {
    const int position = window.skip + slot + 1;  // In the records, from 1.
    // Positions count over the records, not the window: 100 records give an interval of 5, so with
    // no skip slots 0, 4, 9 and so on to 99 are labelled.
    if (!sparse || slot == 0 || position % interval == 0 || position == record_count) {
      slots.push_back(slot);
    }
  }
  return slots;
}

LabelPlan PlanLabels(int record_count, const PointWindow& window, double slot_width,
                     double strip_height, double upright_width) {
  LabelPlan plan{LabelledSlots(record_count, window)};
  const double value_width = kValueCharacters * kDigitTwips;
  if (strip_height >= value_width && slot_width >= kLineTwips) return plan;
  plan.upright = true;
  if (slot_width <= 0) return plan;
  // Each label kept stands at least its width from the one before it.
  const int apart = static_cast<int>(std::ceil(upright_width / slot_width));
  // Works from the left: 400 twips on slots of 150 need 3 slots, so even the last record's label
  // goes if it stands closer.
  std::vector<int> kept;
  for (const int slot : plan.slots) {
    if (kept.empty() || slot - kept.back() >= apart) kept.push_back(slot);
  }
  plan.slots = std::move(kept);
  return plan;
}

}  // namespace spc
