// The sizes of the control's texts on a screen of 1024 x 700, and the statistics panel's width
// there; a larger screen scales them.
#pragma once

#include <QFont>

namespace spc {

// Sizes that an operator reads from a step away.
constexpr double kTextPoints = 11;
constexpr double kValuePoints = 13;
constexpr int kStatisticsWidth = 330;

// The width of each page column of the readings grid: a seventeenth of the screen's.
int GridColumnWidth(int screen_width);

// The size of `font`, at most `largest` points, at which a grid column `width` pixels wide holds
// a reading's date in bold and its time; in half points, never below the smallest that stays
// legible.
double GridPoints(QFont font, int width, double largest);

}  // namespace spc
