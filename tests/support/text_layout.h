// Checks of a drawing's texts as the painter canvas would place them on an image.
#pragma once

#include <QImage>
#include <QRectF>

#include <vector>

#include "support/recording_canvas.h"

namespace spc {

enum class TextExtent {
  kCell,  // The text's line: its advance by the font's height.
  kInk,   // What its glyphs cover, for lines set closer than the smallest legible font's height.
};

// Where a text lies, in pixels of `image`, as the painter canvas places it.
QRectF TextBox(const TextCall& call, const QImage& image, TextExtent extent = TextExtent::kCell);

// Expects every text's line inside the image, give or take a pixel, and no text on top of another.
void ExpectTextsApart(const std::vector<TextCall>& texts, const QImage& image,
                      TextExtent extent = TextExtent::kCell);

}  // namespace spc
