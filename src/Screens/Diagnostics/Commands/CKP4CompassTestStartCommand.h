#pragma once
// "Start" of the compass test: calibrates first while the compass is not calibrated, otherwise
// begins a new run of four measurements.

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {

namespace Models {
class CKP4CompassTestResultCombinedModel;
}
namespace Screens {
class CKP4CompassTestScreen;
}

namespace Commands {
namespace CompassTest {

class CKP4CompassTestStartCommand : public CKP4TestCommandBase {
 public:
  CKP4CompassTestStartCommand(Screens::CKP4CompassTestScreen* screen, Models::CKP4CompassTestResultCombinedModel* model);
  void Do() override;
  Screens::CKP4CompassTestScreen* GetTestScreen() const;

 private:
  Models::CKP4CompassTestResultCombinedModel* model_;
};

}  // namespace CompassTest
}  // namespace Commands
}  // namespace Diagnostics
