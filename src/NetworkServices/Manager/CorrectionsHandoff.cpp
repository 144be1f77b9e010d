/*
 * Moves bytes from a writer to a reader through a bounded buffer, with a flag and a condition
 * variable that wake the reader.
 */
#include "NetworkServices/Manager/CorrectionsHandoff.h"

#include <chrono>

namespace NetworkServices {

CorrectionsHandoff::CorrectionsHandoff(std::string name, std::size_t limitBytes)
    : name_(std::move(name)), buffer_(limitBytes) {}

int CorrectionsHandoff::Read(std::vector<unsigned char>& out, int timeoutMs) {
  out.clear();
  {
    std::unique_lock<std::mutex> guard(lock_);
    // A timeout of zero or less only polls; a flag already raised ends the wait at once.
    arrived_.wait_for(guard, std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0), [this] { return pending_; });
    // Lowered before the buffer is emptied: a write in between raises it again, so its bytes are
    // not left unannounced. At worst the next read wakes to an empty buffer and returns 0.
    pending_ = false;
  }
  buffer_.TakeAll(out, Util::kReplace);
  return out.empty() ? 0 : 1;
}

int CorrectionsHandoff::Write(const std::vector<unsigned char>& data) {
  if (data.empty()) return 0;
  buffer_.Put(data, Util::kAppend);
  {
    std::lock_guard<std::mutex> guard(lock_);
    pending_ = true;
  }
  arrived_.notify_all();
  return 1;
}

}  // namespace NetworkServices
