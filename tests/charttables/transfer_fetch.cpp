/*
 * Supplies the fixture's job in two forms: as a finished ChartFetch for tests that call a table
 * writer directly, and as keys set on an engine that fetches for itself. The values must agree
 * with those that JobFixture stores.
 */
#include "transfer_fetch.h"

#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"

namespace spc {

ChartFetch FixtureFetch(int serial, const QString& station) {
  ChartFetch fetch{.serial = serial, .station = station, .user = "ANNA"};
  fetch.job = {.JobSerialNo = 1,
               .WorkOrderNo = "WO1",
               .WorkOrderDate = QDate(2026, 3, 1),
               .PartNo = "PART1",
               .ProcessCode = "TURN",
               .MachineNo = "M1"};
  FetchedParameter& parameter = fetch.parameter;
  // The parameter repeats the job number and process code of `fetch.job`, so change both together.
  // The nominal 11 lies midway between the limits 6 and 16.
  parameter.JobSerialNo = 1;
  parameter.PartParaCode = "P";
  parameter.ChartOptionCode = "1111";
  parameter.Precision = 3;
  parameter.SampleSize = 3;
  parameter.SubGroupSize = 3;
  parameter.USLValue = 16;
  parameter.LSLvalue = 6;
  parameter.OneSideInd = Sides::kBoth;
  parameter.NominalValue = 11;
  parameter.PartParaDescription = "Diameter P";
  parameter.ProcessDescription = "Turning";
  parameter.UOMDescription = "Millimetre";
  parameter.ProcessCode = "TURN";
  return fetch;
}

void HoldFixtureJob(clsGeneralWeb& engine, const QString& station) {
  engine.SetJobSerialNo(1);
  engine.SetWorkOrderNoFromChart("WO1");
  engine.SetPartNoFromChart("PART1");
  engine.SetProcessCodeFromChart("TURN");
  engine.SetMachineNoFromChart("M1");
  // The station is written straight into the engine's state, unlike the keys above.
  StateInHand(engine).job.StationNo = station;
}

}  // namespace spc
