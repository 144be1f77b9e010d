#pragma once
// A simulated outside instrument (total station or laser meter) on a pseudo-terminal: the program
// opens the pty's path as its serial line (through the port map), the simulator plays a script on
// the near end and keeps a transcript of every byte the program sends.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "InstrumentScript.h"
#include "Utils/Ports/PseudoTerminal.h"

namespace InstrumentSim {

class InstrumentSimulator {
 public:
  InstrumentSimulator();
  ~InstrumentSimulator();
  InstrumentSimulator(const InstrumentSimulator&) = delete;
  InstrumentSimulator& operator=(const InstrumentSimulator&) = delete;

  bool IsOpen() const { return pty_ && pty_->IsOpen(); }
  // The path the program opens ("/dev/pts/N"); stays known after ClosePty.
  const std::string& GetDevicePath() const { return path_; }

  // Plays the script on a thread of its own; the transcript is collected from now on. A script
  // already playing is stopped first.
  void Play(const Script& script);
  // True when the script has been played to its end within timeoutMs.
  bool WaitUntilPlayed(int timeoutMs);
  // Stops playing (pauses end at once) and collecting.
  void Stop();
  // Stops, then closes both ends of the pty: the program's writes fail from now on.
  void ClosePty();

  std::string Transcript();
  std::uint64_t BytesSent() const { return sent_.load(); }
  // False when a write did not go out whole (the program stopped reading, or the pty closed).
  bool AllWritesSucceeded() const { return !writeFailed_.load(); }

 private:
  void PlaySteps(Script script);
  void Collect();
  // False when stopped.
  bool Sleep(std::int64_t milliseconds);
  bool WriteChunked(const std::string& bytes);
  bool WriteWhole(const std::string& bytes);

  std::unique_ptr<Communication::PseudoTerminal> pty_;
  std::string path_;
  std::thread player_;
  std::thread collector_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> played_{false};
  std::atomic<bool> writeFailed_{false};
  std::atomic<std::uint64_t> sent_{0};
  std::mutex lock_;
  std::condition_variable wake_;
  std::string transcript_;
  // Play state (player thread only).
  std::int64_t chunk_ = 0;
  std::int64_t chunkMin_ = 0;
  std::int64_t chunkMax_ = 0;
  std::uint64_t chunkSeed_ = 0;
  std::int64_t gapMs_ = 0;
  std::int64_t everyMs_ = 0;
};

}  // namespace InstrumentSim
