#pragma once
// A column of eight square icon buttons beside a guidance field view. The panel is no kit object:
// the buttons are kit children of the screen, the panel only points at them, gives them images
// and commands and marks them available or not. The tractor panel and the hydro panels build on it.

#include <array>
#include <functional>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Core/KitTypes.h"

class CGUICompositeObject;
class CGUIObject;
class CKP4IconButton;
class ScreenBuilder;

class GuidancePanelBase {
 public:
  static constexpr int kButtonCount = 8;
  // The column's squares.
  static constexpr float kButtonSize = 40;
  // The gap under each button of the column.
  static constexpr float kRowGap = 5;
  // The rows' alignment in the builder's grid: the right-hand columns stand at the area's right.
  static constexpr int kAlignLeft = 0;
  static constexpr int kAlignRight = 1;

  struct Entry {
    ImageResource_t icon{};
    ImageResource_t selectedIcon{};
    CGUICommandPtr command;
    // The automation's name of the button.
    const char* automationId = "";
  };

  virtual ~GuidancePanelBase() = default;

  // The eight buttons, one to a row of the builder's grid (each row aligned by `alignment`, with
  // kRowGap under it), arranged in the grid's area as it stands.
  void BuildButtons(CGUICompositeObject& screen, ScreenBuilder& builder, int alignment,
                    const std::array<Entry, kButtonCount>& entries);

  // Stores the index of the button with the object's kit id; false (index kept) for any other.
  bool SelectPressedButton(const CGUIObject* object);
  int PressedIndex() const { return pressedIndex_; }

  void SetAvailable(int index, bool available);
  bool IsAvailable(int index) const;
  void ShowIcon(int index, ImageResource_t icon, ImageResource_t selectedIcon);
  ImageResource_t IconOf(int index) const;
  // Images and state of button 0 put back as when it was built.
  void RefreshFirstButton();

  CKP4IconButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  const std::vector<CKP4IconButton*>& Buttons() const { return buttons_; }

 protected:
  std::vector<CKP4IconButton*> buttons_;
  std::array<ImageResource_t, kButtonCount> icons_{};
  int pressedIndex_ = 0;
};
