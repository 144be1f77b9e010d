/*
 * Imitates a dial-up backend in memory, with no process, file or waiting. Dial takes its result
 * from the front of the outcome queue and enters the new link in states_, which GetState, HangUp
 * and ActiveLinks then work on. Each method holds lock_ while it touches the records, so a test
 * may call from several threads.
 */
#include "DialUp/RecordingDialUp.h"

#include <cerrno>

namespace Host {
namespace DialUp {

// A refused entry is not recorded, so entries() shows the accepted ones only.
bool RecordingDialUp::PrepareEntry(const DialEntry& entry) {
  std::lock_guard<std::mutex> guard(lock_);
  if (refuse_) return false;
  entries_.push_back(entry);
  return true;
}

// The entry name is ignored, so a dial needs no prepared entry. With the script {false, true} the
// first dial fails with EIO, the second connects, and so do later ones. A failed dial also gets a
// handle, in state kDisconnected.
DialOutcome RecordingDialUp::Dial(const std::string& /*entryName*/, const std::string& password) {
  std::lock_guard<std::mutex> guard(lock_);
  passwords_.push_back(password);
  bool connect = true;
  if (!outcomes_.empty()) {
    connect = outcomes_.front();
    outcomes_.pop_front();
  }
  DialOutcome outcome;
  outcome.handle = next_++;
  outcome.connected = connect;
  outcome.error = connect ? 0 : EIO;
  states_[outcome.handle] = connect ? kConnected : kDisconnected;
  return outcome;
}

bool RecordingDialUp::GetState(LinkHandle handle, int* state) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = states_.find(handle);
  if (found == states_.end()) return false;
  *state = found->second;
  return true;
}

bool RecordingDialUp::HangUp(LinkHandle handle) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = states_.find(handle);
  // An unknown link and an ended one are both refused and not counted.
  if (found == states_.end() || found->second == kDisconnected) return false;
  found->second = kDisconnected;
  ++hangUps_;
  return true;
}

std::vector<LinkHandle> RecordingDialUp::ActiveLinks() {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<LinkHandle> active;
  for (const auto& link : states_)
    if (link.second != kDisconnected) active.push_back(link.first);
  return active;
}

void RecordingDialUp::ScriptDials(std::deque<bool> outcomes) {
  std::lock_guard<std::mutex> guard(lock_);
  outcomes_ = std::move(outcomes);
}

// An unknown handle is added as a new link. next_ does not move, so a later Dial that reaches the
// same number overwrites the state.
void RecordingDialUp::SetState(LinkHandle handle, int state) {
  std::lock_guard<std::mutex> guard(lock_);
  states_[handle] = state;
}

void RecordingDialUp::RefuseEntries(bool refuse) {
  std::lock_guard<std::mutex> guard(lock_);
  refuse_ = refuse;
}

std::vector<DialEntry> RecordingDialUp::entries() const {
  std::lock_guard<std::mutex> guard(lock_);
  return entries_;
}

// Each dial adds one password, failed dials included, so the length of the list is the count.
int RecordingDialUp::dials() const {
  std::lock_guard<std::mutex> guard(lock_);
  return static_cast<int>(passwords_.size());
}

int RecordingDialUp::hangUps() const {
  std::lock_guard<std::mutex> guard(lock_);
  return hangUps_;
}

std::vector<std::string> RecordingDialUp::passwords() const {
  std::lock_guard<std::mutex> guard(lock_);
  return passwords_;
}

}  // namespace DialUp
}  // namespace Host
