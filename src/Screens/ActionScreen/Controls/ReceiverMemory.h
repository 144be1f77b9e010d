#pragma once
// The receiver's memory size and free space for the memory tile, asked of the receiver manager on
// the GUI thread as the tile updates: a figure the manager holds no value of is asked of the board
// and waited for (each wait is bounded by the manager's reply time-out).

#include <cstdint>
#include <functional>
#include <mutex>

namespace ActionScreen {

class ReceiverMemory {
 public:
  // False when the command port is closed or a figure cannot be read.
  using Reader = std::function<bool(std::int64_t& size, std::int64_t& free)>;

  static ReceiverMemory& Instance();
  bool Read(std::int64_t& size, std::int64_t& free) const;
  // Null restores the device manager's receiver.
  void SetReader(Reader reader);

 private:
  ReceiverMemory() = default;
  mutable std::mutex lock_;
  Reader reader_;
};

}  // namespace ActionScreen
