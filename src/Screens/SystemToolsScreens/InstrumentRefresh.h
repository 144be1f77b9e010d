#pragma once
// What an instrument model's worker calls when news arrived: a refresh command for the GUI
// thread that refreshes the screen then current only when it is the given one. No screen is held,
// so a worker outliving its screen cannot reach it. Any thread.

#include <functional>

namespace SystemToolsScreens {

std::function<void()> MakeInstrumentRefresh(int screenId);

}  // namespace SystemToolsScreens
