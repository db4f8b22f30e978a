// Where each plotted point lies, what its readout says and which sample it is: filled by the
// drawers, read by the click and the mouse-over readout.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <array>
#include <cstddef>
#include <map>
#include <optional>

namespace spc {

// In twips. A box that no point wrote is all zero and holds no position.
struct HoverBox {
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;

  // The square of half-side `half` around a point; markers get 100.
  static HoverBox Around(double x, double y, double half = 100);
  // Strictly inside; edges and positions are compared as floats, as the canvas reports them.
  bool Contains(double x, double y) const;
  double DistanceFromCentre(double x, double y) const;
};

// The arrow and the degrees, minutes and seconds that follow the value on the first line of the
// label of a point measured in degrees. The spaced arrow sets the degrees one blank further off:
// "12.5  ->  12° 30' 0\"" against "12.5  -> 12° 30' 0\"". Both begin with `kAngleArrow`, which
// ends the value.
enum class AngleArrow { kSpaced, kClose };
inline constexpr QStringView kAngleArrow = u"  ->";
QString AnglePart(double value, AngleArrow arrow);

struct HoverPoint {
  HoverBox box;
  QString label;  // Lines joined by CR LF; the readout reads the date and time back out of it.
  int sample_no = 0;
  // When the point's reading or sample was taken, also where the label shows the date alone.
  QDate date;
  QTime time;
  // Two further readouts, used by the individuals and wear-trend charts.
  QString label2;
  HoverBox box2;
  QString label3;
  HoverBox box3;
};

// The points of one chart slot, by their position in the records the chart was drawn from. It
// keeps only the points that were written, so that a window over a long job costs no more than
// one over a short job.
class HoverSlot {
 public:
  explicit HoverSlot(std::size_t entries = 0) : size_(entries) {}

  // One more than the highest position that a point may take.
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // An empty point where none was written.
  const HoverPoint& operator[](std::size_t index) const;
  // Makes the point when it is new.
  HoverPoint& operator[](std::size_t index) { return points_[index]; }
  // These throw for a position beyond the size.
  const HoverPoint& at(std::size_t index) const;
  HoverPoint& at(std::size_t index);
  // The points written, by position.
  const std::map<std::size_t, HoverPoint>& written() const { return points_; }

 private:
  std::size_t size_;
  std::map<std::size_t, HoverPoint> points_;
};

// Six chart slots, each holding the points of the last chart drawn into it.
class HoverTable {
 public:
  static constexpr int kSlots = 6;

  // Empties the slot and gives it `entries` empty points. Throws for a slot outside 0..5.
  HoverSlot& Reset(int slot, int entries);
  // Nothing for a slot outside 0..5 or one that no drawing has filled yet.
  const HoverSlot* Slot(int slot) const;
  HoverSlot* Slot(int slot);
  // The point of the slot whose box holds the position and whose centre lies nearest to it.
  std::optional<int> HitTest(int slot, double x, double y) const;

 private:
  std::array<std::optional<HoverSlot>, kSlots> slots_;
};

}  // namespace spc
