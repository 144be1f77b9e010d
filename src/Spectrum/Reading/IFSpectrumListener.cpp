#include "Spectrum/Reading/IFSpectrumListener.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ReceiverData/Messages/MessageBody.h"
#include "ReceiverData/Views/LittleEndian.h"
#include "ReceiverData/Views/SpectrumBodyView.h"
#include "Utils/Logging/Log.h"
#include "Utils/Time/Clock.h"

namespace WQRM {
namespace {

constexpr int kHeaderLength = 6;

// Index, last index and band count, then n levels of two bytes and two arrays of n bytes.
int BodyLengthFor(int bands) { return kHeaderLength + 4 * bands; }

}  // namespace

IFSpectrumListener::IFSpectrumListener(ClockMs clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return Util::GetTimeMs(); };
}

void IFSpectrumListener::OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) {
  if (active_.load() <= 0 || !message) return;
  const boost::intrusive_ptr<IGnssMessage> hold(message);
  try {
    const int index = ParseSpectrumMessage(*hold);
    received_.store(index + 1);
    messageCount_.fetch_add(1);
  } catch (const std::exception&) {
    // A lost message only lowers the received percentage; the reader judges the rest.
  }
}

int IFSpectrumListener::ParseSpectrumMessage(IGnssMessage& message) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!collection_) throw std::runtime_error("not ready to get data");
  int frameLength = 0;
  const char* frame = message.GetDataPointer(frameLength);
  SpectrumBodyView view;
  if (frameLength > 0) MakeSpectrumBodyView(view, frame, frameLength);
  int bodyLength = frameLength;
  const char* body = frameLength > 0 ? GetMessageBody(frame, bodyLength) : nullptr;
  if (!view.valid || !body || bodyLength < kHeaderLength) throw std::runtime_error("msg parse error");
  const int index = static_cast<std::int16_t>(ReadU2(body, 0));
  const int last = static_cast<std::int16_t>(ReadU2(body, 2));
  const int bands = ReadU1(body, 4);
  if (bodyLength < BodyLengthFor(bands)) throw std::runtime_error("msg parse error");
  // The first message naming a band sizes its trace; a length other than the reading's ends it as
  // data loss in the reader. A negative index, turned into a size, lies beyond every trace: the
  // first band's sample write refuses it, after that band was made and sized.
  for (int j = 0; j < bands; ++j) {
    const auto band = static_cast<EFrequencyBand>(j + 1);
    auto found = collection_->find(band);
    if (found == collection_->end()) {
      found = collection_->emplace(band, Gnss::Spectrum::SpectrumData{}).first;
      found->second.Reset(last >= 0 ? static_cast<std::size_t>(last) + 1 : 0);
    }
    const int level = view.LevelAt(j);
    const float first = level > 0 ? static_cast<float>(level * 0.1) : 0.0f;
    const float second = static_cast<float>(view.SecondAt(j) * 0.5);
    const float third = static_cast<float>(view.ThirdAt(j) * 0.5);
    found->second.SetSample(static_cast<std::size_t>(index), first, second, third);
  }
  return index;
}

void IFSpectrumListener::Start(int expected) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    collection_ = std::make_shared<SpectrumCollection>();
    received_.store(0);
  }
  messageCount_.store(0);
  lastSeen_ = 0;
  stamp_ = 0;
  expected_ = expected;
  active_.store(1);
}

bool IFSpectrumListener::CheckProgress() {
  const int received = received_.load();
  if (received == expected_) {
    Util::Log("IFSpectrumListener::CheckProgress (Work Complete):", false, Util::LogGnssReceiver);
    Util::Log(received, true, Util::LogGnssReceiver);
    return false;
  }
  const std::uint64_t now = clock_();
  if (stamp_ == 0 || lastSeen_ != received) {
    stamp_ = now;
  } else if (now - stamp_ > kStallTimeoutMs) {
    Util::Log("IFSpectrumListener::CheckProgress (TIMEOUT)", true, Util::LogGnssReceiver);
    return false;
  }
  lastSeen_ = received;
  return true;
}

SpectrumCollectionPtr IFSpectrumListener::GetCollection() {
  std::lock_guard<std::mutex> hold(lock_);
  return collection_;
}

void IFSpectrumListener::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  collection_.reset();
  received_.store(0);
  lastSeen_ = 0;
  stamp_ = 0;
  expected_ = 0;
  messageCount_.store(0);
}

}  // namespace WQRM
