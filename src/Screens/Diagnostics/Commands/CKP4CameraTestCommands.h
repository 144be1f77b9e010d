#pragma once
// The Start commands of the camera and video tests start nothing: the camera tests show the
// sensor's live picture from the screen's opening, the video test is judged on the external display.

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {
namespace Commands {

class CKP4NoActionCommand : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override {}
};

namespace TopCameraTest {
using CKP4StartCommand = CKP4NoActionCommand;
}
namespace BottomCameraTest {
using CKP4StartCommand = CKP4NoActionCommand;
}
namespace VideoTest {
using CKP4StartCommand = CKP4NoActionCommand;
}

}  // namespace Commands
}  // namespace Diagnostics
