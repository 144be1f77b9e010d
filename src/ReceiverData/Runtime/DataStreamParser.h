#pragma once
// Turns the byte stream of one receiver port into messages. Writers append bytes through
// IStreamInput; the worker thread "DataStreamParser" offers the unconsumed bytes to its detectors,
// the one that succeeded last first. A claim becomes a message from the sink, which receives the
// claimed bytes and is dispatched; a refusal rewinds and offers the same bytes to the next
// detector; an attempt that ran out of bytes waits for more; when every detector refused, one
// byte is dropped, counted and reported.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Input/IStreamInput.h"
#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IDataStreamParser.h"
#include "ReceiverData/Runtime/StreamDetectorSet.h"
#include "Utils/Threads/IRunnable.h"

class IParserOwner;

namespace Util {
class Thread;
}

class DataStreamParser : public IDataStreamParser, public IStreamInput, public IRunnable {
 public:
  static constexpr const char* kThreadName = "DataStreamParser";

  // A new parser with count 1 and its worker not started. The detectors are a clone of the given
  // set, or an empty set. The owner (may be null) counts the parser.
  static DataStreamParser* Create(IParserOwner* owner, IParsedMessageSink* sink,
                                  StreamDetectorSet* detectors);

  // A parser like this one, or null when the owner has made more than the clone limit + 1.
  DataStreamParser* Clone();

  // IDataStreamParser
  int AddRef() override { return ++references_; }
  int Release() override;
  void AddDetector(IParserData* detector) override;
  int GetDetectorCount() override { return detectors_->GetDetectorCount(); }
  const char* GetDetectorName(int index) override;
  IParserData* GetDetector(int index) override { return detectors_->GetDetector(index); }
  void SetDetectorEnabled(int index, bool enabled) override;
  bool IsDetectorEnabled(int index) override { return detectors_->IsDetectorEnabled(index); }
  void ConfigureDetector(int index, const IMessageDescription* description) override;
  void SetDetectorAcceptUnknownIds(int index, int value) override;
  void ApplyPriority() override;
  void SetName(const char* name) override;
  void SetSink(IParsedMessageSink* sink) override { sink_ = sink; }
  void Start() override;
  void FinishInput() override;
  void WaitIdle() override;
  void Stop() override;
  void SetDropCallback(IDropListener* listener) override { dropListener_ = listener; }
  int GetDroppedCount() override { return dropped_.load(); }

  // IStreamInput: writes reopen an input that was finished or stopped.
  int Write(const char* data, int length) override;
  int WriteBlock(const char* data, int length) override;
  int WriteByte(char value) override;
  // Stops the worker (it is not restarted), empties the input and restarts the detector order.
  void Reset() override;

  bool IsWorkerRunning() const { return alive_.load(); }
  // How many parse attempts the worker has made.
  long GetAttemptCount() const { return attempts_.load(); }
  ParseBuffer* GetInput() const { return input_->GetBuffer(); }

  friend void intrusive_ptr_add_ref(DataStreamParser* p) { p->AddRef(); }
  friend void intrusive_ptr_release(DataStreamParser* p) { p->Release(); }

 private:
  explicit DataStreamParser(IParserOwner* owner);
  ~DataStreamParser() override;

  void Run() override;
  void ParseStep(bool& ranOutOfData);
  void DropOneByte();
  void DeliverClaim();
  void Reopen();
  void FinishRun();
  bool OnWorkerThread() const;

  std::mutex lock_;
  std::atomic<int> references_{0};
  std::unique_ptr<Util::Thread> worker_;
  IParserOwner* owner_;
  std::atomic<int> stop_{0};
  std::atomic<int> finished_{0};
  std::atomic<bool> alive_{false};
  std::atomic<bool> resetOnExit_{false};
  std::atomic<std::thread::id> workerId_{};
  std::string name_;
  boost::intrusive_ptr<StreamDetectorSet> detectors_;
  std::atomic<IParsedMessageSink*> sink_{nullptr};
  boost::intrusive_ptr<ParseBufferHandle> input_;
  boost::intrusive_ptr<ParsedMessageInfo> record_;
  std::atomic<IDropListener*> dropListener_{nullptr};
  std::atomic<int> dropped_{0};
  std::atomic<long> attempts_{0};
};
