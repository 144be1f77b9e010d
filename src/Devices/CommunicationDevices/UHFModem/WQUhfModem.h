#pragma once
// The UHF radio modem device: one modem model of the selected type, and on top of it the command
// exchange (enter command mode, commands, save or leave), the modem's power line, the receive and
// transmit use of the data formats, every link setter, the "UHFFrequency" worker, the read-back
// of the link parameters, the firmware hooks and the periodic status values.
//
// Exchanges from different threads (screens, mappers, the frequency worker, the timer's poll)
// never interleave on the port: each runs under one re-entrant lock. The poll does not wait for
// it: it skips while another thread holds it or while the ready flag is down.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Devices/CommunicationDevices/UHFModem/ExchangeLock.h"
#include "Devices/CommunicationDevices/UHFModem/IUhfModemHost.h"
#include "DeviceModel/UHF_Model/IUhfModemModel.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Sleeper.h"
#include "Utils/Versions/CVersion.h"

class WQKP4IUpgradable;

class WQUhfModem : public IRunnable {
 public:
  static constexpr int kNoFormat = 1;
  static constexpr int kUhfConsumer = 1;
  enum LinkMode { LinkOff = 0, LinkReceiving = 1, LinkTransmitting = 2 };

  explicit WQUhfModem(UhfDevice::IUhfModemHost& host, Util::ISleeper& sleeper = Util::DefaultSleeper());
  ~WQUhfModem() override;
  WQUhfModem(const WQUhfModem&) = delete;
  WQUhfModem& operator=(const WQUhfModem&) = delete;

  // Takes the model; a model held before is deleted.
  void SetModel(std::unique_ptr<IUhfModemModel> model);
  IUhfModemModel* GetModel() { return model_.get(); }
  UhfDevice::IUhfModemHost& GetHost() { return host_; }
  bool ClosePort();
  // Waits for an exchange under way to end, then closes the port (the device manager's release).
  bool CloseAfterExchange();
  Util::IExtDataStream* GetDataStream();

  // The exchange entry alone, for callers that talk to the model in between. Always pair with
  // EndCommandExchange on the same thread: the exchange lock is held from one to the other.
  bool BeginCommandExchange();
  void EndCommandExchange();
  // Holds an exchange for the scope (Begin on construction, End on destruction).
  class ScopedExchange {
   public:
    explicit ScopedExchange(WQUhfModem& modem) : modem_(modem), entered_(modem.BeginCommandExchange()) {}
    ~ScopedExchange() { modem_.EndCommandExchange(); }
    ScopedExchange(const ScopedExchange&) = delete;
    ScopedExchange& operator=(const ScopedExchange&) = delete;
    bool Entered() const { return entered_; }

   private:
    WQUhfModem& modem_;
    const bool entered_;
  };

  // The radio back to data mode: its leave line alone, with no command-mode entry before it. It
  // waits for an exchange under way, so the line never lands inside another thread's commands.
  // False without a model or when the write failed.
  bool ReturnToDataMode();

  // --- link parameters
  void ClearFrequency() { frequency_.store(0); }
  void SetFrequencyAsync(const std::string& hz);
  // The frequency worker's body: the frequency, then the channel map's save when the radio took
  // it. No result: the worker that runs it has nobody to hand one to.
  void ApplyFrequency(const std::string& hz);
  bool SetOutputPower(const std::string& power);
  bool SetProtocol(int protocol);
  bool SetModulation(int modulation);
  bool SetChannelSpacing(double khz);
  bool SetFEC(bool on);
  bool SetScrambling(bool on);
  bool SetEOTCharacter(char character);
  bool SetCallSign(const std::string& callSign, int length);
  bool SetFQ915HopRules(int rules);
  bool SetFQ915FrequencyRx(int hz);
  bool SetFQ915FrequencyTx(int hz);
  void ApplyFQ915HoppingSettings(const std::string& power, int hopRules, bool fec, bool scrambling);
  void ApplyFQ915EuropeSettings(int rxHz, int txHz, const std::string& power, bool fec, bool scrambling);
  bool SetFQ915Region(int region);

  // --- use
  bool SetDataPortMode(bool transmit);
  void ApplyReceiveFormat();
  void ApplyTransmitFormat();
  void RestoreDataPortMode();
  bool PowerOn();
  void StartTestTransmission();

  // The update area's application of this modem, owned by the caller; null until the program
  // has installed how it is made (the device knows nothing of the update).
  std::shared_ptr<WQKP4IUpgradable> CreateApplication();
  static void InstallApplicationFactory(std::function<std::shared_ptr<WQKP4IUpgradable>()> factory);

  // --- information
  bool QueryInfo(int item, std::string& out);
  std::string GetFWVersionText();
  Util::CVersion GetFWVersion();
  // The versions page's firmware cell: the raw text for the FQ915 radio or in controlling mode
  // 2, else the parsed version's four numbers, "N/A" when it gives none.
  std::wstring GetVersionText();
  // The versions page's hardware cell: the kept hardware text (no modem access).
  std::string GetHardwareVersion();
  std::wstring GetSpectrumText();
  bool RunSpectrumScan(int start, int stop, int step);

  // --- firmware (0 success, -1 failure)
  int InstallFirmware(const std::wstring& path);
  int FinishFirmwareInstall();
  int CheckFirmwareFile();

