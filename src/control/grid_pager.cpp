/*
 * Works out a page's offset by arithmetic alone and keeps nothing between calls, so the caller
 * passes the current start back in.
 */
#include "control/grid_pager.h"

namespace spc {

PageStep TurnPage(int found, int page_size, int start, PageRequest request) {
  if (found <= page_size) return {};
  switch (request) {
    case PageRequest::kPrevious:
      if (start > page_size) return {.start = start - page_size};
      return {.start = 0, .page_end = true, .previous_enabled = false, .next_enabled = true};
    case PageRequest::kNext:
      // With 25 rows in pages of 10, next from 0 gives 10; from 10 only 5 rows remain, so the
      // start becomes 15 and the page stays full.
      if (found - (start + page_size) <= page_size) {
        return {.start = found - page_size,
                .page_end = true,
                .previous_enabled = true,
                .next_enabled = false};
      }
      return {.start = start + page_size};
    case PageRequest::kNone: break;
  }
  // The newest page of several: older pages lie behind it, none after it.
  return {.start = found - page_size, .previous_enabled = true, .next_enabled = false};
}

}  // namespace spc
