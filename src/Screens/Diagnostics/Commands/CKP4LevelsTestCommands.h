#pragma once
// The commands of the levels test: the automated walk through the five areas ("Start"), the
// test of one area (its icon button), the measurement of the area a prompt shows ("Start Test
// Measure") and "Cancel" of a prompt. An area passes when each of the three values lies within
// 2 degrees of what the area expects, both bounds excluded.

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {

namespace Models {
class CKP4LevelAreaTestPartialModel;
class CKP4LevelsTestCombinedModel;
}  // namespace Models
namespace Screens {
class CKP4LevelsTestScreen;
}

namespace Commands {
namespace LevelsTest {

using Area = Models::CKP4LevelAreaTestPartialModel;
using Model = Models::CKP4LevelsTestCombinedModel;

// The verdict of one measurement: Passed or Failed.
int EvaluateArea(const Area& area, double tilt1, double tilt2, double rotation);
// Starts the orientation readings; a failure is shown and logged, the test goes on.
void StartOrientationReadings();

class CKP4LevelsTestStartCommand : public CKP4TestCommandBase {
 public:
  CKP4LevelsTestStartCommand(Screens::CKP4LevelsTestScreen* screen, Model* model);
  void Do() override;

 private:
  Model* model_;
};

class CKP4SingleLevelTestStartCommand : public CKP4TestCommandBase {
 public:
  CKP4SingleLevelTestStartCommand(Screens::CKP4LevelsTestScreen* screen, Area* area, Model* model);
  void Do() override;

 private:
  Area* area_;
  Model* model_;
};

class CKP4SingleLevelTestMeasureCommand : public CKP4TestCommandBase {
 public:
  CKP4SingleLevelTestMeasureCommand(Screens::CKP4LevelsTestScreen* screen, Area* area, Model* model);
  void Do() override;
  Area* GetArea() const { return area_; }

 private:
  Area* area_;
  Model* model_;
};

class CKP4LevelTestCancelCommand : public CKP4TestCommandBase {
 public:
  CKP4LevelTestCancelCommand(Screens::CKP4LevelsTestScreen* screen, Model* model);
  void Do() override;

 private:
  Model* model_;
};

}  // namespace LevelsTest
}  // namespace Commands
}  // namespace Diagnostics
