#pragma once
// Screen 9: which components a software update covers, one check box bound to each component's
// setting. The device's own edition has one box, captioned by the device kind when the screen is
// made; the QX editions have none. Every change is written at once.

#include <functional>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CheckBoxControl;

class CKP4ApplicationChoosing : public CKP4BaseScreen {
 public:
  explicit CKP4ApplicationChoosing(const ScreenCreateArgs& args);

  // The edition box's caption of a device kind, null for none.
  static const wchar_t* EditionCaption(int deviceKind);
  // Where the screen asks for the device kind (GetDeviceKind when unset); tests and the gallery.
  static void SetDeviceKindSource(std::function<int()> source);

  // Null where the kind has no edition box.
  CKP4CheckBoxControl* GetEditionBox() const { return edition_; }

 private:
  CKP4CheckBoxControl* edition_ = nullptr;
};
