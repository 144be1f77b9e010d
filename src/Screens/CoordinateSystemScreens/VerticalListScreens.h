#pragma once
// Screens 126 "Height System" and 95 "Geoid": the compound model's height systems and geoids.
// ">>>" marks the current choice, "***" the geoids of the chosen height system. Apply takes
// the chosen row into the model and goes back; Back changes nothing. Opening either screen
// resets the model's chosen row to the current choice, so a row left over from the other list
// never reaches this one's Apply.

#include "Commands/SwitchToScreen.h"
#include "Screens/CoordinateSystemScreens/IconListScreen.h"

class CKP4HeightSystemScreen : public IconListScreen {
 public:
  explicit CKP4HeightSystemScreen(const ScreenCreateArgs& args);
  virtual void FillTable();
};

class CKP4GeoidScreen : public IconListScreen {
 public:
  explicit CKP4GeoidScreen(const ScreenCreateArgs& args);
  virtual void FillTable();
};

class CKP4HeightSystemBackScreen : public Commands::BackScreenCommand {
 public:
  void Do() override;
};

class CKP4GeoidBackScreen : public Commands::BackScreenCommand {
 public:
  void Do() override;
};
