#include "charts/precontrol/pre_control_window.h"

namespace spc {
namespace {

// Room for five more readings than the first FilterCount, whatever the setting count.
constexpr int kFirstFilterSpare = 5;

// The newest readings after the setting, when there are more than fit.
void NewestAfterSetting(int n, PreControlWindow& window) {
  const int a = window.setting_count;
  const int p = window.point_limit;
  if (n > p && n > p + a) {
    window.start = n - p;
    window.gap = n - p - a;
    window.slots = p + a;
  } else {
    window.start = a;
  }
}

}  // namespace

PreControlWindow PreControlWindowFor(int record_count, int setting_count, ChartForm form,
                                     const ChartWindow& request) {
  const int n = record_count;
  PreControlWindow window{.setting_count = setting_count, .slots = n};
  if (form == ChartForm::kOnline) {
    window.point_limit = request.NoofChartPoints;
    NewestAfterSetting(n, window);
  } else if (request.DisplayFilter == u"A") {
    window.point_limit = n;
    window.start = setting_count;
  } else if (request.DisplayFilter == u"L") {
    window.point_limit = request.FilterCount;
    NewestAfterSetting(n, window);
  } else if (request.DisplayFilter == u"F") {
    window.point_limit = request.FilterCount;
    window.start = setting_count;
    if (n > window.point_limit && n - window.point_limit > kFirstFilterSpare) {
      window.slots = window.point_limit + kFirstFilterSpare;
    }
  }
  return window;
}

}  // namespace spc
