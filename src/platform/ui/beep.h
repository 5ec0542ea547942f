#pragma once
// The beep of a refused key. Tests replace what it does to see that a key was refused with a beep.

#include <functional>

namespace ui {

// Sounds the system beep, or runs the installed handler instead.
void beep();
// Installs a handler in place of the system beep (an empty one restores the beep); returns the
// handler it replaced.
std::function<void()> setBeepHandler(std::function<void()> handler);

} // namespace ui
