/*
 * Has the command's screen show its picture if it is a camera test screen; otherwise it does
 * nothing.
 */
#include "Screens/Diagnostics/Commands/CKP4CameraTestCommands.h"

#include "Screens/Diagnostics/Screens/CKP4CameraTestScreens.h"

namespace Diagnostics {
namespace Commands {

void CKP4ShowCameraCommand::Do() {
  if (auto* screen = dynamic_cast<Screens::CKP4CameraTestScreenBase*>(GetScreen())) screen->ShowPicture();
}

}  // namespace Commands
}  // namespace Diagnostics
