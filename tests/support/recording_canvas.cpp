/*
 * Picks the strings out of the recorded text calls, in drawing order.
 */
#include "recording_canvas.h"

namespace spc {

std::vector<QString> RecordingCanvas::Texts() const {
  std::vector<QString> texts;
  for (const TextCall& call : Of<TextCall>()) texts.push_back(call.text);
  return texts;
}

}  // namespace spc
