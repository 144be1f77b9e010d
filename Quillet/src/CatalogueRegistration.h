// Registers every catalogue key and view, in catalogue order, into the two factories.
#pragma once

#include "Settings/Interfaces/SettingFactoryInterfaces.h"

namespace Quillet {

void RegisterCatalogue(Settings::Factory::ISettingObjectFactory& objects,
                       Settings::Factory::ISettingViewFactory& views);

}  // namespace Quillet
