#include "DeviceManager/ExternalPower.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"

bool IsExternalPowerPresent(WQKP4DeviceManager* devices) {
  if (!devices) return true;
  WQPowerBoard* board = devices->GetPowerBoard();
  if (!board) return true;
  return board->IsPowerSufficient(devices->GetSystemState().GetLedStates());
}
