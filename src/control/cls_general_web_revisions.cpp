/*
 * Loads revision limits for a window, for the last samples by count or for a sample range, into
 * the one revisions record of the engine state, where each load works on the result of the one
 * before. The loads wait on held_ until the engine is free, while the check for a repeated
 * calculation must return its answer and so runs at once.
 */
#include "controlchart/cls_general_web.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/held_changes.h"
#include "engine/revision_window.h"

namespace spc {
namespace {

// Called inside the held work, so the choice reflects the engine state when the work runs, not
// when it was asked for.
RevisionChoice ChoiceOf(const ChartEngineState& state, const QString& job_serial_no,
                        const QString& part_para_code) {
  return RevisionChoiceOf(state, JobSerialNoOf(job_serial_no), part_para_code);
}

}  // namespace

void clsGeneralWeb::GetRevisionLimitsForWindow(const QString& job_serial_no,
                                               const QString& part_para_code) {
  // The arguments are captured by value because the work may run after the caller's strings are
  // gone. The inner lambda may use references, as it is run within this one.
  held_->WhenFree([this, job_serial_no, part_para_code] {
    Reporting("", [&] {
      spc::GetRevisionLimitsForWindow(ChoiceOf(*state_, job_serial_no, part_para_code),
                                      state_->revisions);
    });
  });
}

void clsGeneralWeb::GetRevisionLimitsForSample(const QString& job_serial_no,
                                               const QString& part_para_code, int count) {
  held_->WhenFree([this, job_serial_no, part_para_code, count] {
    Reporting("", [&] {
      spc::GetRevisionLimitsForSample(ChoiceOf(*state_, job_serial_no, part_para_code), count,
                                      state_->revisions);
    });
  });
}

void clsGeneralWeb::GetRevisionLimitsForSampleRange(const QString& job_serial_no,
                                                    const QString& part_para_code, int from_sample,
                                                    int to_sample) {
  held_->WhenFree([this, job_serial_no, part_para_code, from_sample, to_sample] {
    Reporting("", [&] {
      spc::GetRevisionLimitsForSampleRange(ChoiceOf(*state_, job_serial_no, part_para_code),
                                           from_sample, to_sample, state_->revisions);
    });
  });
}

bool clsGeneralWeb::CheckrepetativeCalc(const QString& job_serial_no,
                                        const QString& part_para_code) {
  return Reporting("", [&] {
    // Only the key of the choice is needed here, and the revisions record is not passed.
    return spc::CheckrepetativeCalc(ChoiceOf(*state_, job_serial_no, part_para_code).key);
  });
}

}  // namespace spc
