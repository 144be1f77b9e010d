#pragma once
// "Local 4+3": proposes the name of the new local system in "Stng/Maps/LocalSystemName",
// marks the localization model as new and opens the "Localization" screen.

#include "Commands/SwitchToScreen.h"

class CAddLocalizationCommand : public Commands::SwitchToScreen {
 public:
  CAddLocalizationCommand();
  void Do() override;
  virtual bool CanAdd() { return true; }
  virtual bool PrepareLocalSystemName();
};
