// Checks of a drawing's texts as the painter canvas would place them on an image.
#pragma once

#include <QPaintDevice>
#include <QRectF>

#include <vector>

#include "support/recording_canvas.h"

namespace spc {

enum class TextExtent {
  kCell,  // The text's line: its advance by the font's height.
  kInk,   // What its glyphs cover, for lines set closer than the smallest legible font's height.
};

// Where a text lies, in pixels of `device`, as the painter canvas places it there; an image is
// taken for a screen of 15 twips to the pixel.
QRectF TextBox(const TextCall& call, const QPaintDevice& device,
               TextExtent extent = TextExtent::kCell, double twips_per_pixel = 15);

// Expects every text's line inside the device, give or take a pixel, and no text on top of or
// touching another; lines set closer than their font's height may not share glyphs.
void ExpectTextsApart(const std::vector<TextCall>& texts, const QPaintDevice& device,
                      TextExtent extent = TextExtent::kCell, double twips_per_pixel = 15);

// Expects no text's glyphs on a circle's middle, where a point's marker would be hidden.
void ExpectMarkersUncovered(const std::vector<TextCall>& texts,
                            const std::vector<CircleCall>& markers, const QPaintDevice& device,
                            double twips_per_pixel = 15);

}  // namespace spc
