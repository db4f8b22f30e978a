/*
 * Keeps one window per thread; the read-only accessor returns that same object.
 */
#include "engine/report_window.h"

namespace spc {

ReportWindow& ReportWindowInHand() {
  thread_local ReportWindow window;
  return window;
}

const ReportWindow& CurrentReportWindow() { return ReportWindowInHand(); }

}  // namespace spc
