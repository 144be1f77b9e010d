#pragma once
// The device's keypad on a PC keyboard: which PC key stands for each key the application key
// handler knows (KeyHandling.h), and the key the window's close button presses (exit). The
// table is documented for users in the top README and in Host/GuiKit/Input/X11/README.md;
// a change here belongs there too.

#include "GuiKit/Input/X11/X11EventSource.h"

namespace AppStartup {

X11KeyTable DesktopKeypad();

}  // namespace AppStartup
