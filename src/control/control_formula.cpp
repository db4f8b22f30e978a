// The formula panel and the switch between the two ways of computing the capability values.
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "control/control_private.h"
#include "control/formula_text.h"
#include "control/job_captions.h"
#include "control/statistics_texts.h"

namespace spc {

void OcxControlChart::Private::ShowFormula() {
  Reporting("CmdFormula_Click()", [&] {
    if (CurrentParameter() == nullptr) return;
    const FormulaText formula =
        FormulaOf(GetCpkCalcFlag(CurrentKey()), screen.lblCpforStatistics->text());
    screen.FraFormula->setTitle(formula.caption);
    screen.lblFormula->setText(formula.text);
    screen.ShowFormulaPanel(true);
  });
}

// Checked, the labels keep the names of the parameter's kind and show the values of the other
// computation.
void OcxControlChart::Private::SwitchCapabilityMethod() {
  const ParameterRecord* parameter = CurrentParameter();
  if (parameter == nullptr) return;
  const bool hundred_percent = parameter->CentPercentInspInd == "Y";
  ShowCapability(hundred_percent != screen.chkCpCpkSqrMethod->isChecked());
}

void OcxControlChart::Private::ShowCapability() {
  ShowCapability(CurrentParameter()->CentPercentInspInd == "Y");
}

void OcxControlChart::Private::ShowCapability(bool performance_values) {
  const ParameterRecord& parameter = *CurrentParameter();
  const CapabilityTexts texts = Reporting(
      performance_values ? "PopulatePpPpk()" : "PopulateCpCpk()",
      [&] { return ReadCapabilityTexts(CurrentKey(), performance_values, parameter.OneSidedInd); });
  const bool hundred_percent = parameter.CentPercentInspInd == "Y";
  screen.lblCpforStatistics->setText(hundred_percent ? "Pp" : "Cp");
  screen.lblCpkforStatistics->setText(hundred_percent ? "Ppk" : "Cpk");
  screen.lblCpValue->setText(texts.first);
  screen.lblCpkValue->setText(texts.second);
}

}  // namespace spc
