#pragma once
// The simulated GNSS board without any I/O: its parameter tree, its ports with their output
// lists, its file memory, the command language it answers, the epochs it sends and the faults
// the scenario makes it commit. Channels hand it the bytes they receive and give it a link to
// send on; everything runs on the simulator's thread.

#include "BlockSender.h"
#include "CycleSlipScenario.h"
#include "CommandLine.h"
#include "EpochModel.h"
#include "EpochWriter.h"
#include "FileStore.h"
#include "FirmwareZip.h"
#include "IPortSession.h"
#include "MessageSpec.h"
#include "ParameterTree.h"
#include "Scenario.h"
#include "Transcript.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GnssSim {

class IBoardLink {
 public:
  virtual void Send(const std::string& bytes) = 0;
  // Drops the connection (a socket closes; a serial line cannot and only notes it).
  virtual void Close() = 0;

 protected:
  ~IBoardLink() = default;
};

class Board {
 public:
  Board(const Scenario& scenario, Transcript& transcript);

  // A board port ("dev/ser/a"); serial ports start at the scenario's rate.
  void AddPort(const std::string& portKey);
  bool HasPort(const std::string& portKey) const { return ports_.count(portKey) != 0; }
  // The port the program speaks its commands on; the boot loader listens there. Unset, or set to
  // a port the board lacks, it is the first serial port, else the first port.
  void SetCommandPort(const std::string& portKey) { commandPort_ = portKey; }
  void Attach(const std::string& portKey, IBoardLink* link);
  void Detach(const std::string& portKey);
  // A second link that gets everything the port sends (the board's own correction client while
  // it is connected); null removes it.
  void SetTap(const std::string& portKey, IBoardLink* tap);

  // Sets the time origin and applies the scenario's start state.
  void Start(std::int64_t nowMs);
  void OnInput(const std::string& portKey, const std::string& bytes, std::int64_t nowMs);
  void Tick(std::int64_t nowMs);

  // The line settings the board uses on a port (they change after the reply to the "set").
  int LineRate(const std::string& portKey) const;
  bool LineFlowControl(const std::string& portKey) const;
  FlowWiring Wiring() const { return scenario_.flow; }
  const Scenario& GetScenario() const { return scenario_; }

  // The bytes of a stored file (empty when there is none), as a download delivers them.
  std::string FileContents(const std::string& name) const { return files_.Contents(name); }
  std::string Parameter(const std::string& path) const;
  void SetParameter(const std::string& path, const std::string& value);
  void Note(const std::string& portKey, const std::string& text, std::int64_t nowMs);
  std::int64_t ElapsedMs(std::int64_t nowMs) const { return nowMs - originMs_; }
  bool IsSilent(std::int64_t nowMs) const;
  // Hands a port to another protocol until the session ends (the seam for the boot loader and
  // the firmware upload); false for an unknown port.
  bool TakeOver(const std::string& portKey, std::unique_ptr<IPortSession> session, std::int64_t nowMs);
  // The power line: off silences the board; on restarts it, through its boot loader when the
  // scenario has a firmware zip.
  void SetPower(bool on, std::int64_t nowMs);
  bool IsPowered() const { return !poweredOff_; }
  // The attitude from outside (a turn of the device by hand): held in every later epoch in place
  // of the scenario's key points. False, and nothing changed, for angles out of range.
  bool SetAttitude(double headingDeg, double pitchDeg, double rollDeg, std::int64_t nowMs);
  // Sets a held track ("hold-track") walking from now on; false when there is none to release.
  bool ReleaseTrack(std::int64_t nowMs);
  // The board's clock reads `utc` now (the control line "clock YYYY-MM-DDThh:mm:ss").
  void SetClock(const CalendarTime& utc, std::int64_t nowMs);

