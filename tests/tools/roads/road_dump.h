// The rows of job 1's parameter "P" as one line of JSON: its JobParameter row, its JobSample rows,
// its readings and its revisions of the control limits, with every column by name.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace spc {

// {"step": STEP, "boxes": [...], "JobParameter": {...}, "JobSample": [{...}...],
//  "JobReading": [{...}...], "ControlLimitsRevision": [{...}...]}
QByteArray DumpParameter(int step, const QStringList& boxes);

}  // namespace spc
