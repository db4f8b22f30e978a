// Where the control's message boxes go. They are shown on the screen unless a program that runs
// without anyone at the screen sends them elsewhere.
#pragma once

namespace spc {

// From now on on this thread, every message is written to standard error and answered with its
// default button.
void SendMessagesToStandardError();

// How many messages were written there.
int MessagesSentToStandardError();

}  // namespace spc
