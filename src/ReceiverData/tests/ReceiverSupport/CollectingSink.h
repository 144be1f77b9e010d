/*
 * Copies each dispatched message into a plain value that a test can compare once delivery is over.
 * CreateMessage remembers the record's error codes and Dispatch joins them to the message, so the
 * two calls must alternate, one pair per message. Messages and Dropped return copies made under
 * the lock, so a test may read them while another thread still delivers.
 */
#pragma once
// A message sink that keeps what it was given: format, id and bytes of every dispatched message
// and the error codes of its parse record.

#include <mutex>
#include <string>
#include <vector>

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IDropListener.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"

struct CollectedMessage {
  std::string format;
  std::string id;
  std::string bytes;
  std::string source;
  std::vector<int> errors;

  // source is left out, so the same message taken from two sources compares equal.
  bool operator==(const CollectedMessage& other) const {
    return format == other.format && id == other.id && bytes == other.bytes && errors == other.errors;
  }
};

class CollectingSink : public IParsedMessageSink, public IDropListener {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    // Dispatch gets the message without its record, so the codes wait here; a second CreateMessage
    // before the Dispatch would replace them.
    pendingErrors_ = record->GetErrors();
    return WQRM::GnssMessage::Create(*record);
  }

  int Dispatch(WQRM::IGnssMessage* message) override {
    message->AddRef();
    CollectedMessage collected;
    collected.format = message->GetFormat();
    collected.id = message->GetId();
    collected.source = message->GetSource();
    int size = 0;
    const char* data = message->GetDataPointer(size);
    // The explicit size keeps zero bytes inside binary frames.
    collected.bytes.assign(data, static_cast<std::size_t>(size));
    collected.errors = pendingErrors_;
    {
      std::lock_guard<std::mutex> guard(lock_);
      messages_.push_back(std::move(collected));
    }
    message->Release();
    return 1;
  }

  void OnDropped(const char* data, int length) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Successive drops run together, so the boundaries between calls are not kept.
    dropped_.append(data, static_cast<std::size_t>(length));
  }

  std::vector<CollectedMessage> Messages() const {
    std::lock_guard<std::mutex> guard(lock_);
    return messages_;
  }
  std::string Dropped() const {
    std::lock_guard<std::mutex> guard(lock_);
    return dropped_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<int> pendingErrors_;  // worker thread only
  std::vector<CollectedMessage> messages_;
  std::string dropped_;
};
