/*
 * Holds a list of jobs and a position in it, and works out where a page step leads. SetList parses
 * each piece into an optional entry kept at the same index as its text, so an entry that cannot be
 * shown is an empty slot that Following skips. Automatic only proposes a target and settles the
 * direction; the position changes when the caller hands the target to MoveTo.
 */
#include "control/job_carousel.h"

#include <utility>

#include "platform/number_text.h"

namespace spc {

std::optional<CarouselEntry> ParseCarouselEntry(const QString& text) {
  const QStringList fields = text.split(u';');
  if (fields.size() < 2) return std::nullopt;
  bool whole = false;
  const int job = fields[0].trimmed().toInt(&whole);
  if (!whole) return std::nullopt;
  return CarouselEntry{.JobSerialNo = job, .ParameterCodes = fields[1]};
}

double SecondsOf(const QString& text) { return LeadingNumber(text); }

void JobCarousel::SetList(const QString& jobs) {
  // Splitting an empty text would give one empty piece, which would then count as a malformed
  // entry.
  texts_ = jobs.isEmpty() ? QStringList() : jobs.split(u',');
  entries_.clear();
  for (const QString& text : texts_) entries_.push_back(ParseCarouselEntry(text));
  malformed_reported_ = false;
  position_ = 0;
  backward_ = false;
  last_step_.reset();
}

QStringList JobCarousel::TakeMalformed() {
  QStringList malformed;
  if (malformed_reported_) return malformed;
  malformed_reported_ = true;
  for (int i = 0; i < Count(); ++i) {
    if (!entries_[i]) malformed.push_back(texts_[i]);
  }
  return malformed;
}

QString JobCarousel::Caption() const {
  if (entries_.empty()) return {};
  return QString("Page %1 Of %2").arg(position_ + 1).arg(Count());
}

bool JobCarousel::Due(const QDateTime& now, double seconds) {
  if (!last_step_) last_step_ = now;
  // Counts the second boundaries crossed, so that 10:00:00.9 to 10:00:11.0 is 11 seconds.
  return static_cast<double>(now.toSecsSinceEpoch() - last_step_->toSecsSinceEpoch()) > seconds;
}

std::optional<int> JobCarousel::Automatic() {
  const auto step = [this] { return backward_ ? -1 : +1; };
  // The exchange clears the flag, so only the first call after StartAutomatic looks from entry 0.
  std::optional<int> target =
      std::exchange(starting_, false) ? Following(0, +1) : Following(position_, step());
  // At an end that no step of the timer reached: a page button or a lost job brought it there.
  if (!target) {
    backward_ = !backward_;
    target = Following(position_, step());
  }
  // Of three entries, the step to position 2 finds nothing beyond it and turns, so the next call
  // gives 1.
  if (target && !Following(*target, step())) backward_ = !backward_;
  return target;
}

std::optional<int> JobCarousel::Following(int from, int step) const {
  for (int position = from + step; position >= 0 && position < Count(); position += step) {
    if (entries_[position]) return position;
  }
  return std::nullopt;
}

}  // namespace spc
