/*
 * Passes downloaded bytes from the thread that appends them to the one that takes them, with each
 * operation under the lock.
 */
#include "ReceiverConnection/DownloadBuffer.h"

namespace WQRM {

std::size_t DownloadBuffer::Size() const {
  std::lock_guard<std::mutex> guard(lock_);
  return bytes_.size();
}

void DownloadBuffer::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  bytes_.clear();
}

void DownloadBuffer::Append(const char* data, int length) {
  if (data == nullptr || length <= 0) return;
  std::lock_guard<std::mutex> guard(lock_);
  bytes_.insert(bytes_.end(), data, data + length);
}

std::size_t DownloadBuffer::Take(std::vector<char>& out) {
  std::lock_guard<std::mutex> guard(lock_);
  out.swap(bytes_);
  // After the swap this holds the caller's old contents, which the next Take would otherwise
  // deliver.
  bytes_.clear();
  return out.size();
}

}  // namespace WQRM
