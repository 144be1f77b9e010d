/*
 * Plays a script into a pseudo-terminal on one thread while a second thread gathers what comes
 * back. Play starts both, PlaySteps carries out the steps through WriteChunked and WriteWhole, and
 * Collect appends to the transcript. lock_ guards the transcript and pairs with wake_, which ends
 * waits when the script is stopped or played. Both threads use the pty, so Stop joins them before
 * the play state is reset or the pty is closed.
 */
#include "InstrumentSimulator.h"

#include <algorithm>
#include <chrono>
#include <random>

#include <unistd.h>

namespace InstrumentSim {

InstrumentSimulator::InstrumentSimulator() : pty_(std::make_unique<Communication::PseudoTerminal>()) {
  // Copied, so the path outlives the pty.
  if (pty_->IsOpen()) path_ = pty_->GetDevicePath();
}

InstrumentSimulator::~InstrumentSimulator() { Stop(); }

void InstrumentSimulator::Play(const Script& script) {
  // The old threads must be joined first: they use the fields reset below, and assigning to a
  // running std::thread ends the process. Transcript, byte count and write failure are not reset,
  // so they add up over several plays.
  Stop();
  if (!IsOpen()) return;
  stop_ = false;
  played_ = false;
  chunk_ = chunkMin_ = chunkMax_ = 0;
  gapMs_ = everyMs_ = 0;
  collector_ = std::thread([this] { Collect(); });
  player_ = std::thread([this, script] { PlaySteps(script); });
}

bool InstrumentSimulator::WaitUntilPlayed(int timeoutMs) {
  std::unique_lock<std::mutex> hold(lock_);
  return wake_.wait_for(hold, std::chrono::milliseconds(timeoutMs), [this] { return played_.load(); });
}

void InstrumentSimulator::Stop() {
  {
    // Set under the lock so that a Sleep between its check and its wait cannot miss the wake-up.
    // The joins come after the lock is released, because both threads take it themselves.
    std::lock_guard<std::mutex> hold(lock_);
    stop_ = true;
  }
  wake_.notify_all();
  if (player_.joinable()) player_.join();
  if (collector_.joinable()) collector_.join();
}

void InstrumentSimulator::ClosePty() {
  Stop();
  pty_.reset();
}

std::string InstrumentSimulator::Transcript() {
  std::lock_guard<std::mutex> hold(lock_);
  return transcript_;
}

bool InstrumentSimulator::Sleep(std::int64_t milliseconds) {
  std::unique_lock<std::mutex> hold(lock_);
  return !wake_.wait_for(hold, std::chrono::milliseconds(milliseconds), [this] { return stop_.load(); });
}

void InstrumentSimulator::Collect() {
  while (!stop_) {
    // Read without the lock, so waiting for input does not hold up Transcript or the player.
    const std::string got = pty_->Read(50, 10);
    if (got.empty()) continue;
    std::lock_guard<std::mutex> hold(lock_);
    transcript_ += got;
  }
}

bool InstrumentSimulator::WriteWhole(const std::string& bytes) {
  // In pieces the pty takes at once: the program gets a second per piece, not per block.
  constexpr std::size_t kPiece = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    // A stop with bytes still to send counts as a failed write too. A failed piece adds nothing to
    // sent_.
    if (stop_ || !pty_->Write(bytes.substr(at, kPiece))) {
      writeFailed_ = true;
      return false;
    }
    sent_ += std::min(kPiece, bytes.size() - at);
  }
  return true;
}

bool InstrumentSimulator::WriteChunked(const std::string& bytes) {
  if (chunk_ == 0 && chunkMax_ == 0) return WriteWhole(bytes);
  std::mt19937_64 random(chunkSeed_);
  std::uniform_int_distribution<std::int64_t> sizes(chunkMin_, std::max(chunkMin_, chunkMax_));
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Random sizes win while chunkMax_ is set. With chunk 10, 25 bytes go out as 10, 10 and 5,
    // with the gap before the second and third write only.
    const std::int64_t size = chunkMax_ ? sizes(random) : chunk_;
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(size), bytes.size() - at);
    if (at > 0 && gapMs_ > 0 && !Sleep(gapMs_)) return false;
    if (!WriteWhole(bytes.substr(at, take))) return false;
    at += take;
  }
  // The next send gets other sizes, yet the whole run still follows from the script's seed.
  if (chunkMax_) chunkSeed_ = random();
  return true;
}

void InstrumentSimulator::PlaySteps(Script script) {
  for (const ScriptStep& step : script.steps) {
    if (stop_) return;
    bool ok = true;
    switch (step.kind) {
      case ScriptStep::Send:
        ok = WriteChunked(step.bytes);
        break;
      case ScriptStep::Chunk:
        chunk_ = step.first;
        chunkMin_ = chunkMax_ = 0;
        break;
      case ScriptStep::ChunkRandom:
        chunkMin_ = step.first;
        chunkMax_ = step.second;
        chunkSeed_ = static_cast<std::uint64_t>(step.third);
        break;
      case ScriptStep::Gap:
        gapMs_ = step.first;
        break;
      case ScriptStep::Every:
        everyMs_ = step.first;
        break;
      case ScriptStep::Pause:
        ok = Sleep(step.first);
        break;
      case ScriptStep::Points: {
        std::string block;
        // Joined before writing, so chunks may split lines anywhere.
        for (const std::string& line : GeneratePointLines(step.first, step.second)) block += line;
        ok = WriteChunked(block);
        break;
      }
      case ScriptStep::End:
        ok = WriteChunked(std::string(1, '\x1A'));
        break;
      case ScriptStep::Flood: {
        const std::string piece(64 * 1024, 'x');
        // Ignores chunk and gap: 100000 bytes go out as 65536 and then 34464.
        for (std::int64_t left = step.first; ok && left > 0; left -= static_cast<std::int64_t>(piece.size()))
          ok = !stop_ && WriteWhole(left >= static_cast<std::int64_t>(piece.size())
                                        ? piece
                                        : piece.substr(0, static_cast<std::size_t>(left)));
        break;
      }
      case ScriptStep::Reading:
        ok = WriteChunked(FormatMeterReading(step.first)) && (everyMs_ == 0 || Sleep(everyMs_));
        break;
      case ScriptStep::WaitInput: {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.first);
        // Anything received earlier counts, even during a previous play, so the step may pass at
        // once. Running out of time is no failure; the script goes on.
        while (Transcript().empty() && std::chrono::steady_clock::now() < deadline)
          if (!Sleep(5)) return;
        break;
      }
      case ScriptStep::WaitFile: {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(step.first);
        while (::access(step.bytes.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < deadline)
          if (!Sleep(5)) return;
        break;
      }
    }
    // A failed write ends the script but still marks it as played, so that callers looping on
    // WaitUntilPlayed come to an end; AllWritesSucceeded tells the difference.
    if (!ok) break;
  }
  {
    std::lock_guard<std::mutex> hold(lock_);
    played_ = true;
  }
  wake_.notify_all();
}

}  // namespace InstrumentSim
