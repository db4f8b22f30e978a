// What a fetch of JobFixture's parameter hands to a table writer, written out by hand.
#pragma once

#include "controlchart/cls_general_web.h"
#include "charttables/chart_fetch.h"

namespace spc {

// Chart 1 of station "MINE", prepared by "ANNA", for the fixture's job 1 and parameter "P" from
// the live tables without a window.
ChartFetch FixtureFetch(int serial = 1, const QString& station = "MINE");

// Gives the engine the keys of the fixture's job 1 and the station.
void HoldFixtureJob(clsGeneralWeb& engine, const QString& station);

}  // namespace spc
