#pragma once
// The device manager's status record. Scalars that readers take without the lock are atomics;
// texts, lists and records are copied in and out under the state's own lock. The parameter table
// holds the ids 1 to 46 from construction (value 0); any other id reads as 2147483647.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Core/Controllers/SystemRecords.h"
#include "Core/Events/DeviceEvents.h"
#include "DeviceManager/CPowerStatistics.h"
#include "DeviceManager/DiskSpaceInfo.h"
#include "DeviceManager/StatusDescriptors.h"
#include "DeviceManager/StorageStatus.h"

class IAudioPlayback;

using MemoryInfo = Core::MemoryInfo;
using MemoryLossTracker = Core::MemoryLossTracker;

// The last line the power statistics appended, and how many.
struct PowerStatisticsRecord {
  std::wstring lastLine;
  int lines = 0;
};

class SystemState : public Core::ISystemStateRecords {
 public:
  static constexpr int kFirstParameterId = 1;
  static constexpr int kLastParameterId = 46;
  static constexpr int kMissingValue = 2147483647;
  static constexpr int kNoBluetoothDevice = 256;
  static constexpr int kGnssBoardConnected = 2;
  // The sound of a board that came up, below the program folder.
  static const wchar_t* const kConnectionSound;

  SystemState();

  // --- GNSS board
  // Stores the state, publishes it through the event sink and, for 2, plays the connection sound.
  void SetGnssBoardState(int state);
  int GetGnssBoardState() const { return gnssBoardState_.load(); }
  bool IsGnssBoardReady() const { return GetGnssBoardState() == kGnssBoardConnected; }
  // Not owned; null removes it and waits until no publication is running.
  void SetEventSink(IDeviceEventSink* sink);
  // The audio device the connection sound plays through (asked at each play).
  void SetAudioSource(std::function<IAudioPlayback*()> audio);

  // Degrees Celsius; not a number until the receiver reports one.
  std::atomic<double> boardTemperature{std::numeric_limits<double>::quiet_NaN()};
  // The antenna input the receiver last reported (1 internal, 2 external, 0 before the first
  // report); the board controller writes it when the polled input changes.
  std::atomic<int> antennaInput{0};
  int GetAntennaInput() const { return antennaInput.load(); }

  // --- program flags
  std::atomic<bool> uiStarted{false};  // the Home screen's constructor sets it
  std::atomic<bool> guiActive{false};  // set once the GUI runs, cleared when the GUI root goes
  std::atomic<bool> running{true};     // cleared when the GUI root goes; workers stand down
  std::atomic<int> serviceMode{0};
  // The update channel the update service is asked for: 0 release, 1 pre-release, 2 testing,
  // 3 the channel of the test mode; 0 until the hidden modes set it.
  std::atomic<int> updateChannel{0};
  int GetUpdateChannel() const { return updateChannel.load(); }
  std::atomic<bool> testMode{false};
  bool IsTestMode() const { return testMode.load(); }
  bool IsGuiActive() const { return guiActive.load(); }
  bool IsApplicationRunning() const { return running.load(); }
  // Clears the running flag, then raises the application-closing event through the event sink;
  // the GUI root calls it as it goes.
  void NotifyApplicationClosing();
  bool IsServiceMode() const { return serviceMode.load() > 0; }
  // The service entries of the menus and the screens that act on the devices follow it.
  bool IsExtendedModeOn() const { return IsServiceMode(); }

  // --- time display
  std::atomic<bool> hour24{true};
  std::atomic<int> timeType{0};  // 0 local, 1 UTC, 2 GPS

  // --- communication
  // The radio's transmitted total, which the transmitter tile counts as the messages sent.
  std::atomic<std::int32_t> uhfTransmittedBytes{0};
  std::atomic<std::uint8_t> uhfAnswered{0};
  std::atomic<std::uint8_t> lanLink{0};       // the network cable is plugged
  std::atomic<int> wifiSignal{-100};          // dBm of the associated network, -100 none
  std::atomic<int> bluetoothState{kNoBluetoothDevice};
  std::atomic<std::uint8_t> overheatMessagePending{0};
  void SetUhfLists(const std::vector<int>& linkQuality, const std::vector<int>& states);
  std::vector<int> GetUhfLinkQualityValues();
  std::vector<int> GetUhfStates();
  std::atomic<bool> uhfAlarm{false};
  // The six texts of the correction link (quality, delay, received, lost, station id, distance).
  void SetLinkQualityTexts(const std::vector<std::string>& texts);
  // Copies the six texts into `texts` (replacing what it held) under the lock.
  void GetUhfLinkQuality(std::vector<std::string>& texts);
  // What the radio last said of the signal it hears: the level ("-75 dBm") and, for the
  // internal radio, the bit-error text; empty before the first reading.
  void SetUhfSignalTexts(const std::vector<std::string>& texts);
  // Copies them into `texts` (replacing what it held) under the lock.
  void GetUhfRssi(std::vector<std::string>& texts);

