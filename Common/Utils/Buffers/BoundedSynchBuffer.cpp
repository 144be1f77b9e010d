#include "Utils/Buffers/BoundedSynchBuffer.h"

namespace Util {

BoundedSynchBuffer::BoundedSynchBuffer(std::size_t limitBytes) : limit_(limitBytes) {}

int BoundedSynchBuffer::Put(const std::vector<unsigned char>& data, int mode) {
  if (mode != kReplace && mode != kAppend) return 1;
  std::lock_guard<std::mutex> lock(lock_);
  if (mode == kReplace) {
    dropped_ += held_.size();
    held_.clear();
  }
  const std::size_t skip = data.size() > limit_ ? data.size() - limit_ : 0;
  const std::size_t adding = data.size() - skip;
  if (held_.size() + adding > limit_) {
    const std::size_t excess = held_.size() + adding - limit_;
    held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(excess));
    dropped_ += excess;
  }
  dropped_ += skip;
  held_.insert(held_.end(), data.begin() + static_cast<std::ptrdiff_t>(skip), data.end());
  return 0;
}

int BoundedSynchBuffer::TakeAll(std::vector<unsigned char>& out, int mode) {
  if (mode != kReplace && mode != kAppend) return 1;
  std::lock_guard<std::mutex> lock(lock_);
  if (mode == kReplace) {
    out.swap(held_);
    held_.clear();
  } else {
    out.insert(out.end(), held_.begin(), held_.end());
    held_.clear();
  }
  return 0;
}

int BoundedSynchBuffer::CopyAll(std::vector<unsigned char>& out, int mode) {
  if (mode != kReplace && mode != kAppend) return 1;
  std::lock_guard<std::mutex> lock(lock_);
  if (mode == kReplace) out.clear();
  out.insert(out.end(), held_.begin(), held_.end());
  return 0;
}

std::uint64_t BoundedSynchBuffer::GetDroppedBytes() const {
  std::lock_guard<std::mutex> lock(lock_);
  return dropped_;
}

}  // namespace Util
