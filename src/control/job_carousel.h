// The list of jobs that a monitor screen pages through, by button or by timer, back and forth.
//
//   JobCarousel carousel;
//   carousel.SetList("1001;DIA,1002;LEN");
//   if (const auto step = carousel.Next()) Show(carousel.Entry(*step));
//   carousel.MoveTo(*step);
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace spc {

// One entry of the list: "1001;DIA", the job serial number and the parameter codes.
struct CarouselEntry {
  int JobSerialNo = 0;
  QString ParameterCodes;
};

// None for an entry without a whole job number or without its codes; fields after the codes are
// ignored.
std::optional<CarouselEntry> ParseCarouselEntry(const QString& text);

// The leading number of a text box, 0 when there is none.
double SecondsOf(const QString& text);

class JobCarousel {
 public:
  // The entries are separated by commas; an empty text has none.
  void SetList(const QString& jobs);
  int Count() const { return static_cast<int>(entries_.size()); }
  const CarouselEntry& Entry(int position) const { return *entries_[position]; }
  // Entries that cannot be shown, once after each new list; paging passes over them.
  QStringList TakeMalformed();

  // Paging passes over an entry whose job could not be shown, from now on.
  void PassOver(int position) { entries_[position].reset(); }

  // The entry on screen, from 0; the list's first until a step moves it.
  int Position() const { return position_; }
  void MoveTo(int position) {
    position_ = position;
    starting_ = false;
  }
  // "Page 2 Of 3", or nothing for an empty list.
  QString Caption() const;
  bool CanGoBack() const { return Following(position_, -1).has_value(); }
  bool CanGoOn() const { return Following(position_, +1).has_value(); }

  // Where a page button leads; none when it leads nowhere.
  std::optional<int> First() const { return Following(-1, +1); }
  std::optional<int> Previous() const { return Following(position_, -1); }
  std::optional<int> Next() const { return Following(position_, +1); }
  std::optional<int> Last() const { return Following(Count(), -1); }

  // Automatic paging starts with the list's second entry, unless a page button moves first, and
  // goes on in the direction it last took; its first step waits for the period since the last.
  void StartAutomatic() { starting_ = true; }
  // Whether a tick at `now` steps: more than `seconds` whole seconds since the last step, the first
  // tick counting as one.
  bool Due(const QDateTime& now, double seconds);
  // The timer's next entry in its direction, which turns with the step that reaches either end.
  std::optional<int> Automatic();
  void Stepped(const QDateTime& now) { last_step_ = now; }

 private:
  // The first entry that can be shown after `from` in steps of `step`.
  std::optional<int> Following(int from, int step) const;

  std::vector<std::optional<CarouselEntry>> entries_;
  QStringList texts_;
  bool malformed_reported_ = false;
  int position_ = 0;
  bool starting_ = false;
  bool backward_ = false;
  std::optional<QDateTime> last_step_;
};

}  // namespace spc
