#pragma once
// The pooled implementation of a received message. Its four texts share one fixed 32-byte field,
// so every text is cut to what still fits; a long id or source name can never overrun it.

#include <array>
#include <atomic>
#include <mutex>

#include "ReceiverData/Messages/IGnssMessage.h"
#include "ReceiverData/Messages/RecyclingPool.h"

class ParsedMessageInfo;

namespace WQRM {

class GnssMessage : public IGnssMessage {
 public:
  static constexpr std::size_t kTextFieldSize = 32;

  GnssMessage() = default;
  ~GnssMessage() override = default;

  GnssMessage(const GnssMessage&) = delete;
  GnssMessage& operator=(const GnssMessage&) = delete;

  // A message from the pool with the record's status and texts (count as the pool hands it out,
  // 0); null when the pool has none.
  static GnssMessage* Create(const ParsedMessageInfo& record);

  int AddRef() override { return ++references_; }
  // At the drop to zero the message goes back to its pool as it stands: every user overwrites the
  // texts, status and bytes, so nothing stale is seen through a dispatched message.
  int Release() override;
  IGnssMessage* Clone() override;
  bool GetStatus() override { return status_ != 0; }
  const char* GetFormat() override { return Text(0); }
  const char* GetId() override { return Text(1); }
  const char* GetTalker() override;
  const char* GetSource() override;
  void GetFullId(std::string& out) override;
  int GetDataSize() override { return static_cast<int>(data_.size()); }
  void CopyData(void* destination, int capacity) override;
  void GetData(std::vector<char>& out) override;
  const char* GetDataPointer(int& size) override;
  std::uint8_t GetPrefixLength() override { return prefixLength_; }
  void SetData(const char* bytes, int length, int reserved = 0) override;
  void SetPrefixLength(int value) override { prefixLength_ = static_cast<std::uint8_t>(value & 0xFF); }

  void SetStatus(int status) { status_ = static_cast<std::int8_t>(status); }
  // Copies the four texts one after another into the 32-byte field. Each is cut so that it and
  // the terminators of the texts after it still fit.
  void SetTexts(const char* format, const char* id, const char* talker, const char* source);
  int GetReferenceCount() const { return references_.load(); }

 private:
  const char* Text(int index) const { return texts_.data() + offsets_[static_cast<std::size_t>(index)]; }

  std::mutex lock_;
  std::atomic<int> references_{0};
  std::array<char, kTextFieldSize> texts_{};
  std::array<std::uint8_t, 4> offsets_{};
  std::vector<char> data_;
  std::uint8_t prefixLength_ = 0;
  std::int8_t status_ = 1;
};

using GnssMessagePool = RecyclingPool<GnssMessage>;

}  // namespace WQRM
