#pragma once
// The GNSS receiver as the map data access and the map screens reach it, over the device
// manager's receiver: the spectrum run's recording into the map (the receiver's identification,
// its kept spectrum snapshot and signal statistics, parameter writes) and the removal of a
// receiver log file that a map resource kept on the receiver names. Installed once the device
// manager is up, removed before it closes; a receiver that is gone or silent answers as none.

#include <string>

#include "Core/Maps/ReceiverLogFiles.h"
#include "MapAccess/ReceiverServices.h"
#include "ReceiverConnection/IReceiverModel.h"

class WQKP4DeviceManager;

namespace WQRM {
class IFSpectrumSnapshot;
struct GnssAnalysisSnapshot;
}  // namespace WQRM

namespace AppStartup {

// The snapshot as the map stores it: antenna, cable, the radio flags (the same bits) and per
// channel 1 to 5 (GPS L1, L2, L5, GLONASS L1, L2) the measured AGC, its RMS and the nominal AGC,
// the level the band would show without interference (its cable loss plus its antenna
// correction, an absent part counting 0); NaN for a band the measurement did not deliver.
MapAccess::IFSpectrumSnapshot ToMapSnapshot(const WQRM::IFSpectrumSnapshot& snapshot);
// Per channel the C/A-code (signal 1) and P-code (signal 2) S/N loss of the last closed interval,
// the spread of the series and the satellite count.
MapAccess::SignalStatistics ToMapStatistics(const WQRM::GnssAnalysisSnapshot& analysis);

// "remove,/log/<name>:a" on the model; the reply code, 0 without a connected model or for a name
// that could leave the log folder.
int RemoveLogFileOn(const WQRM::ReceiverModelPtr& model, const std::string& name, int timeoutMs);

class ProgramMapReceiver : public MapAccess::IReceiverServices, public Core::IReceiverLogFiles {
 public:
  explicit ProgramMapReceiver(WQKP4DeviceManager& devices) : devices_(devices) {}

  bool SetParameter(const std::string& path, const std::string& value) override;
  std::string Identification() override;
  std::shared_ptr<const MapAccess::IFSpectrumSnapshot> SpectrumSnapshot() override;
  std::shared_ptr<const MapAccess::SignalStatistics> Statistics() override;
  int RemoveLogFile(const std::string& name, int timeoutMs) override;

 private:
  WQKP4DeviceManager& devices_;
};

// After WQKP4DeviceManager::Init; the manager outlives the installation.
void InstallMapReceiver(WQKP4DeviceManager& devices);
// Before the device manager closes.
void RemoveMapReceiver();

}  // namespace AppStartup
