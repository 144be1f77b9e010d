#pragma once
// Takes one IF spectrum measurement of the board into an IFSpectrumSnapshot: prepares the board
// and a listener, reads the conditions of the measurement in a fixed order, starts the "sP"
// data, and once the listener reports the end processes the samples (completeness, ascending
// frequency) and stores the per-band axes, gains, losses and levels. One thread at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "SpectrumModel/IFSpectrumSnapshot.h"
#include "SpectrumModel/SpectrumGainTables.h"
#include "Spectrum/Reading/IFSpectrumListener.h"
#include "SpectrumModel/ISpectrumRadioStates.h"

namespace WQRM {

class IFSpectrumSnapshotReader {
 public:
  static constexpr int kTimeoutMs = 3000;

  // Without radio states the communication board counts as off.
  explicit IFSpectrumSnapshotReader(ReceiverModelPtr model, std::shared_ptr<ISpectrumRadioStates> radios = {},
                                    IFSpectrumListener::ClockMs clock = {});
  // Unsubscribes the listener; the board's "sP" output is left as it is (only finishing a reading
  // switches it off).
  ~IFSpectrumSnapshotReader();
  IFSpectrumSnapshotReader(const IFSpectrumSnapshotReader&) = delete;
  IFSpectrumSnapshotReader& operator=(const IFSpectrumSnapshotReader&) = delete;

  // Averages, board data "n", a new subscribed listener, "sP" output on.
  bool PrepareReading();
  // A new snapshot with the measurement's conditions, then the data started.
  bool ReadSpectrumSnapshot();
  // True while the data comes in; at the end finishes the reading and answers false. False
  // without a listener, and without finishing again, once the reading has been finished.
  bool IsReading();
  // Received x 100 / expected; 0 without a listener or an expected count.
  double GetProgress() const;
  // Empty after a reading whose data was incomplete.
  std::shared_ptr<IFSpectrumSnapshot> GetSnapshot() const { return snapshot_; }

  void SetAveragesNumber(int value) { averagesNumber_ = value; }
  int GetAveragesNumber() const { return averagesNumber_; }
  void SetCableType(const std::wstring& value) { cableType_ = value; }
  const std::wstring& GetCableType() const { return cableType_; }
  void SetCableLength(double value) { cableLength_ = value; }
  double GetCableLength() const { return cableLength_; }
  // "data loss" after incomplete data; empty otherwise.
  const std::wstring& GetErrorText() const { return errorText_; }
  std::shared_ptr<IFSpectrumListener> GetListener() const { return listener_; }

 private:
  // "em"/"dm" of "sP" at 0.1 s on the current port; the board's answer changes nothing.
  void SetSpectrumOutput(bool on);
  bool Connected() const;
  void StartListening();
  void StopListening();
  bool ReadAntennaInput();
  bool ReadAgcPercents();
  bool ReadAntiJammingMode();
  bool ReadAsicFrequency();
  // The time of the receiver's last position dates the measurement.
  void StorePosition();
  void ReadRadioStates();
  bool UpdateInputCalibration();
  bool ReadReceiverAverages();
  bool StartSpectrumDataReading();
  void FinishReading();
  bool ProcessSpectrumData();
  bool SetFrequencyAxes(int points);
  bool ReadAgcMean();
  bool ReadAgcRms();
  bool ReadSpectrumMean();

  ReceiverModelPtr model_;
  std::shared_ptr<ISpectrumRadioStates> radios_;
  IFSpectrumListener::ClockMs clock_;
  std::shared_ptr<IFSpectrumListener> listener_;
  std::shared_ptr<IFSpectrumSnapshot> snapshot_;
  SpectrumGainTables gainTables_;
  std::wstring cableType_;
  double cableLength_ = 0;
  int averagesNumber_ = 0;
  std::wstring errorText_;
  // The listener collects for a started reading that has not been finished yet.
  bool collecting_ = false;
};

}  // namespace WQRM
