/*
 * Picks one of two fixed formula texts, caption and lines together, from the flag and the index
 * name; no figures are computed here.
 */
#include "control/formula_text.h"

#include <QStringList>

namespace spc {

// The texts stand as the operators know them, spacing included.
FormulaText FormulaOf(const QString& cpk_calc_flag, const QString& first_index_name) {
  const bool pp = first_index_name.toUpper() == "PP";
  if (cpk_calc_flag == "SQRT" || pp) {
    QString text =
        QStringList{QString("STDEV= Sqrt[ ( ( X1 + X2 + ...Xn2) ") + "-" + " n (XBAR) 2) /  (n-1)]",
                    "Cp  = USL - LSL / 6 * STDEV", "Cpk = min (Cpl, Cpu)",
                    "Cpl = XDoubleBar - LSL / 3 * STDEV", "Cpu = USL - XDoubleBar /  3 * STDEV"}
            .join("\r\n");
    // The replacement is case-sensitive and hits every occurrence, so Cpk, Cpl and Cpu become Ppk,
    // Ppl and Ppu as well, also within min (Cpl, Cpu).
    if (pp) text.replace("Cp", "Pp");
    return {"Square Root Method", text};
  }
  return {"Rbar/D2",
          QStringList{"STDEV = Rbar/D2", "Cp  = USL - LSL / 6 * STDEV", "Cpk = Min(Cpl, Cpu)",
                      "Cpl = XDoubleBar - LSL / 3 * STDEV", "Cpu = USL - XDoubleBar /  3 * STDEV"}
              .join("\r\n")};
}

}  // namespace spc
