/*
 * Switches the modem by writing the receiver's mode parameter, and Bluetooth by a command line on
 * the board's own port; no reply is checked, so false means only that no receiver model is set.
 */
#include "DeviceModel/ComBoard_Model/ComBoardKordaModel.h"

bool ComBoardKordaModel::SwitchModule(int module, bool on) {
  if (!receiver_) return false;
  if (module == 0) {
    if (on) {
      std::string state;
      receiver_->GetParameter("modem/c/state", state, kParameterTimeoutMs);
      if (state.find("ready") == std::string::npos) receiver_->SetParameter("modem/c/mode", "uhf", kParameterTimeoutMs);
    } else {
      receiver_->SetParameter("modem/c/mode", "off", kParameterTimeoutMs);
    }
    return true;
  }
  if (module == 3) {
    if (!IsPortOpen()) Connect();
    WriteLine(on ? "PORT BT ON\r\n" : "PORT BT OFF\r\n");
  }
  return true;
}
