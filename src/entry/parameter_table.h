// The parameter entry table: one row of texts per parameter of the loaded jobs, which the counters,
// the reading road and the instrument link read and write.
#pragma once

#include <QString>

#include <array>
#include <vector>

#include "model/job_record.h"

namespace spc {

constexpr int kWorkOrderColumn = 0;
constexpr int kMachineColumn = 1;
constexpr int kPartColumn = 2;
constexpr int kParameterColumn = 3;  // "code || description".
constexpr int kLastReadingColumn = 4;
constexpr int kProgressColumn = 5;   // The last sample begun, or the readings of 100 % inspection.
constexpr int kReadingNoColumn = 6;  // "3/5": places taken in the open sample over the sample size.
constexpr int kJobIndexColumn = 7;
constexpr int kParameterIndexColumn = 8;
constexpr int kJobSerialColumn = 9;
// A single switch's value waiting for its cycle to complete, with where and when it came.
constexpr int kSwitchValueColumn = 10;
constexpr int kSwitchPortColumn = 11;
constexpr int kSwitchChannelColumn = 12;
constexpr int kSwitchTimeColumn = 13;
constexpr int kLastReadingNoColumn = 18;  // Of the instrument at the parameter's address.
constexpr int kSampleReadingColumn = 19;
constexpr int kVariationColumn = 20;  // Only with component numbering.

struct ParameterEntryRow : std::array<QString, 21> {
  int job_index = 0;
  int parameter_index = 0;
};
using ParameterEntryTable = std::vector<ParameterEntryRow>;

// A row per parameter, jobs and parameters in their order; each record learns its row.
ParameterEntryTable PopulateReadings(std::vector<JobRecord>& jobs);
// A reading of the parameter as the grid shows it: an angle in degrees, minutes and seconds.
QString ReadingText(const ParameterRecord& parameter, double value);
// The record's last reading, which it keeps as the database writes numbers, as the grid shows it;
// empty without one.
QString LastReadingText(const ParameterRecord& parameter);
// The text of a reading as the record keeps its last one.
QString KeptReadingText(double value);
// The last reading of the parameter's open sample, 0 when it holds none, and their count.
void ShowLastReading(const ParameterRecord& parameter, bool component_numbering,
                     ParameterEntryRow& row);
// The same for each parameter.
void UpdateGrid(const std::vector<JobRecord>& jobs, bool component_numbering,
                ParameterEntryTable& table);

}  // namespace spc
