#include "Platform/kp4_wince/ProgramTimeReaders.h"

#include "Core/Time/TimeSource.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverData/Epochs/IEpochSolution.h"

namespace AppStartup {

void InstallTimeReaders(WQKP4DeviceManager& devices) {
  WQKP4DeviceManager* manager = &devices;
  Core::SetTimeTypeReader([manager] { return manager->GetSystemState().timeType.load(); });
  Core::SetHour24Reader([manager] { return manager->GetSystemState().hour24.load(); });
  Core::SetLastEpochTimeReader([manager](SYSTEMTIME& time) {
    WQRM::WQReceiver* receiver = manager->GetReceiver();
    if (!receiver) return false;
    const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    if (!solution) return false;
    time = *solution->GetTime();
    // An epoch that carried no time leaves its calendar all zero.
    return time.wYear != 0;
  });
}

void RemoveTimeReaders() {
  Core::SetLastEpochTimeReader({});
  Core::SetHour24Reader({});
  Core::SetTimeTypeReader({});
}

}  // namespace AppStartup
