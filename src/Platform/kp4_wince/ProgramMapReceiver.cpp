/*
 * Answers the map's and the core's requests to the GNSS receiver by asking the device manager for
 * the receiver at each call, so a missing one gives false, an empty string, null or 0. Kept
 * spectrum and analysis data are converted into separate map structures before they are handed
 * out. One instance, owned by a function-local static, is registered with both users through raw
 * pointers, which is why installation and removal follow a fixed order.
 */
#include "Platform/kp4_wince/ProgramMapReceiver.h"

#include <cmath>
#include <memory>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/ReceiverFileService.h"
#include "SpectrumModel/GnssAnalysisSnapshot.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"

namespace AppStartup {

namespace {

// Channels 1 to 5 are the bands of the same numbers.
constexpr EFrequencyBand kChannelBands[5] = {Gnss::FrequencyBand::GPSL1, Gnss::FrequencyBand::GPSL2,
                                             Gnss::FrequencyBand::GPSL5, Gnss::FrequencyBand::GLNL1,
                                             Gnss::FrequencyBand::GLNL2};

double OrZero(double value) { return std::isnan(value) ? 0.0 : value; }

MapAccess::SignalStatistic SignalOf(const WQRM::GnssSignalResults& results, int signal) {
  MapAccess::SignalStatistic statistic;
  statistic.snr = WQRM::GetSnrMean(results, signal);
  statistic.rms = WQRM::GetSnrDeviation(results, signal);
  statistic.satellites = WQRM::GetSnrCount(results, signal);
  return statistic;
}

// The owner of the installed object; MapAccess and Core are given only its raw address. It is
// empty before installation and after removal.
std::unique_ptr<ProgramMapReceiver>& Installed() {
  static std::unique_ptr<ProgramMapReceiver> installed;
  return installed;
}

}  // namespace

MapAccess::IFSpectrumSnapshot ToMapSnapshot(const WQRM::IFSpectrumSnapshot& snapshot) {
  MapAccess::IFSpectrumSnapshot map;
  map.internalAntenna = snapshot.IsInternalAntenna();
  map.cableName = snapshot.GetCableType();
  map.cableLength = snapshot.GetCableLength();
  // Keeps the low six bits and drops the rest: 0x45 becomes 0x05.
  map.flags = static_cast<unsigned>(snapshot.GetFlags()) & 0x3Fu;
  for (int i = 0; i < 5; ++i) {
    const BandSpectrumResult* band = snapshot.GetResult(kChannelBands[i]);
    // A band without a result or without a mean keeps the channel's initial values; the index
    // still advances, so later bands stay in their own channels.
    if (!band || std::isnan(band->AgcMean)) continue;
    map.channels[i].measured = band->AgcMean;
    map.channels[i].rms = band->AgcRms;
    // Each part is cleaned before adding, because NaN plus a number is NaN: a missing cable loss
    // with a correction of 3.5 gives 3.5 instead of losing the sum.
    map.channels[i].nominal = OrZero(band->CableLoss) + OrZero(band->AntennaCorrection);
  }
  return map;
}

MapAccess::SignalStatistics ToMapStatistics(const WQRM::GnssAnalysisSnapshot& analysis) {
  MapAccess::SignalStatistics statistics;
  for (int i = 0; i < 5; ++i) {
    const WQRM::GnssSignalResults& results = analysis.GetBand(kChannelBands[i]);
    statistics.channels[i].ca = SignalOf(results, 1);
    statistics.channels[i].p = SignalOf(results, 2);
  }
  return statistics;
}

int RemoveLogFileOn(const WQRM::ReceiverModelPtr& model, const std::string& name, int timeoutMs) {
  // The name is checked before it becomes part of the command text below. The returned 0 is the
  // same answer RemoveLogFile gives when there is no receiver.
  if (!model || !model->IsConnected() || !WQRM::ReceiverFileService::IsPlainFileName(name)) return 0;
  std::string reply;
  return model->ExecuteCommand(("remove,/log/" + name + ":a").c_str(), &reply, timeoutMs);
}

bool ProgramMapReceiver::SetParameter(const std::string& path, const std::string& value) {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  return receiver && receiver->GetReceiverManager().SetParameter(path, value);
}

std::string ProgramMapReceiver::Identification() {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  return receiver ? receiver->GetReceiverManager().GetInfo().receiverId : std::string();
}

std::shared_ptr<const MapAccess::IFSpectrumSnapshot> ProgramMapReceiver::SpectrumSnapshot() {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  const std::shared_ptr<WQRM::IFSpectrumSnapshot> kept = receiver ? receiver->GetKeptSpectrumData() : nullptr;
  // The shared pointer keeps the snapshot alive during the conversion, even if the receiver
  // replaces its own meanwhile. The caller gets a new object that no longer depends on the
  // receiver.
  if (!kept) return nullptr;
  return std::make_shared<const MapAccess::IFSpectrumSnapshot>(ToMapSnapshot(*kept));
}

std::shared_ptr<const MapAccess::SignalStatistics> ProgramMapReceiver::Statistics() {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  const std::shared_ptr<WQRM::GnssAnalysisSnapshot> kept =
      receiver ? receiver->GetKeptAnalysisData() : nullptr;
  if (!kept) return nullptr;
  return std::make_shared<const MapAccess::SignalStatistics>(ToMapStatistics(*kept));
}

int ProgramMapReceiver::RemoveLogFile(const std::string& name, int timeoutMs) {
  WQRM::WQReceiver* receiver = devices_.GetReceiver();
  // The receiver's file manager is the raw-data port's (WQReceiver::GetFileManager); its files are
  // removed over that port.
  return receiver ? RemoveLogFileOn(receiver->GetReceiverModel(WQRM::RawData), name, timeoutMs) : 0;
}

void InstallMapReceiver(WQKP4DeviceManager& devices) {
  auto receiver = std::make_unique<ProgramMapReceiver>(devices);
  // Both users are pointed at the new object before the move below destroys one installed earlier,
  // so a repeated installation leaves neither with a dangling pointer.
  MapAccess::SetReceiverServices(receiver.get());
  Core::SetReceiverLogFiles(receiver.get());
  Installed() = std::move(receiver);
}

void RemoveMapReceiver() {
  // Both raw pointers are cleared before the object is destroyed; the other order would leave them
  // pointing at freed memory for a moment. Without an installed object the reset does nothing.
  MapAccess::SetReceiverServices(nullptr);
  Core::SetReceiverLogFiles(nullptr);
  Installed().reset();
}

}  // namespace AppStartup
