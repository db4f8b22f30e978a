// The vertical scale of one chart: a value's position on the canvas, found linearly from where the
// two control-limit lines lie and what they stand for.
#pragma once

namespace spc {

class clsChart {
 public:
  // Positions are in the canvas's units; a smaller y lies higher.
  void SetXStart(int x) { x_start_ = x; }
  int XStart() const { return x_start_; }
  void SetXEnd(int x) { x_end_ = x; }
  // Kept for hosts that set it; the scale has no horizontal position.
  void SetScreenX(int /*x*/) {}
  int ScreenX() const { return 0; }
  void SetLCLxScreenPosition(int y) { lcl_position_ = y; }
  int LCLxScreenPosition() const { return lcl_position_; }
  void SetUCLxScreenPosition(int y) { ucl_position_ = y; }
  int UCLxScreenPosition() const { return ucl_position_; }
  void Setucl(double value) { ucl_ = value; }
  void Setlcl(double value) { lcl_ = value; }
  double ucl() const { return ucl_; }
  double lcl() const { return lcl_; }

  // Values outside the limits lie outside the band between the lines; nothing is clamped. Equal
  // limits move `ucl` up by 0.0001 for good, and a reading equal to `lcl` is placed 0.0001 above
  // it. Shows the error box and gives 0 for limits so large that the nudge is lost on them.
  double ScreenY(double reading);

 private:
  int x_start_ = 0;
  int x_end_ = 0;
  int lcl_position_ = 0;
  int ucl_position_ = 0;
  double ucl_ = 0;
  double lcl_ = 0;
};

}  // namespace spc
