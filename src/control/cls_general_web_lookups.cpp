/*
 * Answers the caller's look-ups by passing them to the engine's free functions, mostly of the same
 * name, with the call wrapped in Reporting. Questions are answered at once, whereas the one that
 * fills the job record in the shared engine state waits on held_ and returns nothing.
 */
#include "controlchart/cls_general_web.h"
#include "platform/environment.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/engine_lookups.h"
#include "engine/held_changes.h"

namespace spc {

QString clsGeneralWeb::GetSampleOperator(const QString& table, int job_serial_no,
                                         const QString& part_para_code, int sample_no) {
  // Only the name HistoryJobReading, in upper or lower case, picks the history readings; another
  // name, even an empty one, gives false.
  const bool history = table.compare("HistoryJobReading", Qt::CaseInsensitive) == 0;
  return Reporting("", [&] {
    return spc::GetSampleOperator(history, job_serial_no, part_para_code, sample_no);
  });
}

int clsGeneralWeb::GetBatchNoList(int position, int chart_serial_no, const QString& station) {
  return Reporting("", [&] { return spc::GetBatchNoList(position, chart_serial_no, station); });
}

void clsGeneralWeb::GetJobDetailsForChart() {
  held_->WhenFree([this] { Reporting("", [this] { spc::GetJobDetailsForChart(state_->job); }); });
}

bool clsGeneralWeb::AccessRights(const QString& rights, int position, const QString& wanted) {
  return Reporting("", [&] { return spc::AccessRights(rights, position, wanted); });
}

QString clsGeneralWeb::CompanyName() {
  return Reporting("", [] { return spc::CompanyName(); });
}

QString clsGeneralWeb::GetWindowsUser() { return GetUserName(); }

}  // namespace spc
