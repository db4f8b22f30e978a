// A point beyond a control limit is drawn half a zone step outside the limit line, whatever its
// value, so that far outliers do not squeeze the chart.
#pragma once

namespace spc {

enum class Side { kInside, kAbove, kBelow };

struct ClampedValue {
  double plotted = 0;
  Side side = Side::kInside;

  bool beyond() const { return side != Side::kInside; }
};

// A value beyond a limit is drawn `margin` outside it; one equal to a limit is inside.
constexpr ClampedValue ClampBeyond(double value, double ucl, double lcl, double margin) {
  if (value > ucl) return {ucl + margin, Side::kAbove};
  if (value < lcl) return {lcl - margin, Side::kBelow};
  return {value, Side::kInside};
}

// One twelfth of the span is half a zone step, because the limit lines lie six zone steps apart.
constexpr ClampedValue ClampToLimits(double value, double ucl, double lcl) {
  return ClampBeyond(value, ucl, lcl, (ucl - lcl) / 12);
}

}  // namespace spc
