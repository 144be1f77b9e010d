/*
 * Hands the camera plots their satellites from a replaceable function if one is set, otherwise
 * from the device manager's receiver, and gives them the camera of the camera views.
 */
#include "Screens/Bases/CameraPlots/CameraPlotSources.h"

#include "Controls/Camera/CameraViewsCamera.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/WQSatellite.h"

namespace CameraPlots {

namespace {

SatelliteSource& Source() {
  static SatelliteSource source;
  return source;
}

bool ReadReceiverSatellites(std::vector<SatellitePlace>& out) {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
  if (!receiver || !receiver->IsPortConnected(0)) return false;
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
  if (!epoch) return false;
  const boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch->GetSatellites();
  if (!satellites) return false;
  // Cleared only once a collection is at hand, so each false return above leaves the caller's
  // vector as it was. An empty collection still counts as a list: true with no places.
  out.clear();
  for (int i = 0; i < satellites->GetCount(); ++i)
    if (const WQRM::WQSatellite* satellite = satellites->GetItem(i))
      out.push_back({satellite->GetElevation(), satellite->GetAzimuth()});
  return true;
}

}  // namespace

void SetSatelliteSource(SatelliteSource source) { Source() = std::move(source); }

bool ReadSatellites(std::vector<SatellitePlace>& satellites) {
  // An empty std::function tests false, which is how setting null leads back to the receiver.
  if (Source()) return Source()(satellites);
  return ReadReceiverSatellites(satellites);
}

WQCamera* PlotCamera() { return CameraViews::GetCamera(); }

}  // namespace CameraPlots
