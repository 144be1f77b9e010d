#pragma once
// The receiver-facing steps of one IF spectrum measurement, in the order the measurement calls
// them: antenna input, anti-jamming mode, ASIC frequency, the radios that were on, calibration,
// averaging; and the "sP" output and its listener around the data reading.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/Analysis/IFSpectrumListener.h"
#include "ReceiverServices/Analysis/IFSpectrumSnapshot.h"

namespace WQRM {

// What the devices around the board tell the spectrum reader; empty functions mean "off" and
// "no module" (the communication board is not there yet).
struct SpectrumDeviceState {
  std::function<bool(int device)> isPowered;
  std::function<bool(int module)> hasModule;
};

class IFSpectrumSnapshotReader {
 public:
  static constexpr int kTimeoutMs = 3000;
  // Calibration values of an antenna kind (1 internal, 2 external); false when none can be read.
  using CalibrationReader = std::function<bool(IReceiverModel&, int kind, std::vector<double>&)>;
  // Applies them with the internal-antenna flag; the spectrum work supplies it.
  using CalibrationApplier = std::function<bool(const std::vector<double>&, bool internalAntenna)>;

  explicit IFSpectrumSnapshotReader(ReceiverModelPtr model, SpectrumDeviceState devices = {});
  ~IFSpectrumSnapshotReader();
  IFSpectrumSnapshotReader(const IFSpectrumSnapshotReader&) = delete;
  IFSpectrumSnapshotReader& operator=(const IFSpectrumSnapshotReader&) = delete;

  void SetName(const std::wstring& name) { name_ = name; }
  std::wstring GetName() const { return name_; }
  void SetFrequency(std::int64_t value) { frequency_ = value; }
  void SetCalibration(CalibrationReader reader, CalibrationApplier applier);

  // The steps before the data: false from the steps that stop the measurement.
  bool ReadSnapshotConditions();
  bool ReadAntennaInput();
  bool ReadAntiJammingMode();
  bool ReadAsicFrequency();
  void ReadBoardFlags();
  bool ApplyCalibration();
  bool ReadAveraging();

  void StartDataReading();
  void StopDataReading();
  void StartListening();
  void StopListening();
  bool SwitchSpectrumOutput(bool on);
  double GetProgress();

  IFSpectrumSnapshot& GetSnapshot() { return snapshot_; }
  std::shared_ptr<IFSpectrumListener> GetListener() const { return listener_; }

 private:
  ReceiverModelPtr model_;
  SpectrumDeviceState devices_;
  std::shared_ptr<IFSpectrumListener> listener_;
  IFSpectrumSnapshot snapshot_;
  std::wstring name_;
  std::int64_t frequency_ = 0;
  CalibrationReader readCalibration_;
  CalibrationApplier applyCalibration_;
};

}  // namespace WQRM
