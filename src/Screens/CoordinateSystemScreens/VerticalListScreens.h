#pragma once
// Screens 126 "Height System" and 95 "Geoid": the compound model's height systems and geoids.
// ">>>" marks the current choice, "***" the geoids of the chosen height system. Apply takes
// the chosen row into the model and goes back; Back changes nothing. The list chooses its first
// row when it is filled, as a tap would; an empty geoid list leaves the model's chosen row as the
// other list left it, which the model refuses when it is no geoid.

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
