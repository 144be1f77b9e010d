#pragma once
// The calculator's display row (Value1, the operation sign, Value2, "=", Value3), its message
// line and the memory key, as controls of the screen's tree, and how the calculator's state and
// button looks are copied onto them.

#include <map>
#include <string>

#include "Calculator/ButtonStateMap.h"
#include "Calculator/CalculatorState.h"
#include "Controls/Base/StyleValues.h"
#include "StyleAccessors.h"

class CGUIObject;
class CKP4BaseKeyEditorScreen;
class CKP4ButtonControl;
class CKP4ColouredButtonControl;
class CKP4LabelControl;
class ScreenBuilder;

namespace KP4Keyboard {
class CKP4KeySetControl;
}

namespace KP4Calculator {

class CalculatorDisplayPanel {
 public:
  // Lays out the display row and the message line on the builder's grid; the key width and gap
  // are those the key-set control below will use, so the displays line up with the keys.
  CalculatorDisplayPanel(CKP4BaseKeyEditorScreen* screen, ScreenBuilder& builder,
                         const StylesGen::IControlTemplates& templates, float keyWidth, float keyGap);

  void AttachKeySet(KP4Keyboard::CKP4KeySetControl* keySet);
  // Focus moves between the display row and the key rows; "Clear" and "=" reach each other.
  void LinkNavigation(ScreenBuilder& builder);
  void Refresh(const CalculatorState& state, const ButtonStateMap& buttons);

  CKP4ColouredButtonControl* GetDisplay(int index) const { return displays_[index]; }
  CKP4LabelControl* GetCaptionLabel(int index) const { return captions_[index]; }
  CKP4ButtonControl* GetMemoryKey() const { return memoryKey_; }
  KP4Keyboard::CKP4KeySetControl* GetKeySet() const { return keySet_; }

  // Texts longer than this take the small long-value text.
  static constexpr std::size_t kLongValue = 10;
  // Whether the control shows its text in the long-value style.
  bool ShowsLongValue(const CKP4ButtonControl* control) const;

 private:
  CKP4ColouredButtonControl* CreateValueDisplay(CKP4BaseKeyEditorScreen* screen, ScreenBuilder& builder,
                                                const std::wstring& keyId, float width);
  void SetValueText(CKP4ButtonControl* control, const std::wstring& text);
  static void ApplyButtonState(CGUIObject* control, const CalculatorButtonState* entry);

  // A control's text styles at rest, focused and greyed out.
  struct TextLooks {
    TextStyleValues normal;
    TextStyleValues active;
    TextStyleValues disabled;
  };
  TextLooks LongValueLooks(const TextLooks& own) const;

  StylesGen::IControlTemplates templates_;
  // The looks each value control was built with, and whether the long-value looks replace them.
  std::map<const CKP4ButtonControl*, std::pair<TextLooks, bool>> valueLooks_;
  CKP4ColouredButtonControl* displays_[3] = {nullptr, nullptr, nullptr};
  CKP4LabelControl* captions_[3] = {nullptr, nullptr, nullptr};
  CKP4ButtonControl* memoryKey_ = nullptr;
  KP4Keyboard::CKP4KeySetControl* keySet_ = nullptr;
};

}  // namespace KP4Calculator
