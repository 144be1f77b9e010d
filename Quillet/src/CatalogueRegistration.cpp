/*
 * Walks the compiled key table once, giving each key's creator to one factory and its view
 * creators to the other.
 */
#include "CatalogueRegistration.h"

#include "CatalogueCreators.h"
#include "CatalogueData.h"

namespace Quillet {

void RegisterCatalogue(Settings::Factory::ISettingObjectFactory& objects,
                       Settings::Factory::ISettingViewFactory& views) {
  for (const Catalogue::CatalogueKey& key : Catalogue::kKeys) {
    objects.Register(key.id, Catalogue::ObjectCreatorOf(key));
    for (const Catalogue::ViewSpec& view : key.views) {
      // Used slots come first, so the first None ends the key's views.
      if (view.source == Catalogue::ViewSource::None) break;
      views.Register(key.id, Catalogue::ViewCreatorOf(view), view.kind);
    }
  }
}

}  // namespace Quillet
