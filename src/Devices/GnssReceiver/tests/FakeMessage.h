/*
 * Holds three strings and answers the message interface from them, so a listener under test can be
 * handed chosen bytes. Nothing is parsed or checked, so text that contradicts the format or id is
 * passed on as given. The object lives by its own reference count and must be created with new.
 */
#pragma once
// A message of the tests' own making, for listeners tested without a board.

#include "ReceiverData/Messages/IGnssMessage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace WQRM {
namespace Testing {

// A message as the parser delivers it: format, id and the bytes claimed.
class FakeMessage : public IGnssMessage {
 public:
  FakeMessage(std::string format, std::string id, std::string text)
      : format_(std::move(format)), id_(std::move(id)), text_(std::move(text)) {}
  int AddRef() override { return ++references_; }
  // The count starts at 0, so the first AddRef makes it 1 and the Release that returns to 0
  // deletes the object; left is a local because no member may be read after that.
  int Release() override {
    const int left = --references_;
    if (left == 0) delete this;
    return left;
  }
  IGnssMessage* Clone() override { return new FakeMessage(format_, id_, text_); }
  bool GetStatus() override { return true; }
  const char* GetFormat() override { return format_.c_str(); }
  const char* GetId() override { return id_.c_str(); }
  const char* GetTalker() override { return ""; }
  const char* GetSource() override { return ""; }
  void GetFullId(std::string& out) override { out = id_; }
  int GetDataSize() override { return static_cast<int>(text_.size()); }
  void CopyData(void* destination, int capacity) override {
    std::memcpy(destination, text_.data(), std::min<std::size_t>(text_.size(), static_cast<std::size_t>(capacity)));
  }
  void GetData(std::vector<char>& out) override { out.assign(text_.begin(), text_.end()); }
  const char* GetDataPointer(int& size) override {
    size = GetDataSize();
    return text_.c_str();
  }
  std::uint8_t GetPrefixLength() override { return 0; }
  // A length of 0 or less keeps the old text.
  void SetData(const char* bytes, int length, int /*reserved*/ = 0) override {
    if (length > 0) text_.assign(bytes, static_cast<std::size_t>(length));
  }
  void SetPrefixLength(int) override {}

 private:
  std::string format_, id_, text_;
  std::atomic<int> references_{0};
};

}  // namespace Testing
}  // namespace WQRM
