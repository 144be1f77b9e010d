#pragma once
// The commands of the map management screens: naming a new map, creating it, opening, renaming
// and deleting a stored map. Naming and renaming are two steps: the first loads the name editor
// and opens the keyboard, the keyboard's OK runs the second. Names typed on the keyboard are
// checked (MapNameCheck.h) before they reach a map command.

#include "Commands/SwitchToScreen.h"
#include "GuiKit/Core/eC_String.h"

namespace Commands {

constexpr int kMapScreenId = 203;

class NewMapName : public SwitchToScreen {
 public:
  NewMapName() : SwitchToScreen(kKeyboardScreenId, nullptr, kForward) {}
  void Do() override;
};

class NewMapNameStep2 : public BackScreenCommand {
 public:
  void Do() override;
};

class RenameMap : public SwitchToScreen {
 public:
  RenameMap() : SwitchToScreen(kKeyboardScreenId, nullptr, kForward) {}
  void Do() override;
  eC_String mapName;
};

class RenameMapStep2 : public BackScreenCommand {
 public:
  void Do() override;
};

class DeleteMap : public BackScreenCommand {
 public:
  void Do() override;
  eC_String mapName;
};

class OpenMapScreen : public SwitchToScreen {
 public:
  OpenMapScreen() : SwitchToScreen(kMapScreenId, nullptr, kForward) {}
  void Do() override;
  eC_String mapName;
};

class AddMapCommand : public SwitchToScreen {
 public:
  AddMapCommand() : SwitchToScreen(kMapScreenId, nullptr, kForward) {}
  void Do() override;

 private:
  void Create();
};

}  // namespace Commands
