// The stream parsers as the receiver link feeds them: any bytes, cut into chunks, through the
// running parser with any choice of its five detectors (one alone, several, or all). No byte may be
// claimed twice or invented: the messages and the dropped bytes together never hold more than
// came in, and every message is a run of the input.
#include "../FuzzCheck.h"

#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Runtime/IDropListener.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/ReceiverStreamParser.h"

#include <boost/intrusive_ptr.hpp>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

class Sink : public IParsedMessageSink, public IDropListener {
 public:
  WQRM::IGnssMessage* CreateMessage(ParsedMessageInfo* record) override {
    return WQRM::GnssMessage::Create(*record);
  }
  int Dispatch(WQRM::IGnssMessage* message) override {
    int size = 0;
    const char* data = message->GetDataPointer(size);
    std::lock_guard<std::mutex> guard(lock_);
    messages_.emplace_back(data, static_cast<std::size_t>(std::max(size, 0)));
    return 1;
  }
  void OnDropped(const char*, int length) override {
    std::lock_guard<std::mutex> guard(lock_);
    dropped_ += static_cast<std::size_t>(length);
  }
  std::vector<std::string> Messages() {
    std::lock_guard<std::mutex> guard(lock_);
    return messages_;
  }
  std::size_t Dropped() {
    std::lock_guard<std::mutex> guard(lock_);
    return dropped_;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> messages_;
  std::size_t dropped_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte chooses the detectors (bit i: detector i; none set: all), the second the
  // chunk length (1 to 64 bytes); the rest is the stream.
  const unsigned detectorBits = data[0] & 0x1f;
  const std::size_t chunk = static_cast<std::size_t>(data[1] % 64) + 1;
  const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);

  ParserSettings::SetReadWait(1);
  ParserSettings::SetRetries(1);
  Sink sink;
  boost::intrusive_ptr<ReceiverStreamParser> front(CreateReceiverStreamParser(), false);
  if (!front->Start(&sink)) return 0;
  front->SetDropCallback(&sink);
  DataStreamParserDetectors* detectors = front->GetDetectors();
  for (int i = 0; i < detectors->GetDetectorCount(); ++i) {
    detectors->SetDetectorAcceptUnknownIds(i, 1);
    if (detectorBits != 0) detectors->SetDetectorEnabled(i, (detectorBits >> i) & 1u);
  }
  // A changed choice of detectors counts from a fresh start of the worker.
  front->Stop();
  front->Run();
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    const std::size_t length = std::min(chunk, input.size() - at);
    front->Write(input.data() + at, static_cast<int>(length));
  }
  front->FinishInput();
  front->WaitIdle();
  front->Stop();

  std::size_t claimed = 0;
  for (const std::string& message : sink.Messages()) {
    claimed += message.size();
    FUZZ_CHECK(input.find(message) != std::string::npos);
  }
  FUZZ_CHECK(claimed + sink.Dropped() <= input.size());
  ParserSettings::RestoreDefaults();
  return 0;
}
