// One loaded job and its parameters.
#pragma once

#include <QString>

#include <vector>

#include "shared/job_tables.h"
#include "model/parameter_record.h"

namespace spc {

struct JobRecord : JobHeader {
  std::vector<ParameterRecord> Parameters;
  int JobSerialNo = 0;
  QString SingleInstrument;    // "Y" when one instrument measures all parameters in a cycle.
  QString SingleSwitch;        // "N" when the job has none.
  int SwitchReadingCount = 0;  // Readings through the single switch in the current cycle.
  int SwitchPosition = 0;      // Of the single switch's cycle over the parameters.
};

}  // namespace spc
