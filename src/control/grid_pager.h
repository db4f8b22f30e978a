// Which slice of a parameter's samples or readings a page shows, after a page button or none.
#pragma once

#include <optional>

namespace spc {

enum class PageRequest { kNone, kPrevious, kNext };

struct PageStep {
  int start = 0;          // Offset of the page's first row among all rows, from 0.
  bool page_end = false;  // The step reached the first or the last page.
  // Set when the step decides a button's state; the buttons are left as they are otherwise.
  std::optional<bool> previous_enabled;
  std::optional<bool> next_enabled;
};

// `found` rows in pages of `page_size`, the page now starting at `start`. A page step moves by a
// whole page and stops at either end; without a request the last page is shown, with the way back
// open.
PageStep TurnPage(int found, int page_size, int start, PageRequest request);

}  // namespace spc
