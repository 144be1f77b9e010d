/*
 * Sets or clears the GUI's input lock from the current tilt on each timer call. UpdateInputLock
 * decides by orientation, and its false result makes OnTimer release the lock.
 */
#include "Core/Controllers/UserInputController.h"

#include <cmath>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Settings/SettingAccessors.h"

void UserInputController::OnTimer() {
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  if (!status || !status->IsHomeShown()) return;
  if (status->GetGnssBoardState() != Core::kGnssBoardWorking) {
    ReleaseInputLock();
    return;
  }
  if (!UpdateInputLock()) ReleaseInputLock();
}

bool UserInputController::UpdateInputLock() {
  if (!Settings::GetValueBoolById("Stng/Common/System/LockUserInput")) return false;
  Core::IDeviceStatus* status = Core::GetDeviceStatus();
  double pitch = 0;
  double roll = 0;
  double heading = 0;
  if (!status || !status->GetOrientation(pitch, roll, heading)) return false;
  // Pitch counts in one direction only: -40 does not lock, while a roll of -20 does.
  const bool lock = pitch > kTiltLimitDegrees || std::fabs(roll) > kTiltLimitDegrees;
  Core::IGuiRequests* gui = Core::GetGuiRequests();
  // Acts only on a change, so a steady tilt causes no repeated repaint.
  if (gui && lock != gui->IsInputLocked() && status->IsHomeShown()) {
    gui->SetInputLocked(lock);
    gui->PostInvalidateAll();
  }
  return true;
}

void UserInputController::ReleaseInputLock() {
  Core::IGuiRequests* gui = Core::GetGuiRequests();
  if (gui && gui->IsInputLocked()) gui->SetInputLocked(false);
}
