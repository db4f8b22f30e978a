// Look-ups of the job on screen for its captions, pictures and period capability.
#pragma once

#include <QByteArray>
#include <QString>

#include "shared/job_tables.h"

namespace spc {

QString GetPartName(const QString& part_no);
QString GetProcessDescription(const QString& process_code);
// The stored picture file; empty when there is none.
QByteArray GetMachineImage(const QString& machine_no);
QByteArray GetPartParameterImage(const QString& part_para_code);

// From the live table or its history twin, as `key` says.
QString GetCpkCalcFlag(const ParameterKey& key);

// The samples of the open control-limit revision, and the days since its first sample counted
// inclusively ("0" without a sample).
struct RevisionSampleWindow {
  int samples = 0;
  QString days = "0";
};
RevisionSampleWindow GetRevisionSampleWindow(const ParameterKey& key);

// The stored indices of today (T), yesterday (Y) and the month to date, as the general number text.
struct PeriodCapability {
  QString first_name;  // Empty without a parameter row: the captions stay.
  QString second_name;
  QString T1 = "0", T2 = "0", Y1 = "0", Y2 = "0", M1 = "0", M2 = "0";
};
PeriodCapability ShowPeriodCapability(const ParameterKey& key);

}  // namespace spc
