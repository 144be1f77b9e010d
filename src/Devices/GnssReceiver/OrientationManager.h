#pragma once
// Holds the receiver's current orientation reader and registers it with the command port while
// the receiver works. Replacing the reader while it is registered moves the registration over.
// The one entry point through which screens, survey and diagnostics read the orientation, switch
// the reader's message alone on and off, and switch the board's IMU calibration.

#include <memory>
#include <mutex>

#include "Devices/GnssReceiver/OrientationReader.h"

namespace WQRM {

class OrientationManager {
 public:
  OrientationManager() : reader_(OrientationReader::CreateDummy()) {}
  ~OrientationManager() = default;
  OrientationManager(const OrientationManager&) = delete;
  OrientationManager& operator=(const OrientationManager&) = delete;

  void SetReceiverModel(ReceiverModelPtr model);
  void SetReader(std::shared_ptr<OrientationReader> reader);
  std::shared_ptr<OrientationReader> GetReader();
  void GetMessageRequest(MessageEntry& request);
  int Register(ReceiverModelPtr model);
  void Unregister(ReceiverModelPtr model);

  // The reader's message alone, outside the standard set; Start forgets the orientation first so
  // that none from before survives it. Both do nothing (Start answers false) without a model.
  bool Start();
  void Stop();
  // The last valid orientation; false (the record untouched) while none is known.
  bool GetOrientation(AttitudeTriple& out);
  // Degrees; a quiet NaN while no orientation is known, never a stale or zero heading.
  double GetHeading();

  static constexpr const char* kImuCalibrationPath = "/par/dev/imu/calib";
  static constexpr int kImuCalibrationTimeoutMs = 3000;
  // The board's reply code, unchanged (1 accepted; 0 refused, 2 no connection, 3 time-out, ...);
  // "no connection" without a model.
  int SetImuCalibration(bool on);
  // True only for reply code 1 with the text exactly "on".
  bool IsImuCalibrationOn();

 private:
  ReceiverModelPtr GetModel();

  std::recursive_mutex lock_;
  ReceiverModelPtr model_;
  ReceiverModelPtr registeredWith_;
  std::shared_ptr<OrientationReader> reader_;
};

}  // namespace WQRM
