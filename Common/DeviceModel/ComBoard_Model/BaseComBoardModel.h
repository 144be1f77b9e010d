#pragma once
// The communication board model behind the board's device object: the board's serial port, the
// detection of the rate the board answers at (600 baud at its low system clock, 115200 after the
// switch), and the 21 operations the variants fill. ComBoardModel talks to the board over its own
// port; ComBoardKordaModel reaches the modem through the GNSS board's parameters.
//
// One re-entrant lock (the TSynch mix-in) serialises every command line and the reading of its
// answer, so one exchange never interleaves with another; locked operations call each other while
// holding it.
// Every fixed wait goes through the sleeper handed to the constructor.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "Utils/Generic/TSynch.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Time/Sleeper.h"

class BaseComBoardModel : public Util::TSynch<BaseComBoardModel> {
 public:
  static constexpr int kLowRate = 600;
  static constexpr int kHighRate = 115200;
  static constexpr int kLowReplyTimeoutMs = 1500;
  static constexpr int kHighReplyTimeoutMs = 50;
  static constexpr int kTriesPerRate = 3;
  static constexpr int kProbeTries = 3;
  static constexpr int kConnectAttempts = 11;
  static constexpr int kReadMs = 50;

  explicit BaseComBoardModel(Util::ISleeper& sleeper = Util::DefaultSleeper());
  virtual ~BaseComBoardModel();
  BaseComBoardModel(const BaseComBoardModel&) = delete;
  BaseComBoardModel& operator=(const BaseComBoardModel&) = delete;

  virtual int GetErrorCount() = 0;
  virtual bool SelectSim(int n) = 0;
  virtual bool IsSimSelected() = 0;
  virtual void SetSimSelected(bool selected) = 0;
  virtual bool SendSimSelection(int n) = 0;
  virtual bool SwitchModule(int module, bool on) = 0;
  virtual std::wstring GetTestState() = 0;
  virtual bool IsModuleOn(int module) = 0;
  virtual bool IsModuleOnInState(int module, const std::wstring& state) = 0;
  virtual bool SelectAntenna(int external) = 0;
  virtual std::wstring GetTemperature() = 0;
  virtual std::wstring GetSoftwareInfo() = 0;
  virtual std::wstring GetHardwareInfo() = 0;
  virtual double GetStateValue(const std::string& name) = 0;
  // The state value of a board that could not be reached or gave no answer: NaN, as a reading
  // that is no number, so every reader that only asks for a number sees none; IsNoAnswer tells
  // it from the NaN of an answer that was no number (the board then did answer).
  static double NoAnswerValue();
  static bool IsNoAnswer(double value);
  virtual bool IsStateEqual(const std::string& name, const std::wstring& expected) = 0;
  virtual bool IsRejecting() = 0;
  virtual bool Suspend() = 0;
  virtual bool InstallFirmware(const std::wstring& file) = 0;
  virtual bool Resume() = 0;
  virtual void SetSuspended(bool suspended) = 0;

  // Opens the port and settles the rate (also on a port that did not open: the stop bits, the
  // rate and the detection's waits and probes); the result is that of the open. False without
  // touching the port once 11 calls came since the last Reset.
  bool Connect();
  // Closes the port and forgets the rate, the reply time-out and the attempts.
  void Reset();
  bool IsPortOpen();
  void SetPortAddress(const std::wstring& address);

  int GetCurrentSim() const { return currentSim_.load(); }
  int GetDetectedBaudRate() const { return detectedBaudRate_; }
  int GetReplyTimeout() const { return replyTimeoutMs_; }
  int GetConnectAttempts() const { return connectAttempts_; }
  bool IsSuspended() const { return suspended_.load(); }
  BasicPort& GetPort() { return *port_; }

 protected:
  // true when the board could answer now: not rejecting, not suspended, and the port open (or
  // opened by Connect).
  bool Ready();
  bool WriteLine(const std::string& line);
  // One read of up to 10240 bytes; `got` false when nothing came (or the read failed), the
  // text empty when the read delivered no bytes.
  std::wstring ReadAnswer(int timeoutMs, bool& got);
  bool ProbeRejecting();
  void Sleep(int ms) { sleeper_.SleepMs(ms); }
  // The board's exchange lines (retries, lost answers, the answers themselves) go to the program
  // log at level 2, where the field log of a unit shows how its board talked.
  static void LogLine(const std::string& text);
  static void LogLine(const std::wstring& text);

  std::atomic<int> currentSim_{1};
  int connectAttempts_ = 0;
  std::atomic<int> detectedBaudRate_{-1};
  std::atomic<int> errorCount_{0};
  std::wstring address_;
  std::unique_ptr<BasicPort> port_;
  std::atomic<int> replyTimeoutMs_{-1};
  std::atomic<bool> rejecting_{false};
  std::atomic<bool> suspended_{false};
  Util::ISleeper& sleeper_;
};

// A quiet NaN with a payload of its own: copying keeps it, and no parse of a reply makes it.
inline double BaseComBoardModel::NoAnswerValue() {
  constexpr std::uint64_t kBits = 0x7FF80000000C0A5EULL;
  double value;
  std::memcpy(&value, &kBits, sizeof value);
  return value;
}

inline bool BaseComBoardModel::IsNoAnswer(double value) {
  const double none = NoAnswerValue();
  return std::memcmp(&value, &none, sizeof value) == 0;
}
