#pragma once
// The common part of "Add Antenna" (253) and "Edit Antenna" (255): the staged external-antenna
// settings as value buttons, the definitions and offset screens, and "Cancel" / "Apply", where
// "Apply" writes the user antenna file built from the staged settings. A value that is not a
// number or a file that cannot be written is reported and the screen stays.

#include <string>
#include <vector>

#include "AntennaData/UserAntenna.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class UserAntennaScreen : public CKP4BaseScreen {
 public:
  // False, with the message shown, when the staged values make no antenna or the file was not
  // written; the add screen also refuses a missing Id (said) and a name already used (silently).
  virtual bool StoreAntenna() = 0;

 protected:
  UserAntennaScreen(const ScreenCreateArgs& args, const wchar_t* context, const wchar_t* heightCaption);
  // Builds the record (north and east offsets staged only on an edit), writes it and reports.
  bool WriteStaged(bool withNorthEast);
  void ShowText(const wchar_t* text) const;

 private:
  const wchar_t* context_;
};
