/*
 * Lays out a column of icon buttons in the builder's grid, then finds, greys and re-images them by
 * index. BuildButtons has to run before any method that goes through Button, because that lookup
 * is bounds-checked and throws while the list is empty. The buttons' kit ids tie a press back to
 * an index, and the icon last set for each button is kept beside it for IconOf.
 */
#include "Screens/Bases/GuidancePanels/GuidancePanelBase.h"

#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"
#include "Controls/Wrappers/KitControls.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "Screens/Bases/GuidancePanels/GuidancePanelButton.h"

namespace {
// An unavailable button gets one image for all three states, so being selected does not change its
// background.
void SetBackgrounds(CKP4IconButton& button, bool available) {
  if (available) {
    SetIconButtonImages(button, IMG_CONTROLS_ACTIONSCREEN_EMPTY_ICON, IMG_CONTROLS_ACTIONSCREEN_EMPTY_ICON,
                        IMG_CONTROLS_ACTIONSCREEN_SELECTED_ICON);
  } else {
    SetIconButtonImages(button, IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON, IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON,
                        IMG_CONTROLS_ACTIONSCREEN_ACTIONSCREEN_ICON);
  }
}
}  // namespace

void GuidancePanelBase::BuildButtons(CGUICompositeObject& screen, ScreenBuilder& builder, int alignment,
                                     const std::array<Entry, kButtonCount>& entries) {
  GridLayout& grid = builder.GetGrid();
  buttons_.assign(kButtonCount, nullptr);
  for (int i = 0; i < kButtonCount; ++i) {
    grid.SetRowAlignment(alignment);
    auto* button = new GuidancePanelButton(&screen, kButtonSize, kButtonSize, builder.GetIdGenerator().Reserve(1));
    SetBackgrounds(*button, true);
    grid.AddCell(button);
    grid.SetRowGap(kRowGap);
    grid.NextRow();
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  // Arranging waits until all eight rows are in the grid. With squares of 40 and gaps of 5 the
  // column needs 8 * 40 + 7 * 5 = 355 from the first button's top to the last one's bottom.
  grid.Arrange();
  for (int i = 0; i < kButtonCount; ++i) {
    auto* button = static_cast<GuidancePanelButton*>(buttons_[static_cast<std::size_t>(i)]);
    const Entry& entry = entries[static_cast<std::size_t>(i)];
    SetButtonImages(*button, entry.icon, entry.selectedIcon, entry.selectedIcon);
    icons_[static_cast<std::size_t>(i)] = entry.icon;
    button->SetCommand(entry.command);
    button->SetAutoTestId(entry.automationId);
    button->RefreshIcon();
  }
}

// Kit ids are compared, not pointers. After a miss PressedIndex still answers the earlier press,
// or 0 if there was none, so the result must be checked first.
bool GuidancePanelBase::SelectPressedButton(const CGUIObject* object) {
  if (!object) return false;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    if (buttons_[static_cast<std::size_t>(i)]->GetID() == object->GetID()) {
      pressedIndex_ = i;
      return true;
    }
  }
  return false;
}

// The grey and disabled flags change together because IsAvailable needs both to be clear. The icon
// kept for IconOf is not touched.
void GuidancePanelBase::SetAvailable(int index, bool available) {
  CKP4IconButton& button = *Button(index);
  SetBackgrounds(button, available);
  button.SetGrayedOut(!available);
  button.SetDisabled(!available);
  button.RefreshIcon();
  button.InvalidateArea();
}

bool GuidancePanelBase::IsAvailable(int index) const {
  const CKP4IconButton& button = *Button(index);
  return !button.IsGrayedOut() && !button.IsDisabled();
}

// Button throws for a bad index before the unchecked write to icons_ is reached.
void GuidancePanelBase::ShowIcon(int index, ImageResource_t icon, ImageResource_t selectedIcon) {
  CKP4IconButton& button = *Button(index);
  SetButtonImages(button, icon, selectedIcon, selectedIcon);
  icons_[static_cast<std::size_t>(index)] = icon;
  button.RefreshIcon();
  button.InvalidateArea();
}

ImageResource_t GuidancePanelBase::IconOf(int index) const { return icons_.at(static_cast<std::size_t>(index)); }

// The empty check matters because Button(0) would throw before the column is built.
void GuidancePanelBase::RefreshFirstButton() {
  if (buttons_.empty()) return;
  SetAvailable(0, true);
}
