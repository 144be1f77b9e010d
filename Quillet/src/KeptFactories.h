// The two factories last handed to the export. The creators run long after the export returned
// and call back into these; the library owns neither.
#pragma once

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Quillet {

void KeepFactories(Settings::Factory::ISettingObjectFactory* objects,
                   Settings::Factory::ISettingViewFactory* views);
Settings::Factory::ISettingObjectFactory* KeptObjectFactory();
Settings::Factory::ISettingViewFactory* KeptViewFactory();

}  // namespace Quillet
