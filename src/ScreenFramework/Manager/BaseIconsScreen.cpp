/*
 * Saves the positions of the screen's home-screen buttons by object id and moves the objects with
 * those ids back when the screen is initialized.
 */
#include "ScreenFramework/Manager/BaseIconsScreen.h"

#include "Controls/Buttons/CKP4HomeScreenButton.h"

void BaseIconsScreen::FillDto(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::FillDto(dto);
  // Null for an empty pointer or another kind of record; the focus saved above is then all that is
  // kept.
  auto* record = dynamic_cast<BaseIconsScreenDto*>(dto.get());
  if (!record) return;
  for (std::size_t i = 0; i < GetNumberOfChildren(); ++i) {
    CGUIObject* child = GetChild(i);
    if (dynamic_cast<CKP4HomeScreenButton*>(child))
      record->tilePositions.push_back({child->GetID(), child->GetRelXPos(), child->GetRelYPos()});
  }
}

void BaseIconsScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  if (const auto* record = dynamic_cast<const BaseIconsScreenDto*>(dto.get())) {
    for (const BaseIconsScreenDto::TilePosition& tile : record->tilePositions) {
      CGUIObject* child = tile.objectId != NO_HANDLE ? GetObjectByID(tile.objectId) : nullptr;
      // An id may also resolve to the screen itself, which must not be moved.
      if (!child || child == this) continue;
      child->SetXPos(tile.x);
      child->SetYPos(tile.y);
    }
  }
  InvalidateArea();
}
