#pragma once
// A simulated GSM/GPRS phone module on a pseudo-terminal, on its own thread. The program opens
// the terminal's far end as the module's serial port. It echoes until "ATE0", answers the AT
// commands the program's model sends, and runs circuit-switched data calls with its peers: each
// modem listens on "<rendezvous>/<number>.sock"; "ATD<n>" connects to the socket of number n,
// which rings there until "ATA", then both say CONNECT and bytes pass both ways until either
// side hangs up or loses its phone power. Delays run on an injectable clock; everything heard
// and said in command mode is in the transcript (call data as counts only).
//
//   GsmSim::GsmModemScenario scenario;              // or LoadGsmScenarioFile
//   GsmSim::GsmModemSimulator modem(scenario);
//   const std::string pty = modem.Open(L"COM41");    // the port map's COM41 is the terminal now
//   modem.Start();

#include "GsmModemScenario.h"
#include "SimClock.h"
#include "Transcript.h"

#include "SimDevicePty.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace GsmSim {

class GsmModemSimulator {
 public:
  static constexpr const char* kChannel = "gsm";
  enum class CallState { Idle, Dialling, Ringing, Connected };

  explicit GsmModemSimulator(GsmModemScenario scenario, std::shared_ptr<GnssSim::ISimClock> clock = nullptr);
  ~GsmModemSimulator();
  GsmModemSimulator(const GsmModemSimulator&) = delete;
  GsmModemSimulator& operator=(const GsmModemSimulator&) = delete;

  // The terminal's device path (empty on failure); with a map name the program's port map
  // points that name at it while the simulator lives.
  std::string Open(const std::wstring& mapName = L"");
  // Starts the thread and, with a rendezvous folder, listens for calls.
  bool Start();
  void Stop();

  GnssSim::Transcript& GetTranscript() { return transcript_; }
  bool WaitForNote(const std::string& part, int timeoutMs);
  bool WaitForLine(const std::string& line, int timeoutMs);
  std::vector<std::string> Lines() const;
  int CountLines(const std::string& line) const;

  // The phone's power, as the communication board switches it: off drops a call and silences
  // the module; on starts it afresh (echo on).
  void SetPhonePower(bool on);
  bool IsPhoneOn() const;
  // The card of the board's slot 1 or 2 goes into the holder (the board's "PORT SIM n"); its
  // state starts afresh (a PIN entered for the other card no longer counts).
  void SelectSimSlot(int slot);
  // Ends the call now: "NO CARRIER" here, the peer loses the carrier too.
  void HangUp();
  CallState GetCallState() const;
  bool IsEchoOn() const;
  // Data-call payload: what the program sent during calls, and bytes for it when the call runs
  // without a peer (the local air side).
  std::string DataReceived() const;
  void SendFromAir(const std::string& bytes);
  std::string SocketPath() const;

 private:
  void Run();
  void Feed(const std::string& bytes, std::int64_t nowMs);
  void HandleLine(const std::string& line, std::int64_t nowMs);
  void Dial(const std::string& number, std::int64_t nowMs);
  void Accept(std::int64_t nowMs);
  void ServiceCall(std::int64_t nowMs);
  void Connect(std::int64_t nowMs);
  void DropCall(bool tellProgram, std::int64_t nowMs);
  void SendToPeer();
  void WriteHeldToProgram();
  void Say(const std::string& bytes, std::int64_t nowMs);
  void Reply(const std::string& body, std::int64_t nowMs);
  void Note(const std::string& text, std::int64_t nowMs);
  void CloseListener();

  GsmModemScenario scenario_;
  std::shared_ptr<GnssSim::ISimClock> clock_;
  GnssSim::Transcript transcript_;
  GnssSim::SimDevicePty pty_;
  GnssSim::ChannelLog log_{transcript_, kChannel};

  mutable std::mutex lock_;
  bool phoneOn_ = true;
  bool echo_ = true;
  SimCard card_;
  SimState sim_;
  std::size_t dialIndex_ = 0;
  CallState call_ = CallState::Idle;
  bool gprs_ = false;
  std::string linePending_;
  int listener_ = -1;
  int peer_ = -1;
  std::int64_t nextRingMs_ = 0;
  std::int64_t settleEndMs_ = 0;
  std::string heldForProgram_;
  std::string heldForPeer_;
  std::string data_;
  std::string airOut_;
  std::size_t dataToPeer_ = 0;
  std::size_t dataFromPeer_ = 0;

  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace GsmSim