 private:
  struct Port {
    std::string key;
    IBoardLink* link = nullptr;
    IBoardLink* tap = nullptr;
    std::string lineBuffer;
    std::vector<MessageItem> output;
    std::unique_ptr<IPortSession> transfer;
    int lineRate = 0;
    bool lineFlow = false;
    long long epochsSent = 0;
  };
  // File a in the board's memory while the board records into it.
  struct Recording {
    std::string file;
    std::vector<MessageItem> output;
    long long epochs = 0;
  };
  struct Outcome {
    bool ok = true;
    std::string text;
    bool isValue = false;  // a "print" answer: sent also for an untagged command
    std::function<void()> after;
  };
  struct Delayed {
    std::int64_t dueMs;
    std::string port;
    std::string bytes;
    std::function<void()> after;
  };
  struct CountedFault {
    int remaining;
    std::string match;
    int delayMs;
  };

  static Outcome Failure(const std::string& text);
  void HandleLine(Port& port, const std::string& line, std::int64_t nowMs);
  Outcome Execute(Port& port, const Statement& statement, std::int64_t nowMs);
  Outcome Print(Port& port, const std::string& path);
  Outcome Set(Port& port, const std::string& args);
  Outcome EnableOutput(Port& port, const std::string& args, bool enable);
  Outcome StartDownload(Port& port, const std::string& args, std::int64_t nowMs);
  Outcome Remove(Port& port, const std::string& args, std::int64_t nowMs);
  Outcome Init(Port& port, const std::string& args, std::int64_t nowMs);
  void Reply(Port& port, const ReceivedLine& line, const Outcome& outcome, std::int64_t nowMs);
  void Send(Port& port, const std::string& bytes, std::int64_t nowMs);
  void EmitEpochs(std::int64_t nowMs);
  void EmitEpoch(std::int64_t epochGpsMs, std::int64_t nowMs);
  // BoardCycleSlips.cpp: the "CSS" lines to the console port while "rtk/cs" is "1".
  void EmitCycleSlipLines(std::int64_t epochNumber, std::int64_t nowMs);
  std::string ConsoleValue(const Port& port, const std::string& value) const;
  void ActivateFaults(std::int64_t nowMs);
  void Reboot(std::int64_t nowMs);
  // BoardFirmware.cpp: the boot loader at power-on and the XMODEM board behind "xmod image".
  void EnterBootLoader(std::int64_t nowMs);
  bool StartXmodem(Port& port, const std::string& line, std::int64_t nowMs);
  void EndTransferIfOver(Port& port, std::int64_t nowMs);
  void ApplyScenarioParameters();
  bool CorruptNext();
  // An acknowledgement of a download block the board does not hear (it sends the block again).
  bool LoseAck();
  int EpochIntervalMs() const;
  Port* FindPort(const std::string& path);
  std::string MapKey(const Port& port, const std::string& key) const;
  EpochWriterOptions WriterOptions() const;
  EpochSnapshot EpochAt(std::int64_t epochGpsMs) const;

  const Scenario& scenario_;
  Transcript& transcript_;
  EpochModel model_;
  ParameterTree parameters_;
  mutable SpectrumSweep spectrum_;  // advanced while the epochs are written
  CycleSlipOutput cycleSlips_;
  FileStore files_;
  Recording recording_;
  std::map<std::string, Port> ports_;
  std::string commandPort_;
  std::vector<Delayed> delayed_;
  std::vector<bool> faultFired_;
  std::vector<CountedFault> errorFaults_;
  std::vector<CountedFault> slowFaults_;
  int corruptRemaining_ = 0;
  int lostAckRemaining_ = 0;
  std::int64_t silenceUntilMs_ = -1;
  std::int64_t originMs_ = 0;
  std::int64_t lastNowMs_ = 0;
  std::int64_t nextEpochGpsMs_ = -1;
  int scheduledIntervalMs_ = 0;
  bool poweredOff_ = false;
  bool started_ = false;
  bool attitudeHeld_ = false;
  double heldHeadingDeg_ = 0, heldPitchDeg_ = 0, heldRollDeg_ = 0;
  std::shared_ptr<const FirmwareImages> firmwareImages_;
};

}  // namespace GnssSim
