#include "Quillet/Quillet.h"

#include "CatalogueRegistration.h"
#include "KeptFactories.h"

extern "C" QUILLET_EXPORT void Quillet_FillSettingObjectFactory(
    Settings::Factory::ISettingObjectFactory* objects, Settings::Factory::ISettingViewFactory* views) {
  // A null factory would leave creators that cannot run; keep what an earlier call gave.
  if (objects == nullptr || views == nullptr) return;
  Quillet::KeepFactories(objects, views);
  Quillet::RegisterCatalogue(*objects, *views);
}
