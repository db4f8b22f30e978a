/*
 * Starts from a window of all the records, lets the online paging or the chart form's filter
 * narrow it, and then cuts it to the records that exist. The slots are taken before that cut, so a
 * partly filled page keeps its full width.
 */
#include "charts/common/point_window.h"

#include <algorithm>

namespace spc {
namespace {

constexpr int kControlChartSlots = 14;

void ChooseOnline(int record_count, const WindowRequest& request, PointWindow& window) {
  const int page = request.NoofChartPoints;
  if (page == 0 || record_count <= page) return;
  window.count = page;
  if (request.RemainingReadings) {
    // NavigateNext is tested second and so wins if both are set; with neither, the skip stays 0.
    if (request.Navigate) window.skip = 0;
    if (request.NavigateNext) window.skip = record_count - page;
  } else if (!request.Navigate && !request.NavigateNext) {
    // With 50 records and a page of 20, the newest page starts after 30.
    window.skip = record_count - page;
    window.newest_skip = window.skip;
  } else {
    window.skip = request.pages_readings ? request.AbsolutePositionXCHT : request.AbsolutePosition;
  }
}

void ChooseFiltered(int record_count, const WindowRequest& request, PointWindow& window) {
  const bool last = request.DisplayFilter == u"L";
  if (!last && request.DisplayFilter != u"F") return;
  window.filter_count = request.FilterCount;
  if (record_count <= request.FilterCount) return;
  window.count = request.FilterCount;
  if (last) window.skip = record_count - request.FilterCount;
}

}  // namespace

PointWindow WindowFor(int record_count, const WindowRequest& request) {
  PointWindow window{.count = record_count};
  if (request.online) ChooseOnline(record_count, request, window);
  if (request.chart_form) ChooseFiltered(record_count, request, window);
  window.slots = window.count;
  // A paged position may lie outside the records: then only what exists is plotted.
  window.skip = std::max(window.skip, 0);
  // With 25 records, a skip of 20 and a page of 10, count becomes 5 while slots stays 10; a
  // control chart then gets 14. A skip past the end gives a count of 0.
  window.count = std::clamp(window.count, 0, std::max(record_count - window.skip, 0));
  if (request.control_chart) window.slots = std::max(kControlChartSlots, window.count);
  return window;
}

}  // namespace spc
