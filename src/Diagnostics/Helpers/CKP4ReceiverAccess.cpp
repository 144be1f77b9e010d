#include "Diagnostics/Helpers/CKP4ReceiverAccess.h"

#include <cmath>
#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverServices/ReceiverParameters.h"

namespace Diagnostics {
namespace Helpers {
namespace {

class DeviceManagerReceiver : public IKP4ReceiverAccess {
 public:
  // The device manager's board state, not the command port: the port is up before the board's
  // work has started, and while the board is brought up it takes no calibration switch.
  bool IsBoardConnected() override {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager && manager->GetSystemState().IsGnssBoardReady();
  }
  int SetCompassCalibration(bool on) override {
    WQRM::WQReceiver* receiver = Receiver();
    if (!receiver) return WQRM::ReplyCode::NoConnection;
    return ReceiverParameters::SetCompassCalibration(receiver->GetReceiverModel(WQRM::Command), on);
  }
  int SetImuCalibration(bool on) override {
    WQRM::WQReceiver* receiver = Receiver();
    if (!receiver) return WQRM::ReplyCode::NoConnection;
    return receiver->GetOrientationManager().SetImuCalibration(on);
  }
  bool StartOrientation() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver && receiver->GetOrientationManager().Start();
  }
  double GetHeading() override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver ? receiver->GetOrientationManager().GetHeading() : std::nan("");
  }
  bool GetOrientation(WQRM::AttitudeTriple& out) override {
    WQRM::WQReceiver* receiver = Receiver();
    return receiver && receiver->GetOrientationManager().GetOrientation(out);
  }

 private:
  static WQRM::WQReceiver* Receiver() {
    WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
    return manager ? manager->GetReceiver() : nullptr;
  }
};

std::mutex& AccessLock() {
  static std::mutex lock;
  return lock;
}
std::shared_ptr<IKP4ReceiverAccess>& Installed() {
  static std::shared_ptr<IKP4ReceiverAccess> access;
  return access;
}

}  // namespace

IKP4ReceiverAccess& GetReceiverAccess() {
  static DeviceManagerReceiver deviceManager;
  std::lock_guard<std::mutex> guard(AccessLock());
  return Installed() ? *Installed() : deviceManager;
}

void SetReceiverAccess(std::shared_ptr<IKP4ReceiverAccess> access) {
  std::lock_guard<std::mutex> guard(AccessLock());
  Installed() = std::move(access);
}

}  // namespace Helpers
}  // namespace Diagnostics
