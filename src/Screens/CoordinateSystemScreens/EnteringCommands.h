#pragma once
// The commands that walk the catalogue tree: entering a group (push it, show the selection
// again), entering a system (push it, make it the viewed one, show its compound screen) and
// going back up the path from the compound screen.

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenModel/CoordSystems/CSObjectKey.h"

class CKP4GroupEnteringCommand : public CGUICommand {
 public:
  explicit CKP4GroupEnteringCommand(CoordSystems::CSObjectKey key) : key_(std::move(key)) {}
  void Do() override;
  const CoordSystems::CSObjectKey& GetKey() const { return key_; }

 private:
  const CoordSystems::CSObjectKey key_;
};

class CKP4CSEnteringCommand : public CGUICommand {
 public:
  explicit CKP4CSEnteringCommand(CoordSystems::CSObjectKey key) : key_(std::move(key)) {}
  void Do() override;
  const CoordSystems::CSObjectKey& GetKey() const { return key_; }

 private:
  const CoordSystems::CSObjectKey key_;
};

// Pops the innermost key; back to the selection while keys remain, else to the coordinate
// system screen.
class CKP4GroupBackScreen : public CGUICommand {
 public:
  void Do() override;
};
