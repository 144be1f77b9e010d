#pragma once
// What the maps screens share: the current map's name, the "Coordinate System" row over the
// favourites (a favourite without a transformation is replaced by WGS-84 first) and the keyboard
// on the map's name and abbreviation.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/eC_String.h"

class ScreenBuilder;

namespace MapScreenStuff {

constexpr int kFavoritesScreenId = 92;

// Empty without a current map.
std::wstring CurrentMapName();
// The favourites are made ready for a new or re-systemed map: a transformable selection, this
// screen to come back to, no favourites without a transformation listed. Then the row.
void AddMapCoordinateSystemRow(ScreenBuilder& builder, const eC_String& context, int returnScreenId);
// The keyboard on "Stng/Maps/DbName" and "Stng/Maps/DbAbrv" together (name, "$", abbreviation),
// through the name editor's models; its OK writes both settings and goes back.
CGUICommandPtr MakeMapNameEditorCommand();
// The name row (the keyboard on "Stng/Maps/DbName" and "Stng/Maps/DbAbrv") and the coordinate
// system row, one above the other across the width; the grid is arranged.
void AddMapNameAndSystemRows(ScreenBuilder& builder, const eC_String& context, int returnScreenId, float width);
// The selected favourite's name; empty when there is none.
std::wstring SelectedFavoriteName();

}  // namespace MapScreenStuff
