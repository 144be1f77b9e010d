/*
 * Drives a boot-loader session on a clock that moves only when the line is used or slept on.
 * Written bytes go into the session, and its replies wait in out_ until a read takes them. The
 * methods here take lock_ and AdvanceLocked expects it held, so the session's callbacks append to
 * out_ and notes_ without locking again.
 */
#include "SimulatedBootBoard.h"

#include <algorithm>
#include <chrono>

namespace FirmwareTest {

void SimulatedBootBoard::SetImages(const std::map<std::string, std::vector<std::uint8_t>>& entries) {
  std::lock_guard<std::mutex> guard(lock_);
  images_->entries.clear();
  for (const auto& entry : entries) images_->entries[entry.first] = std::string(entry.second.begin(), entry.second.end());
}

void SimulatedBootBoard::SetPower(bool on) {
  std::lock_guard<std::mutex> guard(lock_);
  powered_ = on;
  awaitingPower_ = !on;
  powerChanged_.notify_all();
  // Either switch drops unread bytes and the old session, so power-on starts afresh at the current
  // clock; notes_ stays, and counts run on across power cycles.
  out_.clear();
  session_.reset();
  if (!on) return;
  session_ = std::make_unique<GnssSim::BootLoaderSession>(
      scenario, images_, now_, [this](const std::string& bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); },
      [this](const std::string& text) { notes_.push_back(text); });
}

int SimulatedBootBoard::Write(const void* data, int count, int) {
  std::lock_guard<std::mutex> guard(lock_);
  if (session_ && session_->IsActive()) session_->OnInput(std::string(static_cast<const char*>(data), static_cast<std::size_t>(count)), now_);
  AdvanceLocked(1);
  return count;
}

int SimulatedBootBoard::Read(void* buffer, int count, int timeoutMs) {
  std::unique_lock<std::mutex> guard(lock_);
  // The wait releases lock_ so that SetPower can get in from another thread, and its five seconds
  // are real time that leaves now_ alone.
  if (!powered_ && awaitingPower_) {
    // A switch-on that never comes stops being waited for: the board then stays dead as before.
    if (!powerChanged_.wait_for(guard, std::chrono::seconds(5), [this] { return powered_; })) awaitingPower_ = false;
  }
  // Time passes only when nothing is queued: a time-out of 0 still costs 1 ms, so polling makes
  // progress, and the tick may queue bytes that the loop below returns at once.
  if (out_.empty()) AdvanceLocked(timeoutMs < 0 ? 1000 : std::max(timeoutMs, 1));
  int n = 0;
  auto* bytes = static_cast<char*>(buffer);
  while (n < count && !out_.empty()) {
    bytes[n++] = out_.front();
    out_.pop_front();
  }
  return n;
}

bool SimulatedBootBoard::Purge(unsigned flags) {
  std::lock_guard<std::mutex> guard(lock_);
  if (flags & Firmware::kClearReceive) out_.clear();
  return true;
}

bool SimulatedBootBoard::IsFileSystemInitialized() {
  std::lock_guard<std::mutex> guard(lock_);
  return powered_ && firmwareStarts && session_ && !session_->IsActive();
}

std::int64_t SimulatedBootBoard::NowMs() {
  std::lock_guard<std::mutex> guard(lock_);
  return now_;
}

void SimulatedBootBoard::SleepMs(int ms) {
  std::lock_guard<std::mutex> guard(lock_);
  AdvanceLocked(ms);
}

void SimulatedBootBoard::AdvanceLocked(std::int64_t ms) {
  now_ += ms;
  if (session_ && session_->IsActive()) session_->Tick(now_);
}

std::vector<std::string> SimulatedBootBoard::Notes() const {
  std::lock_guard<std::mutex> guard(lock_);
  return notes_;
}

int SimulatedBootBoard::CountNotes(const std::string& text) const {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<int>(std::count_if(notes_.begin(), notes_.end(), [&](const std::string& n) { return n.find(text) != std::string::npos; }));
}

}  // namespace FirmwareTest
