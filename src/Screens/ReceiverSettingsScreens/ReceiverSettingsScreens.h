#pragma once
// The registrations of the receiver settings screens: one row per screen (id, untranslated
// title, creator, style, flag), registered while the static objects are built.

#include <cstdint>
#include <vector>

#include "ScreenFramework/Manager/ScreenCreateArgs.h"

namespace ReceiverSettings {

struct ScreenRow {
  int screenId;
  const wchar_t* title;
  ScreenCreator creator;
  int styleNumber;
  std::uint8_t flag;
};

const std::vector<ScreenRow>& ScreenRows();
// True when every row was new to the registry.
bool ScreensRegistered();

}  // namespace ReceiverSettings
