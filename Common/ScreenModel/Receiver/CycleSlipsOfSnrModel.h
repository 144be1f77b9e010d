#pragma once
// The model of the cycle-slip screens: six listeners, one per band (L1, L2) and choice of systems
// (GPS with GLONASS, GPS only, GLONASS only), all registered with the receiver for the model's
// whole life; the screens see the statistics of the current mode.
//
// Modes: 0 L1 both, 1 L2 both, 2 L1 GPS, 3 L2 GPS, 4 L1 GLONASS, 5 L2 GLONASS; 6 for a current
// listener whose band is neither L1 nor L2.

#include <map>
#include <memory>
#include <vector>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Receiver/CycleSlipsListener.h"
#include "Utils/Generic/TSynch.h"

namespace SCREEN_MODEL {

class IReceiverLink;

bool IsL2Mode(int mode);
bool IncludesGps(int mode);
bool IncludesGlonass(int mode);
int ModeFromFlags(int band, bool gps, bool glonass);

class CycleSlipsOfSnrModel : public BaseScreenModel, public Util::TSynch<CycleSlipsOfSnrModel> {
 public:
  // Over the device manager's receiver.
  CycleSlipsOfSnrModel();
  explicit CycleSlipsOfSnrModel(std::shared_ptr<IReceiverLink> link);
  // Removes every listener from the receiver (waiting for a running epoch) before deleting it.
  ~CycleSlipsOfSnrModel() override;

  int GetMode() const;
  // Makes the listener of the mode current, creating an unconfigured, unregistered one for a mode
  // outside 0..5.
  void SelectMode(int mode);
  int GetBand() const;
  bool IsGpsIncluded() const;
  bool IsGlonassIncluded() const;
  void GetStatistics(std::vector<CycleSlipStat>& out) const;
  int GetEpochCount() const;
  double GetAverageSnr() const;
  void ResetStatistics();
  // Starts the epoch counts, asks the receiver for "SC" and "S2", then clears the statistics.
  void Start();
  CycleSlipsListener* GetCurrentListener() const;

  // Read and written on the GUI thread only.
  bool started = false;

 private:
  void ConfigureMode(int mode);
  void RegisterListeners(bool add);
  void StartListeners();

  std::shared_ptr<IReceiverLink> link_;
  std::map<int, std::unique_ptr<CycleSlipsListener>> listeners_;
  CycleSlipsListener* currentListener_ = nullptr;
};

}  // namespace SCREEN_MODEL
