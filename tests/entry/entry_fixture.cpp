/*
 * Loads a job parameter and builds a new saver on the loaded records, so that both are replaced
 * together.
 */
#include "entry_fixture.h"

namespace spc {

void EntryTest::Load(const QString& code, ChartCode chart) {
  load = LoadJobData(1, code, false);
  saver.emplace(load.Jobs, load.Work, screen);
  saver->SetShown(0, 0, chart);
  saver->SetManned(true);
}

SaveOutcome EntryTest::Type(const QString& text, int parameter_index) {
  return saver->SaveReading({.text = text, .parameter_index = parameter_index});
}

}  // namespace spc
