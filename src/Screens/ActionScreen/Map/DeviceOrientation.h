#pragma once
// The device's orientation as the map panel and the tilt displays read it: the receiver's
// orientation manager, or what a test installed. GUI thread.

#include <functional>

#include "ReceiverData/Messages/MessageBody.h"

namespace ActionScreen {

// False (the record untouched) while no orientation is known.
bool ReadDeviceOrientation(WQRM::AttitudeTriple& out);
// Degrees; NaN while none is known.
double ReadDeviceHeading();
// Null restores the receiver's orientation manager.
void SetDeviceOrientationSource(std::function<bool(WQRM::AttitudeTriple&)> source);

}  // namespace ActionScreen
