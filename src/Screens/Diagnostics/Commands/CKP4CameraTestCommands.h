#pragma once
// The Start commands of the camera and video tests: the cameras' shows the sensor's live picture;
// the video test's changes nothing (the operator checks the external display).

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"

namespace Diagnostics {
namespace Commands {

class CKP4ShowCameraCommand : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override;
};

class CKP4NoActionCommand : public CKP4TestCommandBase {
 public:
  using CKP4TestCommandBase::CKP4TestCommandBase;
  void Do() override {}
};

namespace TopCameraTest {
using CKP4StartCommand = CKP4ShowCameraCommand;
}
namespace BottomCameraTest {
using CKP4StartCommand = CKP4ShowCameraCommand;
}
namespace VideoTest {
using CKP4StartCommand = CKP4NoActionCommand;
}

}  // namespace Commands
}  // namespace Diagnostics
