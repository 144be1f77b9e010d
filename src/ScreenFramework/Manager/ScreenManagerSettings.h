#pragma once
// The settings the screen manager reads, and how it reads them and commits pending changes by
// default (through the program's settings model; nothing without one).

#include <string>

namespace ScreenManagerSettings {

constexpr const char* kScreenAnimation = "Stng/Common/DisplayAudio/ScreenAnimation";
constexpr const char* kSwitchingSpeed = "Stng/Common/DisplayAudio/ScreenSwitchingSpeed";
constexpr const char* kUseSnapshot = "Stng/Common/DisplayAudio/Use_Snapshot";
constexpr const char* kUseScreenCache = "Stng/Temporary/Application/UseScreenCache";
constexpr const char* kActionType = "Stng/Survey/Actions/ActionType";

std::wstring ReadText(const std::string& id);
void CommitPendingChanges();

}  // namespace ScreenManagerSettings
