#include "ReceiverData/Runtime/DataStreamParser.h"

#include "ReceiverData/Input/ParserSettings.h"
#include "ReceiverData/Messages/IGnssMessage.h"
#include "ReceiverData/Runtime/IDropListener.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"
#include "ReceiverData/Runtime/IParserOwner.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <boost/intrusive_ptr.hpp>

#include <mutex>
#include <string>
#include <thread>

namespace {

// How long Stop waits for the worker before it empties the input anyway.
constexpr int kStopJoinMs = 1000;

// Lets a held lock go for the length of a scope, a listener's call, and takes it again however
// the call ends.
class Unlocked {
 public:
  explicit Unlocked(std::recursive_mutex& lock) : lock_(lock) { lock_.unlock(); }
  ~Unlocked() { lock_.lock(); }
  Unlocked(const Unlocked&) = delete;
  Unlocked& operator=(const Unlocked&) = delete;

 private:
  std::recursive_mutex& lock_;
};

}  // namespace

class DataStreamParser::Core : public IRunnable {
 public:
  Core() : input_(new ParseBufferHandle()), record_(new ParsedMessageInfo()) {}

  void Run() override;
  void ParseStep();
  void DropOneByte();
  void DeliverClaim();
  void FinishRun();
  bool OnWorkerThread() const { return workerId_.load() == std::this_thread::get_id(); }

  std::mutex lock_;
  // Held by the worker while it uses the input and the detector order, and let go while a
  // listener runs: a stop whose wait for the worker ran out, or a stop made by a listener, empties
  // the input only between two of the worker's steps. Recursive for a sink that stops its parser
  // while it makes a message.
  std::recursive_mutex step_;
  std::atomic<int> stop_{0};
  std::atomic<int> finished_{0};
  std::atomic<bool> alive_{false};
  std::atomic<std::thread::id> workerId_{};
  std::string name_;
  std::atomic<bool> named_{false};  // the name is not empty: only then does a claim take the lock
  boost::intrusive_ptr<StreamDetectorSet> detectors_;
  std::atomic<IParsedMessageSink*> sink_{nullptr};
  boost::intrusive_ptr<ParseBufferHandle> input_;
  boost::intrusive_ptr<ParsedMessageInfo> record_;
  std::atomic<IDropListener*> dropListener_{nullptr};
  std::atomic<int> dropped_{0};
  std::atomic<long> attempts_{0};
};

DataStreamParser::DataStreamParser(IParserOwner* owner)
    : core_(std::make_shared<Core>()),
      worker_(std::make_unique<Util::Thread>(kThreadName, core_)),
      owner_(owner) {}

DataStreamParser::~DataStreamParser() { Stop(); }

DataStreamParser* DataStreamParser::Create(IParserOwner* owner, IParsedMessageSink* sink,
                                           StreamDetectorSet* detectors) {
  auto* parser = new DataStreamParser(owner);
  parser->AddRef();
  if (owner) owner->CountParser();
  parser->core_->detectors_ = detectors ? detectors->Clone() : new StreamDetectorSet();
  parser->SetSink(sink);
  return parser;
}

DataStreamParser* DataStreamParser::Clone() {
  if (owner_ && owner_->GetParserCount() > ParserSettings::GetCloneLimit() + 1) return nullptr;
  std::lock_guard<std::mutex> guard(core_->lock_);
  return Create(owner_, core_->sink_, core_->detectors_.get());
}

int DataStreamParser::Release() {
  const int count = --references_;
  if (count <= 0) delete this;
  return count;
}

void DataStreamParser::AddDetector(IParserData* detector) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->AddDetector(detector);
}

const char* DataStreamParser::GetDetectorName(int index) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  return core_->detectors_->GetDetectorName(index);
}

void DataStreamParser::SetDetectorEnabled(int index, bool enabled) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->SetDetectorEnabled(index, enabled ? 1 : 0);
}

void DataStreamParser::ConfigureDetector(int index, IParserOptions* description) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->ConfigureDetector(index, description);
}

void DataStreamParser::SetDetectorAcceptUnknownIds(int index, int value) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->SetDetectorAcceptUnknownIds(index, value);
}

void DataStreamParser::ApplyPriority() {
  std::lock_guard<std::mutex> guard(core_->lock_);
  worker_->SetPriority(ParserSettings::GetPriority());
}

void DataStreamParser::SetName(const char* name) {
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->name_ = name ? name : "";
  core_->named_ = !core_->name_.empty();
}

void DataStreamParser::Start() {
  if (core_->alive_.load()) return;
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->Reset();
  worker_->SetPriority(ParserSettings::GetPriority());
  core_->alive_ = true;
  worker_->Start();
  worker_->WaitForStart(-1);
  core_->finished_ = 0;
}

void DataStreamParser::Stop() {
  core_->stop_ = 1;
  core_->input_->Close();
  worker_->RequestStop();
  // A worker held up by a listener (or this very thread, when a listener stops its own parser)
  // leaves on its own once the listener returns; the stop does not wait for it.
  worker_->Join(kStopJoinMs);
  core_->finished_ = 1;
  {
    std::lock_guard<std::recursive_mutex> step(core_->step_);
    core_->input_->Reset();
  }
  core_->input_->GetBuffer()->NotifyWaiters();
  core_->stop_ = 0;
}

void DataStreamParser::FinishInput() {
  if (core_->finished_.exchange(1) != 0) return;
  core_->input_->GetBuffer()->SetClosed(true);
}

