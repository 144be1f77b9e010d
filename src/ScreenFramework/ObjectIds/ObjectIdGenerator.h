#pragma once
// Hands out the kit object ids of the controls that must be found again (focus neighbours,
// bindings, automatic tests). Each screen id owns a block of 100000 ids: the screen itself is
// block x 100000 + 96 and its controls follow from + 98 in creation order, so ids of two screens
// never collide. GUI thread only.

#include <cstdint>

class ObjectIdGenerator {
 public:
  static constexpr std::int32_t kBlockSize = 100000;

  // Starts in block 0, so the first id is 98: a fresh generator never hands out 1, which the kit
  // reads as "no neighbour".
  ObjectIdGenerator() { Rewind(); }

  // Starts the block of a screen about to be created.
  void SetBlock(std::int32_t block);
  // The next control gets block x 100000 + 98 again (screens that rebuild their controls).
  void Rewind();
  std::int32_t GetScreenObjectId() const;
  // The first of n consecutive ids.
  std::int32_t Reserve(std::int32_t n);
  // The given id when it is nonzero, else the next one of the block.
  std::int32_t GetOrCreate(std::int32_t id);

  std::int32_t GetBlock() const { return block_; }
  std::int32_t GetLastId() const { return lastId_; }

 private:
  std::int32_t BlockBase() const;

  std::int32_t block_ = 0;
  std::int32_t lastId_ = 0;
};
