/*
 * Keeps the last id given out, so Rewind stops at 97, one short of the first control's id.
 */
#include "ScreenFramework/ObjectIds/ObjectIdGenerator.h"

std::int32_t ObjectIdGenerator::BlockBase() const { return block_ * kBlockSize; }

void ObjectIdGenerator::SetBlock(std::int32_t block) {
  block_ = block;
  Rewind();
}

void ObjectIdGenerator::Rewind() { lastId_ = BlockBase() + 97; }

std::int32_t ObjectIdGenerator::GetScreenObjectId() const { return BlockBase() + 96; }

// After 5300099, Reserve(3) returns 5300100 and leaves 5300102 as the last id.
std::int32_t ObjectIdGenerator::Reserve(std::int32_t n) {
  const std::int32_t first = lastId_ + 1;
  lastId_ += n;
  return first;
}

std::int32_t ObjectIdGenerator::GetOrCreate(std::int32_t id) {
  if (id != 0) return id;
  return ++lastId_;
}
