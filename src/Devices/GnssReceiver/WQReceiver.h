#pragma once
// The device object of the built-in GNSS board: its three ports, the start of work on the command
// port (board information, orientation reader, listeners, output messages), the data time-out,
// reset and NVRAM clean, the epochs that arrive and the closing of the program. Driven from the
// GNSS board controller's timer, the setting mappers, the screens and the firmware update; it
// polls nothing itself.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Devices/GnssReceiver/EpochListener.h"
#include "Devices/GnssReceiver/OrientationManager.h"
#include "Devices/GnssReceiver/ReceiverHost.h"
#include "Devices/GnssReceiver/ReceiverPortSet.h"
#include "Devices/GnssReceiver/RtkMultiEngine.h"
#include "Devices/GnssReceiver/TimeListener.h"
#include "ReceiverServices/ReceiverManager.h"

namespace WQRM {

struct GnssAnalysisSnapshot;
class DataRecorder;
class EnvironmentAnalysis;
class GnssAnalysis;
class IFSpectrum;
class IFSpectrumSnapshot;

enum ReceiverState : int { ReceiverIdle = 0, ReceiverStarting = 1, ReceiverWorking = 2, ReceiverStopping = 3 };

class WQReceiver {
 public:
  static constexpr std::int64_t kDataTimeoutMs = 15000;

  static std::unique_ptr<WQReceiver> Create(ReceiverHost host = {});
  explicit WQReceiver(ReceiverHost host);
  virtual ~WQReceiver();
  WQReceiver(const WQReceiver&) = delete;
  WQReceiver& operator=(const WQReceiver&) = delete;

  // Ports: 0 command, 1 raw data, 2 corrections.
  void Connect(const std::wstring& address, int port);
  void OpenPort(const std::wstring& address, int port);
  // 0 idle or failed, 1 connecting, 2 port ready.
  int GetConnectionWorkerState(int port);
  void CompletePortConnection(int port);

  bool StartWork();
  void ConfigureOutputMessages();
  void StopDataStreams(bool stopOutput);
  bool IsDataTimedOut();
  void Disconnect(bool stopOutput);
  bool ResetReceiver();
  bool CleanNVRAM();
  // Milliseconds since the last successful clean; 0 when none (or cleared).
  int GetNvramCleanAge();
  void ClearNvramCleanTime() { nvramCleanTime_.store(0); }
  // Sets the ASIC frequency; with `resetWhenChanged`, only a changed frequency is written and
  // then the board is reset.
  bool SetAsicFreq(double frequency, bool resetWhenChanged);

  void StartUpdatingFirmware();
  bool IsUpdatingFirmware() const { return firmwareUpdating_.load(); }
  void SetFirmwareUpdating(bool on) { firmwareUpdating_.store(on); }
  void BeginClosing() { ++closingCount_; }
  bool IsClosing() const { return closingCount_.load() > 0; }
  void SetThreePortMode(bool on) { ports_.SetThreePortMode(on); }

  ReceiverModelPtr GetReceiverModel(int port) { return ports_.GetReceiverModel(port); }
  bool IsModelConnected(int port) { return ports_.GetReceiverModel(port)->IsConnected(); }
  bool IsPortConnected(int port);
  int GetPortStatus(int port);
  Util::CDataStream* GetPortDataStream(int port) { return ports_.GetPortDataStream(port); }
  ReceiverModelLogger* GetStreamLogger(int port) { return ports_.GetStreamLogger(port); }
  ReceiverFileManager* GetFileManager() { return ports_.GetReceiverModel(RawData)->GetFileManager(); }
  PortHandle GetCommandPortConnection() { return ports_.GetReceiverModel(Command)->GetPort(); }

  void RegisterEpochListener(IEpochListener* listener);
  void UnregisterEpochListener(IEpochListener* listener);
  boost::intrusive_ptr<IEpoch> GetLastEpoch() { return epochs_.GetLastEpoch(); }
  int GetEpochCount() const { return epochs_.GetEpochCount(); }
  void CacheLastEpoch();
  boost::intrusive_ptr<IEpoch> GetCachedEpoch();
  void ClearCachedEpoch();
  // Null outside Working or without an epoch.
  boost::intrusive_ptr<IEpochSolution> GetLastSolution();

  // The spectrum reader, the GNSS analysis and the environment analysis over this receiver, each
  // owned by its caller; a new reader or analysis starts with the data kept from the last one.
  // These five are defined by the libraries of what they make (Spectrum/Reading,
  // ReceiverServices/Analysis, Spectrum/Environment), which build on the receiver: a caller links
  // that library.
  std::shared_ptr<IFSpectrum> CreateIFSpectrum();
  // The reader's spectrum data (none for an empty reader) is kept for the next reader.
  void KeepSpectrumData(const std::shared_ptr<IFSpectrum>& spectrum);
  std::shared_ptr<GnssAnalysis> CreateGnssAnalysis();
  // The analysis's published snapshot (none for an empty analysis) is kept for the next one.
  void KeepAnalysisData(const std::shared_ptr<GnssAnalysis>& analysis);
  std::shared_ptr<EnvironmentAnalysis> CreateEnvironmentAnalysis();

  // The last spectrum and GNSS analysis results themselves, kept across the readers and analyses
  // that made them (the last measurement stays on the screens).
  void KeepSpectrumData(std::shared_ptr<IFSpectrumSnapshot> snapshot);
  std::shared_ptr<IFSpectrumSnapshot> GetKeptSpectrumData();
  void KeepAnalysisData(std::shared_ptr<GnssAnalysisSnapshot> snapshot);
  std::shared_ptr<GnssAnalysisSnapshot> GetKeptAnalysisData();

  ReceiverManager& GetReceiverManager() { return manager_; }
  // The survey's raw-data recording over this receiver's ports; made with the receiver and gone
  // with it (the ReceiverRecording library defines it).
  DataRecorder& GetDataRecorder() { return *recorder_; }
  OrientationManager& GetOrientationManager() { return orientation_; }
  RtkMultiEngine& GetRtkMultiEngine() { return rtk_; }
  EpochListener& GetEpochListener() { return epochs_; }
  const ReceiverHost& GetHost() const { return host_; }

 private:
  void CreateOrientationReader();
  void RegisterListeners();
  void UnregisterListeners();

  ReceiverHost host_;
  std::function<std::int64_t()> nowMs_;
  std::recursive_mutex lock_;
  std::atomic<bool> firmwareUpdating_{false};
  std::atomic<int> state_{ReceiverIdle};
  std::atomic<std::int64_t> nvramCleanTime_{0};
  EpochListener epochs_;
  OrientationManager orientation_;
  RtkMultiEngine rtk_;
  TimeListener time_;
  std::mutex keptLock_;
  boost::intrusive_ptr<IEpoch> cachedEpoch_;
  std::shared_ptr<IFSpectrumSnapshot> spectrumData_;
  std::shared_ptr<GnssAnalysisSnapshot> analysisData_;
  // Goes after the port set and the manager, before the listeners it reaches.
  std::unique_ptr<DataRecorder> recorder_;
  ReceiverManager manager_;
  ReceiverPortSet ports_;
  std::atomic<int> closingCount_{0};
};

}  // namespace WQRM