  // --- numbered hardware values (NaN: none) and the monitoring switches of the status screens
  void SetHardwareValue(int id, double value);
  double GetHardwareValue(int id);
  std::atomic<bool> hardwareMonitoring{false};
  std::atomic<bool> counterMonitoring{false};
  // The good ranges of a value number (none for a number without them), made with the store.
  std::shared_ptr<const StatusDescriptor> GetHardwareDescriptor(int id) const { return StatusDescriptors::Hardware(id); }
  void SetHardwareMonitoring(bool on) { hardwareMonitoring.store(on); }
  void SetCounterMonitoring(bool on) { counterMonitoring.store(on); }

  // --- power consumers (key 1 the UHF modem: 1.0 powered, 0.0 not); 0.0 for a key never set
  void SetConsumerState(int key, double value);
  double GetConsumerState(int key);

  // --- memory, storage and LEDs (Core::ISystemStateRecords)
  void SetMemoryInfo(const MemoryInfo& info) override;
  void SetMemoryDivision(const std::string& storage, const std::string& program) override;
  void SetStorageCardPresent(bool present) override;
  void SetStorageCardSpace(const Core::DiskSpaceRecord& space) override;
  void SetInternalSpace(const Core::DiskSpaceRecord& space) override;
  void SetLedStates(const std::array<std::uint8_t, 18>& leds) override;
  MemoryInfo GetMemoryInfo();
  std::array<MemoryLossTracker, 3> GetMemoryLossTrackers();
  void SetMemoryLossTrackers(const std::array<MemoryLossTracker, 3>& trackers) override;
  std::pair<std::string, std::string> GetMemoryDivision();
  bool IsStorageCardPresent() const override { return storageCardPresent_.load() != 0; }
  std::array<std::uint8_t, 18> GetLedStates();
  StorageStatus& GetStorageStatus() { return storage_; }
  void SetClockText(const std::wstring& text);
  std::wstring GetClockText();
  void SetPowerStatistics(const PowerStatisticsRecord& record);
  PowerStatisticsRecord GetPowerStatistics();
  // The records of the power and temperature quantities (the power statistics screen's history).
  CPowerStatistics& GetPowerHistory() { return powerHistory_; }

  // --- parameter table
  int GetValue(int id);
  // False for an id outside the table.
  bool SetParameter(int id, int value);
  bool AddToParameter(int id, int amount);
  // The event counters by their numbers (kMissingValue: none).
  int GetCounter(int id) { return GetValue(id); }
  void SetCounter(int id, int value) { SetParameter(id, value); }
  std::shared_ptr<const CounterDescriptor> GetCounterDescriptor(int id) const { return StatusDescriptors::Counter(id); }
  // The event counters are entries of the table: 10 counts Wi-Fi links without an address, 11
  // LAN links without one.
  bool RaiseEventCounter(int counter, int amount) { return AddToParameter(counter, amount); }
  // Whether the id was set or added to since the table was made (its 0 then is a value written).
  bool IsParameterWritten(int id);

  // --- refreshes of the parameter tables
  void RequestHardwareRefresh() { hardwarePending_.store(true); }
  void RequestSoftwareRefresh() { softwarePending_.store(true); }
  // The receiver's and the communication board's tables: always with `force`, otherwise only
  // when a refresh is pending. True when it ran.
  bool RefreshHardwareParameters(bool force);
  bool RefreshSoftwareParameters();
  // What each refresh reads; empty steps are skipped.
  void SetRefreshSteps(std::function<void()> gnssReceiver, std::function<void()> comBoard,
                       std::function<void()> software);

 private:
  std::atomic<int> gnssBoardState_{0};
  std::atomic<int> storageCardPresent_{0};
  std::atomic<bool> hardwarePending_{false};
  std::atomic<bool> softwarePending_{false};

  std::mutex lock_;
  std::wstring clockText_;
  MemoryInfo memory_;
  std::array<MemoryLossTracker, 3> losses_{};
  std::string storageDivision_;
  std::string programDivision_;
  std::array<std::uint8_t, 18> leds_{};
  std::vector<int> uhfLinkQuality_;
  std::vector<int> uhfStates_;
  std::vector<std::string> linkQualityTexts_;
  std::vector<std::string> uhfSignalTexts_;
  std::map<int, double> hardwareValues_;
  std::map<int, double> consumers_;
  PowerStatisticsRecord powerStatistics_;
  std::map<int, int> parameters_;
  std::set<int> writtenParameters_;
  std::function<void()> refreshGnss_;
  std::function<void()> refreshComBoard_;
  std::function<void()> refreshSoftware_;
  StorageStatus storage_;
  CPowerStatistics powerHistory_;

  // Held while a state is published, so that removing the sink waits for a publication.
  std::mutex sinkLock_;
  IDeviceEventSink* sink_ = nullptr;
  std::function<IAudioPlayback*()> audio_;
};
