#pragma once
// Screen 112 "Define AB line": points A and B by coordinates ("Stng/Cogo/DefineABLine/Point1|2");
// "Apply" makes them the field's AB line. Reached from 121 "Open Field".

#include "Screens/Bases/BaseCoGoScreen.h"

class CKP4GuidanceABLine : public BaseCoGoScreen {
 public:
  static constexpr int kScreenId = 112;

  explicit CKP4GuidanceABLine(const ScreenCreateArgs& args);

  // A and B into the selection's named points, as their settings hold them; the command judges.
  bool GetInputPoints(MapControl::MapSelection& selection, bool& error);
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
};

namespace GuidanceCommands {

// The two picked points as the field's AB line: in the field frame (its origin at A when it is
// not set yet), then planned and back to 113; "Can't create AB line" when the engine refuses them.
class SetABLineApplyCommand : public CGUICommand {
 public:
  explicit SetABLineApplyCommand(CKP4GuidanceABLine& screen) : screen_(screen) {}
  void Do() override;
  bool Applied() const { return applied_; }

 private:
  CKP4GuidanceABLine& screen_;
  bool applied_ = false;
};

}  // namespace GuidanceCommands
