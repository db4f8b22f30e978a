// The colours of the zone bands, and colours kept as hexadecimal text.
#pragma once

#include <QString>

#include <cstdint>

#include "controlchart/chart_engine_state.h"

namespace spc {

// White for the transparent fill style 1; yellow, the scroll-bar grey, green and a pinkish red for
// any other.
BandColours ZoneColours(int fill_style);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Six hexadecimal digits in the order blue, green, red, as colours are written. Only the last six
// characters of `text` count, and `text` keeps only those; a shorter text has leading zeros. A
// pair that is no hexadecimal byte leaves its part of `rgb` as it was.
void ReadHexColour(QString& text, Rgb& rgb);
std::uint32_t HexColour(QString& text);

}  // namespace spc
