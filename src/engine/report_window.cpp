#include "controlchart/chart_engine_state.h"

namespace spc {

ReportWindow& CurrentReportWindow() {
  thread_local ReportWindow window;
  return window;
}

}  // namespace spc
