#pragma once
// What the compass and levels tests need of the GNSS board: whether the board is connected, the
// compass and IMU calibration switches (the board's reply codes, 1 accepted) and the current
// orientation. The default goes through the device manager's receiver; tests put their own.

#include <memory>

#include "ReceiverData/Messages/MessageBody.h"

namespace Diagnostics {
namespace Helpers {

class IKP4ReceiverAccess {
 public:
  virtual ~IKP4ReceiverAccess() = default;
  virtual bool IsBoardConnected() = 0;
  virtual int SetCompassCalibration(bool on) = 0;
  virtual int SetImuCalibration(bool on) = 0;
  // Starts the orientation readings; false when they cannot start (no receiver).
  virtual bool StartOrientation() = 0;
  // Degrees; NaN while no orientation is known.
  virtual double GetHeading() = 0;
  // False (the record untouched) while no orientation is known.
  virtual bool GetOrientation(WQRM::AttitudeTriple& out) = 0;
};

IKP4ReceiverAccess& GetReceiverAccess();
// Null restores the device manager's receiver.
void SetReceiverAccess(std::shared_ptr<IKP4ReceiverAccess> access);

}  // namespace Helpers
}  // namespace Diagnostics
