#pragma once
// Working values that screens keep while the user moves between them. The registry creates and
// destroys it; each member belongs to the screens that use it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Coordinates/CoordPoint.h"
#include "Utils/Text/Guid.h"

namespace CoordSystems {
struct CSObjectKey;
class CompoundSystemModel;
struct CoordSystemSelection;
}  // namespace CoordSystems

struct MapWorkingRecord {
  GUID objectId{};
  std::wstring text;
  std::vector<std::wstring> layerItems;
  std::int32_t first = 0;
  std::int32_t second = 0;
};

struct MemStorage {
  // The coordinate-system screens' state: the compound-system model of the system being viewed,
  // the group stack (the path of groups and the system entered in the selection, pushed and
  // popped at the back) and the selected key (the system the "Compound System" screen shows,
  // empty at start). Its type belongs to the screen models above this base, so whoever creates
  // the storage makes it with it (CoordSystems::CreateMemStorage); the getters are those models'.
  std::shared_ptr<CoordSystems::CoordSystemSelection> coordinateSystems;
  CoordSystems::CompoundSystemModel& GetCompoundSystemModel();
  std::deque<CoordSystems::CSObjectKey>& GetGroupStack();
  CoordSystems::CSObjectKey& GetSelectedKey();

  MapWorkingRecord mapWorkingRecord;
  std::uint32_t addPointWords[4] = {0, 0, 0, 0};
  // The map screen's layer ids in renderer order, the points list's ids in list order, and the
  // name of the map made current last.
  std::vector<GUID> layerIds;
  std::vector<GUID> pointIds;
  std::wstring currentMapName;
  // The keyboard's one editing state (KeyboardEditorState, src/KeyboardCore), which every keyboard
  // request fills and the keyboard screen edits. Held untyped, since its type lies above this
  // base; GetKeyboardEditorState makes it on first use and is its only reader.
  std::shared_ptr<void> keyboardEditorState;
  // A position one screen computes and the next one shows (the arranged layer's mean for the
  // average point), its keys naming the system it is in; "$" and "$" while nothing was stored.
  CoordPoint sharedCoordinate;
};
