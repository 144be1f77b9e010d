#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"

#include <cmath>
#include <utility>
#include <vector>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"

namespace ActionScreen {

namespace {

RtkReceiverFinder& Finder() {
  static RtkReceiverFinder finder;
  return finder;
}

}  // namespace

void SetRtkReceiverFinder(RtkReceiverFinder finder) { Finder() = std::move(finder); }

WQRM::WQReceiver* FindRtkReceiver() {
  if (Finder()) return Finder()();
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices ? devices->GetReceiver() : nullptr;
}

WQRM::RtkMultiEngine* FindRtkMultiEngine() {
  WQRM::WQReceiver* receiver = FindRtkReceiver();
  return receiver ? &receiver->GetRtkMultiEngine() : nullptr;
}

std::optional<int> LastCorrectionAge() {
  WQRM::WQReceiver* receiver = FindRtkReceiver();
  if (receiver == nullptr) return std::nullopt;
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
  // Without a correction link there are no corrections to age, whatever else the epoch says.
  if (!solution || !solution->HasData(WQRM::kFlagDataLinks)) return std::nullopt;
  const std::vector<WQRM::DataLinkRecord>& links = solution->GetDataLinks();
  if (links.empty()) return std::nullopt;
  // The solution's own age (from its NMEA position) is the finer; a board whose NMEA output
  // does not reach the program still gives its first link's age in whole seconds.
  return CorrectionAgeSeconds(solution->GetRecord().GetCorrectionAge(), links.front().value1);
}

}  // namespace ActionScreen
