// The thread's one queue of changes that wait while a control of the thread is in the middle of
// an action, open to owners other than the controls, such as a host's chart engine.
#pragma once

#include <functional>

namespace spc {

// At once while no control of the thread is in the middle of an action and nothing waits;
// otherwise `change` waits its turn behind the changes made before it.
void WhenThreadJobsFree(const void* owner, std::function<void()> change);

// The changes of `owner` that still wait go with it.
void ForgetThreadChanges(const void* owner);

// Passed by a control to the engine it draws with: its redraws set that engine and read it back
// at once, in the middle of the control's own actions.
struct ControlsOwnEngine {};

}  // namespace spc
