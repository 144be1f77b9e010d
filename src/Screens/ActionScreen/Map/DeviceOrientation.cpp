/*
 * Reads the orientation from an installed source if there is one, otherwise from the receiver,
 * with a missing manager or receiver counting as no orientation.
 */
#include "Screens/ActionScreen/Map/DeviceOrientation.h"

#include <cmath>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/GnssReceiver/WQReceiver.h"

namespace ActionScreen {

namespace {
std::function<bool(WQRM::AttitudeTriple&)>& Source() {
  static std::function<bool(WQRM::AttitudeTriple&)> source;
  return source;
}
}  // namespace

bool ReadDeviceOrientation(WQRM::AttitudeTriple& out) {
  // An installed source has the final word: when it returns false, the receiver is not asked
  // instead.
  if (Source()) return Source()(out);
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = manager != nullptr ? manager->GetReceiver() : nullptr;
  return receiver != nullptr && receiver->GetOrientationManager().GetOrientation(out);
}

double ReadDeviceHeading() {
  WQRM::AttitudeTriple orientation;
  return ReadDeviceOrientation(orientation) ? orientation.heading : std::nan("");
}

void SetDeviceOrientationSource(std::function<bool(WQRM::AttitudeTriple&)> source) { Source() = std::move(source); }

}  // namespace ActionScreen
