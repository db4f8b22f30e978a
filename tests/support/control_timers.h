// The timers of a control, fired by the test at the moment it chooses.
#pragma once

class QObject;

namespace spc {

// One timeout of the timer named `name` among the children of `owner`, when it runs. Throws when
// there is no such timer.
void FireTimer(const QObject& owner, const char* name);

}  // namespace spc
