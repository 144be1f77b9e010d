#pragma once
// The screens that act on the devices directly (power, board ports, links, the log manager, the
// outside instruments) are for service users: the access rules refuse them with the reason
// "Service mode required" unless the extended mode is on. Who knows the mode installs the check
// (the system tools install the device manager's); without a check nothing is refused.
// Any thread; the check is called under the rules' lock, so it must not switch screens.

#include <functional>
#include <set>
#include <string>

namespace ScreensAccess {

const std::set<int>& ServiceModeScreens();
// An empty function removes the check.
void SetServiceModeCheck(std::function<bool()> isExtendedModeOn);
// True when the screen needs the service mode and the installed check says it is off.
bool IsRefusedForServiceMode(int screenId);
std::wstring ServiceModeReason();

}  // namespace ScreensAccess
