/*
 * Builds and refreshes the grid's texts from the job records. PopulateReadings makes the rows and
 * stores the link in both directions: the row keeps its job and parameter index, the record its
 * row number. UpdateGrid later follows those indices back to the records and rewrites the reading
 * cells, so the jobs must keep the order they had when the table was built.
 */
#include "entry/parameter_table.h"

#include "platform/number_text.h"

namespace spc {

ParameterEntryTable PopulateReadings(std::vector<JobRecord>& jobs) {
  ParameterEntryTable table;
  for (int j = 0; j < std::ssize(jobs); ++j) {
    JobRecord& job = jobs[j];
    for (int p = 0; p < std::ssize(job.Parameters); ++p) {
      ParameterRecord& parameter = job.Parameters[p];
      ParameterEntryRow row;
      row.job_index = j;
      row.parameter_index = p;
      row[kWorkOrderColumn] = job.WorkOrderNo;
      row[kMachineColumn] = job.MachineNo;
      row[kPartColumn] = job.PartNo;
      row[kParameterColumn] = parameter.PartParaCode + " || " + parameter.PartParaDescription;
      row[kJobIndexColumn] = QString::number(j);
      row[kParameterIndexColumn] = QString::number(p);
      row[kJobSerialColumn] = QString::number(job.JobSerialNo);
      // Taken before push_back, so the current size is the index this row is about to get: 0 for
      // the first parameter of the first job.
      parameter.GridRow = static_cast<int>(table.size());
      table.push_back(row);
    }
  }
  return table;
}

QString ReadingText(const ParameterRecord& parameter, double value) {
  return parameter.UomCode == u"ANG" ? ConvertToDegMinSec(value) : GeneralText(value);
}

QString LastReadingText(const ParameterRecord& parameter) {
  if (parameter.LastReading.isEmpty()) return {};
  return ReadingText(parameter, LeadingNumber(parameter.LastReading));
}

// Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 is kept as "0.3".
QString KeptReadingText(double value) { return QString::number(value, 'g', 15); }

void ShowLastReading(const ParameterRecord& parameter, bool component_numbering,
                     ParameterEntryRow& row) {
  // A serial number of 0 shows as 0 even when LastReading still holds a text, because that text is
  // then not from the open sample.
  const double last = parameter.LastReading.isEmpty() || parameter.LastReadingSerialNo == 0
                          ? 0
                          : LeadingNumber(parameter.LastReading);
  if (component_numbering) row[kVariationColumn] = GeneralText(parameter.LastVariation);
  row[kLastReadingColumn] = ReadingText(parameter, last);
  row[kReadingNoColumn] =
      QString::number(parameter.LastReadingSerialNo) + "/" + QString::number(parameter.SampleSize);
}

void UpdateGrid(const std::vector<JobRecord>& jobs, bool component_numbering,
                ParameterEntryTable& table) {
  for (ParameterEntryRow& row : table) {
    // Both at() calls throw std::out_of_range when the jobs have shrunk below the indices in the
    // row.
    ShowLastReading(jobs.at(row.job_index).Parameters.at(row.parameter_index), component_numbering,
                    row);
  }
}

}  // namespace spc
