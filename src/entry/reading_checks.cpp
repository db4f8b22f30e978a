/*
 * Decides whether a reading may be entered now and whether its value is acceptable. The time
 * checks compare the moment with the sample frequency, the entry windows and the readings already
 * stored. The value checks are pure comparisons with limits, except ValidateIndividualReading,
 * which may put a question to the operator. The functions share no state, and the windows are read
 * from the database at each check.
 */
#include "entry/reading_checks.h"

#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/rounding.h"
#include "shared/audit.h"
#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {
namespace {

constexpr int kMinutesPerDay = 1440;

// The stretch of time that the window covers around `now`, its ends excluded.
std::pair<QDateTime, QDateTime> Occurrence(const EntryTimeWindow& window, const QDateTime& now) {
  // For a window from 22:00 to 06:00, 02:00 on 5 March belongs to the stretch begun on 4 March, so
  // the start moves back a day. At 23:00 on 5 March it stays, and the end falls on 6 March.
  QDate first = now.date();
  if (window.Overnight() && now.time() < window.to) first = first.addDays(-1);
  const QDate last = window.Overnight() ? first.addDays(1) : first;
  return {QDateTime(first, window.from), QDateTime(last, window.to)};
}

}  // namespace

bool ElapseSampleFreq(int frequency, const QDateTime& mark, const QDateTime& now) {
  // Tested before the mark, so a frequency of 1440 or more gives false even when there is no
  // earlier reading.
  if (frequency >= kMinutesPerDay) return false;
  // A mark at or before ZeroDate() counts as missing, just like an invalid one.
  if (!mark.isValid() || mark <= ZeroDate()) return true;
  // The exact minute counts as elapsed: with a frequency of 30 and a mark at 10:00, 10:30 already
  // gives true.
  return now >= mark.addSecs(60LL * frequency);
}

bool InRejectionBand(const Tolerance& specification, double percent, double value) {
  // Without both limits there is no tolerance to widen the band by.
  const double margin = specification.sides == Sides::kBoth
                            ? (specification.upper - specification.lower) * percent / 100
                            : 0;
  // Limits 10 and 20 with 10 percent give a margin of 1 and a band from 9 to 21, so 21 is in the
  // band and 21.5 is not.
  const Tolerance band{specification.lower - margin, specification.upper + margin,
                       specification.sides};
  return !BeyondLimits(value, band);
}

bool EntryTimeWindow::Holds(QTime time) const {
  // Over midnight one comparison is enough: from 22:00 to 06:00, 23:00 passes the first and 02:00
  // the second. Within a day both must hold.
  return Overnight() ? (time > from || time < to) : (time > from && time < to);
}

std::vector<EntryTimeWindow> ReadTimeWindows() {
  return Query(Sql("select FromTime, ToTime from ReadingDumpTime"), [](const Row& row) {
    return EntryTimeWindow{.from = row[0].Time(),
                           .to = row[1].Time(),
                           .from_text = row[0].Text(),
                           .to_text = row[1].Text()};
  });
}

std::optional<EntryTimeWindow> CheckTimeWithFromToTime(const std::vector<EntryTimeWindow>& windows,
                                                       QTime time) {
  // Where windows overlap, the earlier one in the list wins, and the later one plays no part in
  // the check for an earlier reading.
  for (const EntryTimeWindow& window : windows) {
    if (window.Holds(time)) return window;
  }
  return std::nullopt;
}

std::optional<TimeWindowRefusal> CheckReadingTimeWindow(const ParameterKey& key,
                                                        const QDateTime& now) {
  const std::vector<EntryTimeWindow> windows = ReadTimeWindows();
  const std::optional<EntryTimeWindow> window = CheckTimeWithFromToTime(windows, now.time());
  if (!window) {
    const QString time = FormatTime(now.time(), kTimePattern);
    return TimeWindowRefusal{
        .log_line = "Current Time " + time + " is not come within specified From-To Time",
        .reason = windows.empty() ? "no times are set for entering readings"
                                  : time + " is outside the times for entering readings"};
  }
  const auto [from, to] = Occurrence(*window, now);
  // The query narrows only by date, since date and time are stored in separate columns. Starting
  // at from.date() also brings in the readings made before midnight in an overnight window; the
  // loop below then applies the exact ends.
  const std::vector<QDateTime> entered =
      Query(Sql("select ReadingDate, ReadingTime from {} where {} and {} >= {}",
                key.Table(JobTable::kReading), key.Condition(), StoredDateOf(Sql("ReadingDate")),
                from.date()),
            [](const Row& row) { return QDateTime(row[0].Date(), row[1].Time()); });
  for (const QDateTime& at : entered) {
    if (from < at && at < to) {
      return TimeWindowRefusal{.log_line = "System had entered reading for time interval " +
                                           window->from_text + " - " + window->to_text,
                               .reason = "a reading has already been entered between " +
                                         window->from_text + " and " + window->to_text};
    }
  }
  return std::nullopt;
}

LimitBreach ClassifyReading(double value, const Tolerance& specification,
                            const Tolerance& control) {
  // The specification comes first, so a value beyond both pairs of limits is reported as the
  // graver breach.
  if (BeyondLimits(value, specification)) return LimitBreach::kSpecification;
  return BeyondLimits(value, control) ? LimitBreach::kControl : LimitBreach::kNone;
}

bool ValidateIndividualReading(double value, const Tolerance& specification,
                               const Tolerance& control, const LimitQuestions& questions) {
  // When nothing may be asked, a value beyond its limits is accepted without a question, not
  // refused.
  const bool asks = questions.manned && !questions.pre_control;
  switch (ClassifyReading(value, specification, control)) {
    case LimitBreach::kSpecification:
      return !asks || Confirm("Beyond Specification Limits! Accept?");
    case LimitBreach::kControl:
      return !asks || questions.accept_beyond_control || Confirm("Beyond Control Limits! Accept?");
    case LimitBreach::kNone: return true;
  }
  return true;
}

double Variation(double value, const Tolerance& specification, int decimals) {
  // The sign tells the side: with limits 10 and 20, 9.5 gives -0.5, 20.25 gives 0.25 at two
  // decimals, and 15 gives 0.
  if (BelowLimit(value, specification)) return RoundTo(value - specification.lower, decimals);
  if (AboveLimit(value, specification)) return RoundTo(value - specification.upper, decimals);
  return 0;
}

double GetBestSample(const ParameterKey& key) {
  return QueryNumber(
      Sql("select BestSample from {} where {}", key.Table(JobTable::kParameter), key.Condition()));
}

void UpdateBestSample(const ParameterKey& key, double best_sample) {
  // The key decides which table is updated, while the audit entry carries the fixed name
  // JobParameter.
  Execute(Update(key.Table(JobTable::kParameter), {{"BestSample", best_sample}}, key.Condition()));
  InsertAuditLog("JobParameter", Change::kUpdate, key);
}

}  // namespace spc
