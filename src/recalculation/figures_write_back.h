// How the figures of a parameter in work are stored: into its record, its job parameter's row and
// the row of its last sample.
#pragma once

#include "shared/audit.h"
#include "shared/chart_code.h"
#include "model/parameter_in_work.h"
#include "model/parameter_record.h"
#include "recalculation/index_write_back.h"

namespace spc {

struct FiguresWrite {
  // The sample of a deletion, 0 for none: the last sample keeps its indices when it lies beyond.
  int deleted_sample = 0;
  Change sample_change = Change::kUpdate;  // Of the last sample's audit row.
  JudgedSamples judged;                    // Whose fault marks are judged again.
};

// The limits worked out, the indices and those over the last samples of `record` (over the months
// since the latest revision where its MonthCpk asks for them, but on the "PCT" chart, which keeps
// them) into the job parameter's row with its status colour, and the last sample's colour and last
// indices into that sample's row. The other limits keep their stored values. Gives the last
// indices.
LastSamples StoreFigures(const ParameterInWork& work, const ParameterRecord& record,
                         ChartCode chart, const FiguresWrite& write);

// The sample to which StoreFigures gives the last indices and the colour while its revision is
// open: the last of their window, 0 for none.
int SampleOfLastIndices(const ParameterInWork& work, const ParameterRecord& record,
                        ChartCode chart);

// The working values and the last indices into the record.
void TakeFigures(const ParameterInWork& work, const LastSamples& last, ParameterRecord& record);

// Both.
void WriteFigures(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                  const FiguresWrite& write);

}  // namespace spc
