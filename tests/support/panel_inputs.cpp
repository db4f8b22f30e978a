/*
 * Returns one fixed set of inputs whose limits, nominal and grand mean are texts, while the
 * deviation and indices are numbers.
 */
#include "support/panel_inputs.h"

namespace spc {

HistogramInputs WorkedPanelInputs() {
  return {.USLValue = "14",
          .LSLvalue = "8",
          .OneSideInd = "B",
          .NominalText = "11",
          .AbsNominalVal = 11,
          .PrecisionInd = 2,
          .XDoubleBar = "11",
          .StdDevRBarByD2 = 2.1234,
          .PercentInsp = "N",
          .CpValue = 0.4,
          .CpkValue = 0.35,
          .PpValue = 0.43,
          .PpkValue = 0.38};
}

}  // namespace spc
