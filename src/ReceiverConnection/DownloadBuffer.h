#pragma once
// The bytes of a download waiting for their reader, under one lock.

#include <mutex>
#include <vector>

namespace WQRM {

class DownloadBuffer {
 public:
  std::size_t Size() const;
  bool IsEmpty() const { return Size() == 0; }
  void Clear();
  void Append(const char* data, int length);
  // Everything held replaces `out`; the count taken.
  std::size_t Take(std::vector<char>& out);

 private:
  mutable std::mutex lock_;
  std::vector<char> bytes_;
};

}  // namespace WQRM
