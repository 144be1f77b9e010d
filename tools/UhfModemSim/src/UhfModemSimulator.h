#pragma once
// A simulated UHF radio modem on a pseudo-terminal, on its own thread. The program opens the
// terminal's far end as the modem's serial port. In data mode bytes pass to and from the "air"
// side; "+++" switches to command mode, where the dialect's commands are answered in one write
// each; "XMOD IMAGE" starts an XMODEM-CRC receive (its own, or lrzsz's rx), followed by a
// reboot and the welcome text. Delays run on an injectable clock; everything heard and said is
// in the transcript.
//
//   UhfSim::ModemScenario scenario;               // or LoadModemScenarioFile
//   UhfSim::UhfModemSimulator modem(scenario);    // steady clock
//   const std::string pty = modem.Open(L"COM7");   // the port map's COM7 is the terminal now
//   modem.Start();

#include "ModemCommands.h"
#include "ModemScenario.h"
#include "SimClock.h"
#include "SimDevicePty.h"
#include "Transcript.h"
#include "XModemReceiver.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace UhfSim {

class UhfModemSimulator {
 public:
  static constexpr const char* kChannel = "uhf";
  static constexpr const char* kWelcome = "AWRocs Real Time Software 2.2.0\r\n";

  explicit UhfModemSimulator(ModemScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock = nullptr);
  ~UhfModemSimulator();
  UhfModemSimulator(const UhfModemSimulator&) = delete;
  UhfModemSimulator& operator=(const UhfModemSimulator&) = delete;

  // The terminal's device path (empty on failure); with a map name the program's port map
  // points that name at it while the simulator lives.
  std::string Open(const std::wstring& mapName = L"");
  bool Start();
  void Stop();

  GnssSim::Transcript& GetTranscript() { return transcript_; }
  // Waits (real time) for a note holding `part`, or a received command line equal to `line`.
  bool WaitForNote(const std::string& part, int timeoutMs);
  bool WaitForLine(const std::string& line, int timeoutMs);
  // Command lines heard, in order.
  std::vector<std::string> Lines() const;

  // Payload from the air for the program (passed on in data mode, held until then).
  void SendFromAir(const std::string& bytes);
  // Payload the program sent in data mode; From: what came after its first `offset` bytes.
  std::string AirReceived() const;
  std::string AirReceivedFrom(std::size_t offset) const;
  bool InCommandMode() const;
  std::string Value(const std::string& query) const;
  // The last uploaded image (with the sender's padding); empty before an upload ended.
  std::string ReceivedImage() const;
  // Faults switched while running.
  void SetSilent(bool silent);
  // Puts the line back to one stop bit, as a fresh line would be.
  void ResetLine();

 private:
  enum class Mode { Data, Command, Upload, Rebooting };
  struct Pending {
    std::int64_t dueMs;
    std::string bytes;
  };

  void Run();
  void Service(std::int64_t nowMs);
  void Feed(const std::string& bytes, std::int64_t nowMs);
  void FeedData(std::int64_t nowMs);
  void HandleLine(const std::string& line, std::int64_t nowMs);
  void Reply(const std::string& bytes, std::int64_t nowMs);
  void SendNow(const std::string& bytes, std::int64_t nowMs);
  void Note(const std::string& text, std::int64_t nowMs);
  void StartUpload(std::int64_t nowMs);
  void ServiceUpload(const std::string& bytes, std::int64_t nowMs);
  void FinishUpload(bool good, std::int64_t nowMs);
  void SampleLine(std::int64_t nowMs);

  ModemScenario scenario_;
  std::shared_ptr<GnssSim::ISimClock> clock_;
  GnssSim::Transcript transcript_;
  GnssSim::ChannelLog log_{transcript_, kChannel};
  GnssSim::SimDevicePty pty_;
  ModemCommands commands_;
  GnssSim::XModemReceiver xmodem_;

  mutable std::mutex lock_;
  Mode mode_ = Mode::Data;
  std::string dataPending_;
  std::string linePending_;
  std::string air_;
  std::string airOut_;
  std::deque<Pending> pending_;
  std::int64_t rebootEndMs_ = 0;
  bool welcomeAfterReboot_ = false;
  std::string image_;
  int lastRate_ = -1;
  int lastStopBits_ = -1;

  // lrzsz's rx: its process and the socket the bytes are relayed through.
  int rxPid_ = -1;
  int rxSocket_ = -1;
  std::string rxFile_;

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace UhfSim