  // --- periodic status
  bool CheckPortAlarm();
  bool PollStatus(std::vector<std::string>& lines, int count);
  void ReadAllParameters();
  // Only the separately held radio (type 4) can be linked or not: true when it reports a
  // non-zero frequency over its port. Blocking, as every exchange.
  bool HasFrequency();
  void GetLinkQualityTexts(std::vector<std::string>& texts);
  // The receiver's transmitted-byte counter. A failed read or a reply that is no number leaves
  // `count` as it was and answers false, so a running sum never takes a made-up value.
  bool GetTransmittedByteCount(int& count);
  static std::string GetRssiQualityText(int rssi);
  static double ParseRssi(std::string& text);
  // Once in the life of the process, whichever modem object is asked first: a modem made again
  // (another radio type, a recreated modem) leaves the connection kind as it stands by then.
  void UpdateConnectionTypeOnce();
  void InitAtStartup();

  // --- the data formats the mappers store before the apply operations
  void SetTransmitFormat(int code) { transmitFormat_.store(code); }
  void SetReceiveFormat(int code) { receiveFormat_.store(code); }
  int GetTransmitFormat() const { return transmitFormat_.load(); }
  int GetReceiveFormat() const { return receiveFormat_.load(); }

  // --- cached values (the settings bridge copies them into the settings)
  int GetPowered() const { return powered_.load(); }
  int GetLinkMode() const { return linkMode_.load(); }
  int GetFrequency() const { return frequency_.load(); }
  int GetFq915RxFrequency() const { return fq915Rx_.load(); }
  int GetFq915TxFrequency() const { return fq915Tx_.load(); }
  int GetOutputPower() const { return outputPower_.load(); }
  int GetProtocolNumber() const { return protocol_.load(); }
  int GetModulationNumber() const { return modulation_.load(); }
  int GetModemId() const { return modemId_.load(); }
  double GetChannelSpacing() const { return channelSpacing_.load(); }
  int GetFec() const { return fec_.load(); }
  int GetScramblingValue() const { return scrambling_.load(); }
  int GetRegionCode() const { return region_.load(); }
  int GetFq915HopRules() const { return hopRules_.load(); }
  bool IsReady() const { return ready_.load(); }
  bool IsBusy() const { return busy_.load(); }
  // The analyzer's hold: the radio is out of data mode for a sweep, so the periodic poll leaves
  // it alone until SetIdle. In controlling mode 1 the radio is powered for it (line 0, level 0).
  // While held, what an exchange reads on entering command mode is kept for the sweep's read.
  bool HoldForService();
  void SetIdle();
  bool IsHeld() const { return held_.load(); }
  void SetFrequencyNotice(bool on) { frequencyNotice_.store(on); }
  bool GetFrequencyNotice() const { return frequencyNotice_.load(); }
  std::string GetPendingFrequency();

  // The frequency worker's body.
  void Run() override;

  // "Stng/Communication/UHFModem/..." value texts of a spacing: at most 17 significant digits,
  // no trailing zeros (12.5, 25).
  static std::string SpacingText(double khz);

 private:
  // Steps 1-4 of an exchange; false when refused (busy, or no command mode).
  bool Enter();
  // Step 6 with the storage parameter, then step 7.
  bool Store();
  bool Leave();
  // A setter's exchange: enter, the work, storage.
  template <class Work>
  bool Setter(Work work);
  void ApplyFormat(bool transmit);
  // True when the power board prepared its outputs (the line was then switched).
  bool SwitchOn();
  void SwitchOff();
  void ReportConsumer(double value);
  int Type() { return host_.GetUhfModemType(); }
  int Mode() { return host_.GetControllingMode(); }
  bool ParseNumber(const std::string& text, int& value);

  UhfDevice::IUhfModemHost& host_;
  Util::ISleeper& sleeper_;
  std::unique_ptr<Util::Thread> worker_;
  // Guards the two worker flags: a request while a run is under way is taken by that run.
  std::mutex workerLock_;
  bool frequencyPending_ = false;
  bool workerActive_ = false;
  std::atomic<int> transmitFormat_{kNoFormat};
  std::atomic<int> receiveFormat_{kNoFormat};
  int savedTransmitFormat_ = kNoFormat;
  int savedReceiveFormat_ = kNoFormat;
  std::atomic<int> powered_{0};
  std::atomic<int> linkMode_{LinkOff};
  std::mutex textLock_;
  std::string firmwareVersion_ = "N/A";
  std::string hardwareInfo_ = "N/A";
  std::string pendingFrequency_;
  std::atomic<int> frequency_{0};
  std::atomic<int> fq915Rx_{0};
  std::atomic<int> fq915Tx_{0};
  std::atomic<int> outputPower_{0};
  std::atomic<int> protocol_{0};
  std::atomic<int> modulation_{0};
  std::atomic<int> modemId_{-1};
  std::atomic<double> channelSpacing_{0.0};
  std::atomic<int> fec_{0};
  std::atomic<int> scrambling_{0};
  std::atomic<int> region_{0};
  std::atomic<int> hopRules_{0};
  std::atomic<bool> frequencyNotice_{false};
  std::atomic<bool> ready_{true};
  std::atomic<bool> busy_{false};
  std::atomic<bool> held_{false};
  UhfDevice::ExchangeLock exchangeLock_;
  // Set by InstallFirmware, cleared by FinishFirmwareInstall (under the exchange lock): only then
  // are there saved formats to restore.
  bool installing_ = false;
  std::unique_ptr<IUhfModemModel> model_;
};
