/*
 * Fills the last reading number of the table's rows from the database, one query for each row that
 * has an instrument. The instrument number and the parameter's address together are the key.
 */
#include "instruments/instrument_addresses.h"

#include "shared/query.h"
#include "instruments/road_parts.h"

namespace spc {

void UpdateInstrumentAddress(const std::vector<JobRecord>& jobs, ParameterEntryTable& table) {
  for (ParameterEntryRow& row : table) {
    const ParameterRecord& parameter = jobs.at(static_cast<size_t>(row.job_index))
                                           .Parameters.at(static_cast<size_t>(row.parameter_index));
    const QString instrument = parameter.InstrumentNo.trimmed();
    if (instrument.isEmpty()) continue;
    const int address = AddressOf(parameter);
    const std::optional<Record> stored =
        FirstRow(Sql("select LastReadingNo from LastReadingNo where InstrumentNo = {} and "
                     "InstrumentAddress = {}",
                     instrument, address));
    if (!stored) {
      Execute(InsertInto(
          Sql("LastReadingNo"),
          {{"InstrumentNo", instrument}, {"InstrumentAddress", address}, {"LastReadingNo", 0}}));
    }
    // The query ran before the insert, so a row just created is shown as "0" without being read
    // back.
    row[kLastReadingNoColumn] = stored ? (*stored)[0].Text() : QString("0");
  }
}

}  // namespace spc
