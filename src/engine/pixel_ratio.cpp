/*
 * Parses a ratio text and rejects what is no number or is zero, so a returned ratio can divide.
 */
#include "engine/pixel_ratio.h"

#include <optional>

#include "platform/error.h"
#include "platform/number_text.h"

namespace spc {

double PixelRatio(const QString& text) {
  const std::optional<double> ratio = ParseNumber(text);
  if (!ratio) throw Error(ErrorNumber::kTypeMismatch);
  if (*ratio == 0) throw Error(ErrorNumber::kDivisionByZero);
  return *ratio;
}

}  // namespace spc
