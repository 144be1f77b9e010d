// The one export of the settings catalogue library libQuillet.so.
#pragma once

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

#define QUILLET_EXPORT __attribute__((visibility("default")))

extern "C" {

// Keeps both factories for the catalogue's creators (replacing any kept before) and registers
// every catalogue key and view into them. Creates no object: the creators run later, when the
// main program first asks for a key or a view. Does nothing when either pointer is null.
QUILLET_EXPORT void Quillet_FillSettingObjectFactory(Settings::Factory::ISettingObjectFactory* objects,
                                                     Settings::Factory::ISettingViewFactory* views);
}
