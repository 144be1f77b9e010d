/*
 * Fills, copies and recycles the pooled message objects that carry a received message to its
 * listeners. Create and Clone draw an object from the pool with count 0, and the Release that
 * drops the last reference puts it back without destroying it. A recycled object therefore still
 * holds its former content until it is overwritten. The four texts lie packed in one array and are
 * found through their offsets.
 */
#include "ReceiverData/Messages/GnssMessage.h"

#include <algorithm>
#include <cstring>

#include "ReceiverData/Messages/ParsedMessageInfo.h"

namespace WQRM {

// Sets only status and texts. Bytes and prefix length stay as the pool delivered them until
// SetData and SetPrefixLength are called.
GnssMessage* GnssMessage::Create(const ParsedMessageInfo& record) {
  GnssMessage* message = GnssMessagePool::Instance().Acquire();
  if (!message) return nullptr;
  message->SetStatus(record.GetStatus());
  message->SetTexts(record.GetFormat(), record.GetId(), record.GetTalker(), record.GetSource());
  return message;
}

int GnssMessage::Release() {
  // The count is kept in a local because, once the object is back in the pool, another thread may
  // acquire it and change references_.
  const int count = --references_;
  if (count > 0) return count;
  // Content and count stay as they are: the next user overwrites what it reads.
  GnssMessagePool::Instance().Release(this);
  return count;
}

IGnssMessage* GnssMessage::Clone() {
  GnssMessage* copy = GnssMessagePool::Instance().Acquire();
  if (!copy) return nullptr;
  // Only the source is locked, since nobody else knows the copy yet. Offsets must be copied along
  // with the texts, as they index into that array.
  std::lock_guard<std::mutex> guard(lock_);
  copy->texts_ = texts_;
  copy->offsets_ = offsets_;
  copy->status_ = status_;
  copy->prefixLength_ = prefixLength_;
  copy->data_ = data_;
  return copy;
}

const char* GnssMessage::GetTalker() {
  std::lock_guard<std::mutex> guard(lock_);
  return Text(2);
}

const char* GnssMessage::GetSource() {
  std::lock_guard<std::mutex> guard(lock_);
  return Text(3);
}

void GnssMessage::GetFullId(std::string& out) {
  std::lock_guard<std::mutex> guard(lock_);
  // Uses Text directly: GetTalker would lock the same non-recursive mutex a second time.
  out = Text(2);
  out += Text(1);
}

void GnssMessage::CopyData(void* destination, int capacity) {
  std::lock_guard<std::mutex> guard(lock_);
  // A negative capacity must be refused before the cast below, which would turn it into a huge
  // size.
  if (data_.empty() || !destination || capacity <= 0) return;
  std::memcpy(destination, data_.data(), std::min(data_.size(), static_cast<std::size_t>(capacity)));
}

void GnssMessage::GetData(std::vector<char>& out) {
  std::lock_guard<std::mutex> guard(lock_);
  out = data_;
}

// The pointer leads into data_, so it holds only until the bytes are replaced or the message is
// recycled.
const char* GnssMessage::GetDataPointer(int& size) {
  size = static_cast<int>(data_.size());
  return data_.empty() ? "" : data_.data();
}

// The bytes must not come from this message's own data_, because vector::assign forbids a source
// range inside itself.
void GnssMessage::SetData(const char* bytes, int length, int /*reserved*/) {
  if (!bytes || length <= 0) return;
  data_.assign(bytes, bytes + length);
}

void GnssMessage::SetTexts(const char* format, const char* id, const char* talker, const char* source) {
  const char* texts[] = {format, id, talker, source};
  std::size_t position = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char* text = texts[i] ? texts[i] : "";
    // Room for this text's terminator and for the terminators of the texts still to come.
    const std::size_t reserved = 4 - i;
    // Cannot go below zero, as each earlier text left room for the later terminators. With "NMEA",
    // "GGA", "GP" the offsets are 0, 5, 9 and 12, and the rooms 28, 24, 21 and 19. A first text of
    // 28 or more characters is cut to 28 and leaves the others empty at 29, 30 and 31.
    const std::size_t room = kTextFieldSize - position - reserved;
    const std::size_t length = std::min(std::strlen(text), room);
    offsets_[i] = static_cast<std::uint8_t>(position);
    std::memcpy(texts_.data() + position, text, length);
    texts_[position + length] = '\0';
    position += length + 1;
  }
}

}  // namespace WQRM