void DataStreamParser::WaitIdle() {
  if (!core_->alive_.load() || core_->OnWorkerThread()) return;
  core_->input_->GetBuffer()->WaitUntilReaderIdle(ParserSettings::GetIdleWait(), core_->alive_);
}

void DataStreamParser::Reopen() {
  // A plain look first: every write passes here, and an exchange would make each one a locked
  // write to a flag the worker reads.
  if (core_->finished_.load() != 0 && core_->finished_.exchange(0) != 0) {
    core_->input_->GetBuffer()->SetClosed(false);
  }
}

int DataStreamParser::Write(const char* data, int length) {
  const int written = core_->input_->Write(data, length);
  Reopen();
  return written;
}

int DataStreamParser::WriteBlock(const char* data, int length, int reserved1, int reserved2) {
  const int written = core_->input_->WriteBlock(data, length, reserved1, reserved2);
  Reopen();
  return written;
}

int DataStreamParser::WriteByte(char value) {
  const int written = core_->input_->WriteByte(value);
  Reopen();
  return written;
}

void DataStreamParser::Reset() {
  Stop();
  core_->finished_ = 0;
  std::lock_guard<std::recursive_mutex> step(core_->step_);
  std::lock_guard<std::mutex> guard(core_->lock_);
  core_->detectors_->Reset();
  core_->input_->Reset();
}

void DataStreamParser::Core::Run() {
  workerId_ = std::this_thread::get_id();
  if (!detectors_->HasEnabledDetector()) {
    FinishRun();
    return;
  }
  std::unique_lock<std::recursive_mutex> step(step_);
  detectors_->Reset();
  ParseBuffer* input = input_->GetBuffer();
  while (!stop_.load()) {
    if (!input->ReaderHasPendingData()) {
      input->NotifyWaiters();
      // Blocks only after a short read; otherwise the attempt below makes one, and its read waits.
      step.unlock();
      input->WaitForData(-1);
      if (Util::Thread::IsCurrentRunStopRequested() || stop_.load()) break;
      step.lock();
    }
    ParseStep();
  }
  if (step.owns_lock()) step.unlock();
  FinishRun();
}

void DataStreamParser::Core::FinishRun() {
  workerId_ = std::thread::id();
  alive_ = false;
  input_->GetBuffer()->NotifyWaiters();
}

void DataStreamParser::Core::ParseStep() {
  // The set (which this run shares) owns its detectors for its whole life: no count per attempt.
  IParserData* detector = detectors_->GetCurrent();
  if (!detector) {
    DropOneByte();
    detectors_->Reset();
    return;
  }
  record_->Clear();
  // Only this thread counts; others only read.
  attempts_.store(attempts_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  // Every byte written before the input was finished is in the buffer by the time the flag reads
  // set, so only an attempt that began on a finished input saw all there is.
  const bool finishedBefore = finished_.load() != 0;
  int claimed = 0;
  {
    ParserLock lock(detector);
    claimed = detector->Detect(input_->GetBuffer(), record_.get());
  }
  if (claimed) {
    DeliverClaim();
    detectors_->MoveCurrentToFront();
    return;
  }
  input_->Rewind();
  if (input_->LastReadOk() || finishedBefore) {
    detectors_->Next();
    return;
  }
  // The attempt ran out of bytes: the same detector tries again, on what has come by then. When
  // the input was finished during the attempt, after its last read came up short, the rest of the
  // message may have been written in between (a board whose bytes come one at a time), so it tries
  // on all the bytes there will be; giving up here would drop a whole message byte by byte.
  input_->GetBuffer()->NotifyWaiters();
}

void DataStreamParser::Core::DeliverClaim() {
  if (named_.load(std::memory_order_relaxed)) {
    std::lock_guard<std::mutex> guard(lock_);
    record_->SetSource(name_.c_str());
  }
  IParsedMessageSink* sink = sink_.load();
  WQRM::IGnssMessage* message = sink ? sink->CreateMessage(record_.get()) : nullptr;
  if (!message) {
    // Leaving the claimed bytes unconsumed would make the worker claim them again and again.
    input_->Commit(nullptr);
    return;
  }
  boost::intrusive_ptr<WQRM::IGnssMessage> held(message);
  input_->Commit(message);
  Unlocked listening(step_);
  sink->Dispatch(message);
}

void DataStreamParser::Core::DropOneByte() {
  unsigned char byte = 0;
  if (!input_->DropByte(byte)) return;
  ++dropped_;
  if (IDropListener* listener = dropListener_.load()) {
    const char value = static_cast<char>(byte);
    Unlocked listening(step_);
    listener->OnDropped(&value, 1);
  }
}

int DataStreamParser::GetDetectorCount() { return core_->detectors_->GetDetectorCount(); }

IParserData* DataStreamParser::GetDetector(int index) { return core_->detectors_->GetDetector(index); }

bool DataStreamParser::IsDetectorEnabled(int index) { return core_->detectors_->IsDetectorEnabled(index); }

void DataStreamParser::SetSink(IParsedMessageSink* sink) { core_->sink_ = sink; }

void DataStreamParser::SetDropCallback(IDropListener* listener) { core_->dropListener_ = listener; }

int DataStreamParser::GetDroppedCount() { return core_->dropped_.load(); }

bool DataStreamParser::IsWorkerRunning() const { return core_->alive_.load(); }

long DataStreamParser::GetAttemptCount() const { return core_->attempts_.load(); }

ParseBuffer* DataStreamParser::GetInput() const { return core_->input_->GetBuffer(); }
