/*
 * Picks the four band colours for a fill style and converts six-digit hexadecimal text to colour
 * bytes, treating each pair of digits on its own.
 */
#include "engine/zone_colours.h"

#include <algorithm>

#include "platform/canvas/chart_canvas.h"

namespace spc {
namespace {

constexpr int kTransparentFill = 1;
constexpr qsizetype kHexDigits = 6;

bool IsHexDigit(QChar c) {
  const char16_t u = c.toUpper().unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

void ReadPair(QStringView pair, std::uint8_t& part) {
  // Both characters are checked first, because toUInt skips blanks and would read " F" as 15.
  if (std::all_of(pair.begin(), pair.end(), IsHexDigit)) {
    part = static_cast<std::uint8_t>(pair.toUInt(nullptr, 16));
  }
}

}  // namespace

BandColours ZoneColours(int fill_style) {
  if (fill_style == kTransparentFill) {
    return {colours::kWhite, colours::kWhite, colours::kWhite, colours::kWhite};
  }
  return {.FirstColor = colours::kYellow,
          .SecondColor = colours::kScrollBars,
          .ThirdColor = colours::kGreen,
          .FourthColor = RgbColour(255, 0, 110)};
}

void ReadHexColour(QString& text, Rgb& rgb) {
  text = text.right(kHexDigits);
  // Only the copy is padded: "FF" becomes "0000FF" here, giving red 255, while text stays "FF".
  const QString digits = text.rightJustified(kHexDigits, u'0');
  ReadPair(QStringView(digits).sliced(4, 2), rgb.red);
  ReadPair(QStringView(digits).sliced(2, 2), rgb.green);
  ReadPair(QStringView(digits).sliced(0, 2), rgb.blue);
}

std::uint32_t HexColour(QString& text) {
  // Starts at black, so an unreadable pair counts as 0.
  Rgb rgb;
  ReadHexColour(text, rgb);
  return RgbColour(rgb.red, rgb.green, rgb.blue);
}

}  // namespace spc
