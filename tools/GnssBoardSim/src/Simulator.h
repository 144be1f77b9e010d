#pragma once
// A simulated GNSS board on its own thread: the board of a scenario behind one or more channels
// (serial lines on pseudo-terminals, TCP consoles on loopback, local "sharedmem" sockets).
// Channels are added before Start. Everything the board receives and sends is in the transcript.
//
//   GnssSim::Scenario scenario;               // or LoadScenarioFile
//   auto clock = std::make_shared<GnssSim::ManualSimClock>();
//   GnssSim::Simulator sim(scenario, clock);
//   const std::string pty = sim.AddSerialChannel();   // "/dev/pts/N", board port "dev/ser/a"
//   sim.Start();
//   clock->Advance(1000);                      // one epoch later, without sleeping

#include "Board.h"
#include "Scenario.h"
#include "SimClock.h"
#include "Transcript.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Util {
class Thread;
}

namespace GnssSim {

class Channel;
class SerialChannel;

class Simulator {
 public:
  // Without a clock the board runs on the steady clock.
  explicit Simulator(Scenario scenario, std::shared_ptr<ISimClock> clock = nullptr);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Board port paths look like "/dev/ser/a"; an empty one takes the next free port of the kind.
  // The device path of the pseudo-terminal, empty on failure. With a map name ("COM0") the
  // program's port map points that name at the terminal for as long as the simulator lives.
  std::string AddSerialChannel(const std::string& portPath = "", const std::wstring& mapName = L"");
  // The TCP port listened on at 127.0.0.1 (0: pick one), 0 on failure.
  int AddTcpChannel(int port = 0, const std::string& portPath = "");
  // A "sharedmem:NAME" channel; GTA1, GTA2 and GTA3 default to the ports a, b and c.
  bool AddLocalChannel(const std::wstring& name, const std::string& portPath = "");
  // A board port that no channel serves: its parameters answer like any port's, and whatever the
  // program sets there leaves the served ports alone. False when the port exists already.
  bool AddBoardPort(const std::string& portPath);

  // A "sharedmem:NAME" socket taking "power on" / "power off" for the board's power line.
  bool AddPowerControl(const std::wstring& name);
  // Switches the board's power line (off: silent; on: restarts, through the boot loader when the
  // scenario has a firmware zip).
  void SetPower(bool on);

  bool Start();
  void Stop();
  bool IsRunning() const;

  Transcript& GetTranscript();
  // The board port a channel serves ("dev/ser/a"), by the order channels were added.
  std::vector<std::string> PortKeys() const;
  std::vector<std::string> Describe() const;
  std::string Parameter(const std::string& path);
  void SetParameter(const std::string& path, const std::string& value);
  // Runs `action` on the board's thread state, with the board locked.
  void WithBoard(const std::function<void(Board&)>& action);
  // Makes the board's thread look at once (clock jumps, tests).
  void Wake();
  // Waits until the board's thread has looked at every channel twice more, so that what a test
  // did to a line before is seen as the line's state (real time, at most a second).
  bool Sync();

  // The board, its channels and the service loop: shared with the board thread's run.
  struct Loop;

 private:
  std::string NextPortKey(const std::string& kind, const std::string& requested);

  std::shared_ptr<Loop> loop_;
  std::vector<std::wstring> mappedNames_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace GnssSim
