#pragma once
// The GSM/GPRS phone module over its own port with AT commands, and the "GSMRoutine" worker
// that runs circuit-switched data calls: the rover dials (work mode 1) and feeds what arrives
// into the receiver, the base answers (work mode 2) and sends the receiver's corrections into
// the call. Every command and the call data pass through the private stream "gsm_private_ds".
//
// The model holds no lock of its own: callers do not issue commands while the worker runs.
// Fixed waits go through the sleeper, tick counts through the tick source; the read windows
// are real and settable, so a test can shorten the 12 s dial window.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DeviceModel/GSM_Model/BaseGSMModel.h"
#include "DeviceModel/GSM_Model/IGsmCallHost.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortDataAdapters.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Time/Sleeper.h"

struct GsmCallTiming {
  int dialReadMs = 12000;     // the answer to "ATD"
  int answerReadMs = 1000;    // one wait for RING / CONNECT
  int callReadMs = 100;       // the base's watch for "NO CARRIER" during a call
  int powerCycleMs = 6000;    // the phone stays off this long to hang up
};

class GsmModemModel : public BaseGSMModel, public IRunnable {
 public:
  static constexpr int kWakeTries = 10;
  static constexpr int kDialPasses = 3;
  static constexpr int kKeepAlivePeriods = 100;

  using TickSource = std::function<std::uint32_t()>;

  // The port is the device manager's (not owned); the host may be null (no call is possible).
  GsmModemModel(BasicPort* port, IGsmCallHost* host, Util::ISleeper& sleeper = Util::DefaultSleeper(), TickSource ticks = {});
  ~GsmModemModel() override;

  bool IsPortReady() override;
  Util::IExtDataStream* GetDataStream() override;
  void Close() override;
  bool SetBearerService(bool toFixedLine) override;
  bool IsResponding() override;
  int GetPinState() override;
  int GetRegistrationState(bool packet) override;
  int GetSignalLevel() override;
  std::wstring GetPacketService() override;
  std::wstring GetOperatorName() override;
  std::wstring GetManufacturer() override;
  std::wstring GetRevision() override;
  std::wstring GetImei() override;
  std::wstring GetModelName() override;
  // Sends nothing for a PIN that could close the command's quotes or line (IsQuotable).
  bool EnterPin() override;
  bool IsModemReady() override;
  bool Start() override;
  bool Stop() override;
  void SetPacketQos() override;

  bool SelectGsmNetwork() { return SetNetworkMode(1); }
  bool SelectUmtsNetwork();
  bool SetNetworkMode(int mode);
  std::wstring GetPacketTechnology();
  void EchoOff();

  // A dial number narrowed to single bytes is dialled as it stands ("ATD" + number), empty too,
  // unless a byte of it would end the command or the dial string: a control byte or ";".
  static bool IsDialable(const std::string& number);

  void SetTiming(const GsmCallTiming& timing) { timing_ = timing; }
  // The worker's body (on "GSMRoutine").
  void Run() override;
  bool IsRunning() const { return worker_->IsRunning(); }
  int GetLinkCheckCounter() const { return linkCheckCounter_.load(); }
  // The period between link checks: the send time-out is in seconds.
  int LinkCheckPeriodMs() const { return sendTimeout_ * 1000; }

 private:
  // Writes the command, waits `pauseMs`, reads for `readMs`; false when the write failed (with
  // `needWrite`) or no bytes came.
  bool Exchange(const std::string& command, int pauseMs, int readMs, std::string& answer, bool needWrite = false);
  bool Write(const std::string& bytes);
  bool Read(std::string& text, int timeoutMs);
  // Gathers what the module says for `windowMs` (real) without keeping the port between short
  // looks; over early on "NO CARRIER" or a stop.
  void WatchCall(std::string& text, int windowMs);
  std::wstring QuotedQuery(const std::string& command, int readMs);

  void ResetDialState();
  void ResetAnswerState();
  void PowerCyclePhone();
  void WakeUp();
  void OriginateLoop();
  void AnswerLoop();
  bool Dial();
  bool AnswerCall();
  bool CheckLink(std::uint32_t& sendTime, std::uint32_t& receiveTime);
  bool StartRoute(bool toReceiver);
  void StopRoute();
  bool Stopping() const { return stop_.load(); }
  // A fixed wait of the worker, through the sleeper. A stop waits it out: the worker finishes
  // its step, the hang-up's power cycle included.
  void Pause(int ms) { sleeper_.SleepMs(ms); }

  BasicPort* port_;
  IGsmCallHost* host_;
  Util::ISleeper& sleeper_;
  TickSource ticks_;
  GsmCallTiming timing_;
  std::atomic<bool> stop_{false};
  std::atomic<int> linkCheckCounter_{0};
  Util::DataSource<BasicPort> portReader_;
  Util::DataDestination<BasicPort> portWriter_;
  std::unique_ptr<Util::CDataStream> stream_;
  std::unique_ptr<IGsmCallRouter> router_;
  std::unique_ptr<Util::Thread> worker_;
};
