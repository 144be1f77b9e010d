#pragma once
// The grid of key buttons of one key set at the bottom of a key-editor screen. Sizes are key units
// of the style's "KeyControl" metrics (key W x H, gaps G and V): w units are w*W + (w-1)*G wide.
// Row i starts 8 + i*(H+V) from the control's top and is centred. A button posts its key-down
// command when pressed and its key-up command when released; both call the screen later, on the
// GUI thread. The control keeps only its buttons and their key ids, never the key set.

#include <set>
#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Grid/GridLayout.h"
#include "KeyboardCore/Keys/CKP4KeySet.h"
#include "StyleAccessors.h"

class CKP4BaseKeyEditorScreen;
class CKP4ButtonControl;
class ScreenBuilder;

namespace KP4Keyboard {

// What a key button posts when it is pressed (key down) and when it is released (key up): the key's
// id and switch for the key-editor screen.
class CKP4KeyDownCommand : public CGUICommand {
 public:
  CKP4KeyDownCommand(std::wstring keyId, CKP4KeySwitch keySwitch, CKP4BaseKeyEditorScreen* screen)
      : keyId_(std::move(keyId)), screen_(screen), keySwitch_(std::move(keySwitch)) {}
  void Do() override;

 private:
  std::wstring keyId_;
  CKP4BaseKeyEditorScreen* screen_;
  CKP4KeySwitch keySwitch_;
};

class CKP4KeyUpCommand : public CGUICommand {
 public:
  CKP4KeyUpCommand(std::wstring keyId, CKP4KeySwitch keySwitch, CKP4BaseKeyEditorScreen* screen)
      : keyId_(std::move(keyId)), screen_(screen), keySwitch_(std::move(keySwitch)) {}
  void Do() override;

 private:
  std::wstring keyId_;
  CKP4BaseKeyEditorScreen* screen_;
  CKP4KeySwitch keySwitch_;
};

class CKP4KeySetControl : public CGUICompositeObject {
 public:
  CKP4KeySetControl(CKP4BaseKeyEditorScreen* parent, float width, float height, ScreenBuilder& builder,
                    const KeySetPtr& keySet, const StylesGen::IControlTemplates& templates, ObjectHandle_t id);

  // Keys whose id is in the set are disabled and greyed out, all others enabled.
  void DisableKeys(const std::set<std::wstring>& keyIds);
  // The first key button with the id takes the focus; false when there is none or it cannot.
  bool FocusKey(const std::wstring& keyId);

  const std::vector<CGUIObject*>& GetKeyButtons() const { return keyButtons_; }
  const std::vector<std::wstring>& GetKeyIds() const { return keyIds_; }
  // The button of the first key with the id, null when there is none.
  CGUIObject* FindKey(const std::wstring& keyId) const;

  // The key metrics of the style's "KeyControl" group, as they stand: the theme sizes the keys of
  // each key-editor style so that its widest layout and its four rows fit the screen.
  struct KeyMetrics {
    float width, height, horizontalGap, verticalGap;
  };
  static KeyMetrics MetricsOf(const StylesGen::IKeyControl& style);
  // Key units to pixels.
  static float Width(float units, const KeyMetrics& keys);
  static float Height(float units, const KeyMetrics& keys);
  const KeyMetrics& GetKeyMetrics() const { return keys_; }

  bool DoDraw() override;
  bool FocusFirst() override;

 private:
  // The key's own colour at rest over the style's key backgrounds.
  void ApplyKeyLook(CKP4ButtonControl& button, const KeyColour& colour) const;
  CGUIObject* MakeKey(const CKP4SimpleKeyDescription& key, CKP4BaseKeyEditorScreen* screen, GridLayout::Row& row);
  void AddBlank(float units, GridLayout::Row& row);

  ScreenBuilder& builder_;
  StylesGen::IControlTemplates templates_;
  KeyMetrics keys_;
  std::vector<CGUIObject*> keyButtons_;
  std::vector<std::wstring> keyIds_;
  GridLayout::Rows rows_;
};

}  // namespace KP4Keyboard
