/*
 * Joins the instrument tables to the loaded parameters, and reads the station's own settings. The
 * instruments are read once per call into a map keyed by upper-case number, and each parameter is
 * then looked up in it. UpdateInsrumentDetails builds the port table and fills in the parameters
 * as it goes, and its later steps rely on the interface codes that earlier ones stored there.
 * InstDetails only reads the jobs and lists the display settings.
 */
#include "model/instrument_details.h"

#include <map>

#include "platform/error.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

// The codes whose parameters never share a row with an earlier parameter of their instrument.
bool KeepsOwnRows(const QString& interface_code) {
  return interface_code == u"QUENBYCSV" || interface_code == u"Nabo" || interface_code == u"Ruvo" ||
         interface_code == u"Jov";
}

// A default row also stands in for an instrument that is not found: all texts empty, no interface,
// and "0" values per dump.
struct InstrumentRow {
  QString channel, port, type, baud_rate, parity, data_bits, stop_bits, calibration_date,
      id_command, display_port;
  bool has_interface = false;
  QString dll, values_per_dump = "0", parallel_data_bits, serial_port, interface_code;
};

std::map<QString, InstrumentRow> ReadInstruments() {
  std::map<QString, InstrumentRow> instruments;
  // The left joins keep an instrument whose type or interface is unknown; its interface columns
  // then come back NULL.
  ForEachRow(Sql("select I.InstrumentNo, I.ChannelNo, I.PortNo, I.InstrumentType, I.BaudRate, "
                 "I.Parity, I.Databits, I.Stopbits, I.CalibrationDate, I.InstIdCommand, "
                 "I.DisplayPortNo, II.InterfaceCode, II.InterfaceDLL, II.NoParametersPerDump, "
                 "II.ParallelPortDataBits, II.SerialPort from Instrument I left join "
                 "InstrumentType IT on IT.InstrumentType = I.InstrumentType left join "
                 "InstrumentInterface II on II.InterfaceCode = IT.InterfaceCode"),
             [&](const Row& row) {
               // The indices follow the column order of the select, so a column added in the
               // middle shifts those after it. The code in column 11 is NULL exactly when no
               // interface was joined, which is what `has_interface` records. Numbers that differ
               // only in case share one entry, and the later row wins.
               instruments[row[0].Text().toUpper()] = {
                   .channel = row[1].Text(),
                   .port = row[2].Text(),
                   .type = row[3].Text(),
                   .baud_rate = row[4].Text(),
                   .parity = row[5].Text(),
                   .data_bits = row[6].Text(),
                   .stop_bits = row[7].Text(),
                   .calibration_date = row[8].Text(),
                   .id_command = row[9].Text(),
                   .display_port = row[10].Text(),
                   .has_interface = !row[11].IsNull(),
                   .dll = row[12].Text(),
                   .values_per_dump = QString::number(row[13].OptionalInt().value_or(0)),
                   .parallel_data_bits = row[14].Text(),
                   .serial_port = row[15].Text(),
                   .interface_code = row[11].Text()};
             });
  return instruments;
}

const InstrumentRow* Find(const std::map<QString, InstrumentRow>& instruments,
                          const QString& instrument_no) {
  // The number is upper-cased as the keys are. The pointer returned leads into the map and must
  // not outlive it.
  const auto found = instruments.find(instrument_no.toUpper());
  return found == instruments.end() ? nullptr : &found->second;
}

bool AlreadyPresent(const std::vector<InstrumentPortRow>& rows, const std::vector<JobRecord>& jobs,
                    const QString& instrument_no) {
  return std::ranges::any_of(rows, [&](const InstrumentPortRow& row) {
    // The interface code is read from the parameter that the row points at, where AddInstrument
    // put it. The stored indices therefore have to stay valid: jobs and parameters must not be
    // moved or removed while the table is being built.
    return row.instrument_no == instrument_no &&
           jobs.at(row.job_index).Parameters.at(row.parameter_index).InterfaceCode != u"Ruvo";
  });
}

// The row, and the parameter's fields, of an instrument met for the first time.
InstrumentPortRow AddInstrument(const InstrumentRow* instrument, int job_index, int parameter_index,
                                ParameterRecord& parameter) {
  InstrumentPortRow row{.instrument_no = parameter.InstrumentNo,
                        .job_index = job_index,
                        .parameter_index = parameter_index};
  const InstrumentRow found = instrument ? *instrument : InstrumentRow{};
  // An addressed serial interface tells its instruments apart by their id command.
  const bool addressed = found.has_interface && found.serial_port.toDouble() > 1;
  row.channel = addressed ? found.id_command : found.channel;
  // The parameter and the row differ in one case: on an interface that is not addressed the row
  // keeps the instrument's channel, while the parameter's is emptied. Without an interface both
  // take the channel, and on an addressed one both take the id command.
  parameter.ChannelNo = !found.has_interface ? found.channel : addressed ? found.id_command : "";
  if (found.has_interface) {
    row.values_per_dump = found.values_per_dump;
    row.data_bits = found.parallel_data_bits;
    row.interface_code = found.interface_code;
    row.serial_port = found.serial_port;
  }
  row.port = found.port;
  parameter.SerialPort = found.serial_port;
  parameter.PortNo = found.port;
  parameter.BaudRate = found.baud_rate;
  parameter.Parity = found.parity;
  parameter.Databits = found.data_bits;
  parameter.Stopbits = found.stop_bits;
  parameter.InterfaceDLL = found.dll;
  // AlreadyPresent looks at this field for later parameters, so it has to be set before the next
  // one is handled.
  parameter.InterfaceCode = row.interface_code;
  parameter.Calibrationdate = found.calibration_date;
  return row;
}

}  // namespace

