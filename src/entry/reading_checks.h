// What a reading must pass before it is stored: the sample frequency, the rejection band, the
// time windows of entry, and its limits with the operator's consent.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "statistics/control_limits.h"
#include "statistics/tolerance.h"
#include "shared/job_tables.h"

namespace spc {

// Whether `frequency` minutes have passed since the last reading's `mark`. A frequency of a day
// or more never has; a missing mark always has.
bool ElapseSampleFreq(int frequency, const QDateTime& mark, const QDateTime& now);

// Whether the value lies within the specification widened on each side by `percent` of the
// tolerance; both ends belong to the band. A missing limit bounds nothing on its side, and with one
// missing the limit that is there is the band's end.
bool InRejectionBand(const Tolerance& specification, double percent, double value);

// A time of day in which readings may be entered. Its ends lie outside it. A window from an
// afternoon to a morning runs over midnight.
struct EntryTimeWindow {
  QTime from;
  QTime to;
  QString from_text;  // As stored, for the log.
  QString to_text;

  bool Overnight() const { return from.hour() >= 12 && to.hour() < 12; }
  bool Holds(QTime time) const;
};

// The windows of ReadingDumpTime, in the order the database gives them.
std::vector<EntryTimeWindow> ReadTimeWindows();

// The first window that holds the time.
std::optional<EntryTimeWindow> CheckTimeWithFromToTime(const std::vector<EntryTimeWindow>& windows,
                                                       QTime time);

struct TimeWindowRefusal {
  QString log_line;
  QString reason;  // For the operator.
};

// Why a reading at `now` is refused: outside every window, or a reading of the parameter already
// lies in this occurrence of its window (tonight's, for one over midnight). Nothing when allowed.
std::optional<TimeWindowRefusal> CheckReadingTimeWindow(const ParameterKey& key,
                                                        const QDateTime& now);

enum class LimitBreach { kNone, kControl, kSpecification };

// Each by its own sides: a specification limit that is missing judges nothing on its side, while
// the control limits keep the sides of the indicator. A value on a limit is inside it.
LimitBreach ClassifyReading(double value, const Tolerance& specification, const Tolerance& control);

struct LimitQuestions {
  bool pre_control = false;  // A pre-control chart asks nothing.
  bool manned = true;        // An unmanned station asks nothing.
  bool accept_beyond_control = false;
};

// Asks the operator about a reading beyond its limits; whether it may be stored.
bool ValidateIndividualReading(double value, const Tolerance& specification,
                               const Tolerance& control, const LimitQuestions& questions);

// How far the value lies beyond the specification limits of the sides given, rounded to
// `decimals`.
double Variation(double value, const Tolerance& specification, int decimals);

// JobParameter.BestSample of a pre-control parameter; 0 when it is empty.
double GetBestSample(const ParameterKey& key);
void UpdateBestSample(const ParameterKey& key, double best_sample);

}  // namespace spc
