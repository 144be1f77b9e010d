#pragma once
// The receiver's memory size and free space for the memory tile, read off the GUI thread: each
// request posts one read to the long-task queue (never two at once) and the tile shows what
// the last read found. A silent board therefore never holds up a refresh; until a read has
// answered the tile shows its placeholder.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ActionScreen {

using MemoryFigures = std::pair<std::int64_t, std::int64_t>;  // size, free

class ReceiverMemoryCache {
 public:
  // Reads the board (may wait for it); false when the port is closed or a figure is unknown.
  using Reader = std::function<bool(std::int64_t& size, std::int64_t& free)>;

  static ReceiverMemoryCache& Instance();
  // Posts a read unless one is under way; nothing without a long-task queue.
  void Request();
  // The figures of the last read; none before one answered or after a failed one.
  std::optional<MemoryFigures> Last() const;
  // Null restores the device manager's receiver.
  void SetReader(Reader reader);
  // Forgets the last figures (tests).
  void Clear();

 private:
  struct Shared;
  ReceiverMemoryCache();
  std::shared_ptr<Shared> shared_;
};

}  // namespace ActionScreen
