#pragma once
// Screen 9: which components a software update covers, one check box bound to each component's
// setting. The device's own edition has one box, captioned by the device kind; the QX editions
// have none. Every change is written at once.

#include <functional>
#include <utility>
#include <vector>

#include "ScreenFramework/Grid/GridLayout.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4CheckBoxControl;

class CKP4ApplicationChoosing : public CKP4BaseScreen {
 public:
  explicit CKP4ApplicationChoosing(const ScreenCreateArgs& args);

  // The edition box's caption of a device kind, null for none.
  static const wchar_t* EditionCaption(int deviceKind);
  // Where the screen asks for the device kind (GetDeviceKind when unset); tests and the gallery.
  static void SetDeviceKindSource(std::function<int()> source);

  // Shows the edition box of that device kind, none for 4 and 5 (the screen asks the source when made).
  void ApplyDeviceKind(int deviceKind);
  // Null where the kind has no edition box.
  CKP4CheckBoxControl* GetEditionBox() const { return edition_; }

 private:
  CKP4CheckBoxControl* edition_ = nullptr;
  std::vector<std::pair<int, CKP4CheckBoxControl*>> editions_;
  // The row of the edition boxes with all of them, and its number in the grid.
  GridLayout::Row editionCells_;
  int editionRow_ = 0;
};