void SetStationType(StationSettings& station) {
  const std::optional<Record> row =
      FirstRow(Sql("select ParallelPort, Manned from LocalMachine where StationNo = {}",
                   Globals().ComputerName));
  if (!row) {
    station.manned = false;
    return;
  }
  // A NULL port, like a missing row, leaves the earlier value in place.
  if (!(*row)[0].IsNull()) station.parallel_port = (*row)[0].Text();
  station.manned = (*row)[1].Text() == u"Y";
}

void SetAckPPortDLLName(StationSettings& station) {
  station.ack_device =
      QueryText(Sql("select InterfaceDLL from InstrumentInterface where InterfaceCode = 'ACKP'"));
}

std::vector<InstrumentPortRow> UpdateInsrumentDetails(std::vector<JobRecord>& jobs, bool history,
                                                      bool& ruvo_present) {
  const std::map<QString, InstrumentRow> instruments = ReadInstruments();
  std::vector<InstrumentPortRow> rows;
  QString last_code;
  for (int j = 0; j < std::ssize(jobs); ++j) {
    for (int k = 0; k < std::ssize(jobs[j].Parameters); ++k) {
      ParameterRecord& parameter = jobs[j].Parameters[k];
      // `last_code` belongs to the row added last and is empty before the first. After a row with
      // one of the KeepsOwnRows codes, the next parameter gets a row of its own without a look at
      // the table.
      const bool present =
          !KeepsOwnRows(last_code) && AlreadyPresent(rows, jobs, parameter.InstrumentNo);
      // This comes before the skip because the acknowledgement channel belongs to the parameter,
      // not to the instrument; parameters that share a row still need theirs. It costs one query
      // per parameter.
      parameter.AckChannelNo = AckChannelNo(jobs[j], parameter, history);
      if (present) continue;
      // Two parameters in a row on an ordinary instrument "G1" give one row, with the job and
      // parameter index of the first; the second is skipped above and keeps its fields.
      rows.push_back(AddInstrument(Find(instruments, parameter.InstrumentNo), j, k, parameter));
      last_code = rows.back().interface_code;
      // The flag is only ever raised here, so the caller has to start it at false.
      if (last_code.compare(u"Ruvo", Qt::CaseInsensitive) == 0) ruvo_present = true;
    }
  }
  return rows;
}

std::vector<InstrumentDisplayRow> InstDetails(const std::vector<JobRecord>& jobs) {
  const std::map<QString, InstrumentRow> instruments = ReadInstruments();
  std::vector<InstrumentDisplayRow> rows;
  for (const JobRecord& job : jobs) {
    for (const ParameterRecord& parameter : job.Parameters) {
      const InstrumentRow* found = Find(instruments, parameter.InstrumentNo);
      const InstrumentRow instrument = found ? *found : InstrumentRow{};
      // A row is added even when the instrument is not found, and again for each parameter that
      // shares one. Skipping any would break the match between row position and parameter.
      rows.push_back({.instrument_no = parameter.InstrumentNo,
                      .display_port = instrument.display_port,
                      .baud_rate = instrument.baud_rate,
                      .parity = instrument.parity,
                      .data_bits = instrument.data_bits,
                      .stop_bits = instrument.stop_bits,
                      .port = instrument.port});
    }
  }
  return rows;
}

QString AckChannelNo(const JobRecord& job, const ParameterRecord& parameter, bool history) {
  // `history` goes into the key, which supplies both the table and the condition, so the two
  // cannot disagree.
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode, history};
  return QueryText(Sql("select AckChannelNo from {} where {}", key.Table(JobTable::kParameter),
                       key.Condition()));
}

QString RetrieveParameter(const QString& list) {
  return Reporting("RetrieveParameter()", [&] {
    const qsizetype separator = list.indexOf(u"||");
    // Thrown inside Reporting, so it ends in the error box and an empty text. A list that starts
    // with "||" also gives an empty text, but without an error; " 12 || Width" gives "12".
    if (separator < 0) throw Error(ErrorNumber::kInvalidArgument);
    return list.left(separator).trimmed();
  });
}

}  // namespace spc
