#include "MapAccess/Domain/DomainCommandBases.h"

#include "MapAccess/Domain/MapManagerController.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Utils/Text/TextConversion.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

void FollowCurrentMap(const Controller& controller) {
  auto store = MapsDb::MapsStoreHolder::Get();
  const std::string name = controller.CurMapName();
  if (!store || name.empty()) return;
  const std::wstring wide = Util::Utf8ToWide(name);
  if (store->CurrentMap().IsOpen() && store->CurrentMap().Name() == wide) return;
  store->ChooseCurrentMap(wide);
}

void RereadFollowedMapRow(const std::string& mapName) {
  auto store = MapsDb::MapsStoreHolder::Get();
  if (!store || !store->CurrentMap().IsOpen() || store->CurrentMap().Name() != Util::Utf8ToWide(mapName)) return;
  store->CurrentMap().ReadOwnMapRow();
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
