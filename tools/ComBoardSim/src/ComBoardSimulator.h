#pragma once
// A simulated communication board on a pseudo-terminal, on its own thread. It answers only
// while the line's rate matches its system clock: 600 baud until "port sysclock high", 115200
// after it. Commands are ASCII lines; answers end in "@00" ("@01" while it rejects). It keeps
// the module switches, the antenna and the SIM holder, reports the test state with the module
// positions, temperature, versions, the ADC values and "PLL", and receives firmware by XMODEM
// after "xmod image" (then reboots at the low clock and greets). Its phone switch drives a
// listener, the linked GSM modem simulator's power; its SIM switch another, the card in the
// modem's holder.
//
//   ComBoardSim::ComBoardSimulator board(scenario);
//   board.SetPhoneListener([&](bool on) { modem.SetPhonePower(on); });
//   const std::string pty = board.Open(L"COM42");
//   board.Start();

#include "BoardScenario.h"
#include "SimClock.h"
#include "Transcript.h"
#include "XModemReceiver.h"

#include "SimDevicePty.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace ComBoardSim {

class ComBoardSimulator {
 public:
  static constexpr const char* kChannel = "board";
  static constexpr const char* kWelcome = "ORVANTE Y.Q. COM FW Version 1.5 Rev 00 B1\r\n";
  static constexpr int kLowRate = 600;
  static constexpr int kHighRate = 115200;
  enum Module { Modem = 0, Phone = 1, BtWfPower = 2, Bluetooth = 3, WiFi = 4 };

  explicit ComBoardSimulator(BoardScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock = nullptr);
  ~ComBoardSimulator();
  ComBoardSimulator(const ComBoardSimulator&) = delete;
  ComBoardSimulator& operator=(const ComBoardSimulator&) = delete;

  std::string Open(const std::wstring& mapName = L"");
  bool Start();
  void Stop();

  // Called (on the board's thread) whenever the phone's power changes.
  void SetPhoneListener(std::function<void(bool on)> listener);
  // Called (on the board's thread) on every "PORT SIM n" with the slot chosen, 1 or 2.
  void SetSimListener(std::function<void(int slot)> listener);

  GnssSim::Transcript& GetTranscript() { return transcript_; }
  bool WaitForLine(const std::string& line, int timeoutMs);
  bool WaitForNote(const std::string& part, int timeoutMs);
  std::vector<std::string> Lines() const;
  int CountLines(const std::string& line) const;

  int ClockRate() const;
  bool IsModuleOn(int module) const;
  int GetSim() const;
  bool IsAntennaExternal() const;
  std::string ReceivedImage() const;
  // Faults switched while running.
  void SetRejecting(bool rejecting);
  void SetSilent(bool silent);

 private:
  enum class Mode { Command, Upload, Rebooting };

  void Run();
  void Feed(const std::string& bytes, std::int64_t nowMs);
  void HandleLine(const std::string& line, std::int64_t nowMs);
  void Answer(const std::string& body, std::int64_t nowMs);
  void Send(const std::string& bytes, std::int64_t nowMs);
  void Note(const std::string& text, std::int64_t nowMs);
  void SwitchModule(int module, bool on, std::int64_t nowMs);
  std::string TestState() const;
  void SampleLine(std::int64_t nowMs);

  BoardScenario scenario_;
  std::shared_ptr<GnssSim::ISimClock> clock_;
  GnssSim::Transcript transcript_;
  GnssSim::SimDevicePty pty_;
  GnssSim::ChannelLog log_{transcript_, kChannel};
  GnssSim::XModemReceiver xmodem_;

  mutable std::mutex lock_;
  std::function<void(bool)> phoneListener_;
  std::function<void(int)> simListener_;
  Mode mode_ = Mode::Command;
  int clockRate_ = kLowRate;
  std::array<bool, 5> modules_{{false, true, false, false, false}};
  std::int64_t phoneOffAtMs_ = 0;
  int sim_ = 1;
  bool antennaExternal_ = false;
  bool silent_ = false;
  std::string linePending_;
  std::int64_t rebootEndMs_ = 0;
  std::string image_;
  int lastRate_ = -1;
  int lastStopBits_ = -1;

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace ComBoardSim
