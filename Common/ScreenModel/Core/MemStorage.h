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

struct CoordinateSystemListPosition {
  std::int32_t position = 0;
  std::vector<std::wstring> texts;
};

struct CoordinateSystemListState {
  CoordinateSystemListPosition listModel;
  std::deque<CoordinateSystemListPosition> stack;
  CoordinateSystemListPosition current;
};

struct MapWorkingRecord {
  GUID objectId{};
  std::wstring text;
  std::vector<std::wstring> layerItems;
  std::int32_t first = 0;
  std::int32_t second = 0;
};

struct MemStorage {
  CoordinateSystemListState coordinateSystemList;
  MapWorkingRecord mapWorkingRecord;
  std::uint32_t addPointWords[4] = {0, 0, 0, 0};
  // The map screen's layer ids in renderer order, the points list's ids in list order, and the
  // name of the map made current last.
  std::vector<GUID> layerIds;
  std::vector<GUID> pointIds;
  std::wstring currentMapName;
  // The coordinate-system screens' group path, viewed system and compound choices. Its type
  // belongs to the screen models above Common (CoordSystems::GetCoordSystemSelection makes it on
  // first use and is its only reader), so it is held untyped; the shared_ptr keeps the deleter of
  // the type it was made with.
  std::shared_ptr<void> coordSystemSelection;
  // The keyboard's one editing state (KeyboardEditorState, src/KeyboardCore), which every keyboard
  // request fills and the keyboard screen edits. Held untyped for the same reason;
  // GetKeyboardEditorState makes it on first use and is its only reader.
  std::shared_ptr<void> keyboardEditorState;
  // A position one screen computes and the next one shows (the arranged layer's mean for the
  // average point), its keys naming the system it is in; "$" and "$" while nothing was stored.
  CoordPoint sharedCoordinate;
};
