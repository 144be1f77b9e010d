#pragma once
// Screen 87: one layer's name (on the keyboard), coordinate system (among the favourites: the
// layer's own is selected on the way in) and drawing style (colour, font, line width, preset). The layers screen has put the layer into the edit-layer model and
// its style into the temporary settings. "Apply" stores a newly chosen system (with the layer's
// name) first, then checks the style's values before it writes the style and the layer. A layer
// without a style gets one of its own.

#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4EditLayer : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 87;
  static constexpr int kKeyboardScreenId = 174;

  explicit CKP4EditLayer(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  // Throws "Can't find layer" before anything is written; "Can't get style", "Invalid style
  // drawing preset name" or "Unknown color name" before the style is written.
  static void ApplyLayerEdits();
  // The list editor's entries of the colour and the font: each colour on itself, each font name
  // in its own font. A name that is no colour leaves its entry as it was.
  static void DecorateColorEntry(CKP4ValueButtonControl* entry, const std::wstring& text);
  static void DecorateFontEntry(CKP4ValueButtonControl* entry, const std::wstring& text);

  CKP4ValueButtonControl* GetColorButton() const { return colorButton_; }
  CKP4ValueButtonControl* GetFontButton() const { return fontButton_; }

 private:
  // The keyboard's next request: the model's layer name, written back on confirmation.
  void PrepareNameEditor();
  CKP4ValueButtonControl* colorButton_ = nullptr;
  CKP4ValueButtonControl* fontButton_ = nullptr;
};
