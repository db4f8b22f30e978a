// A loaded job parameter and the save road of a control, with a screen that records what it is
// shown.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "model/job_load.h"
#include "entry/save_road.h"
#include "support/sandbox.h"

namespace spc {

class RecordingScreen : public EntryScreen {
 public:
  void ShowReadingText(int, int parameter_index, const QString& text) override {
    texts[parameter_index] = text;
  }
  void ReadingStored(const SavedReading& reading) override { stored.push_back(reading); }
  void ParameterReloaded(int, int) override { ++reloads; }

  std::map<int, QString> texts;
  std::vector<SavedReading> stored;
  int reloads = 0;
};

class EntryTest : public DatabaseTest {
 protected:
  // Loads job 1's parameter and shows it as `chart` on a manned station.
  void Load(const QString& code = "P", ChartCode chart = ChartCode::kXBarR);
  SaveOutcome Type(const QString& text, int parameter_index = 0);
  ParameterRecord& Parameter(int index = 0) { return load.Jobs.at(0).Parameters.at(index); }

  LoadedJob load;
  RecordingScreen screen;
  std::optional<ReadingSaver> saver;
};

}  // namespace spc
