#pragma once
// Turns the byte stream of one receiver port into messages. Writers append bytes through
// IStreamInput; the worker thread "DataStreamParser" offers the unconsumed bytes to its detectors,
// the one that succeeded last first. A claim becomes a message from the sink, which receives the
// claimed bytes and is dispatched; a refusal rewinds and offers the same bytes to the next
// detector; an attempt that ran out of bytes waits for more; when every detector refused, one
// byte is dropped, counted and reported.

#include <atomic>
#include <cstdint>
#include <memory>

#include "ReceiverData/Input/IStreamInput.h"
#include "ReceiverData/Input/ParseBuffer.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"
#include "ReceiverData/Runtime/IDataStreamParser.h"
#include "ReceiverData/Runtime/StreamDetectorSet.h"

class IParserOwner;

namespace Util {
class Thread;
}

class DataStreamParser : public IDataStreamParser, public IStreamInput {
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
  int GetDetectorCount() override;
  const char* GetDetectorName(int index) override;
  IParserData* GetDetector(int index) override;
  void SetDetectorEnabled(int index, bool enabled) override;
  bool IsDetectorEnabled(int index) override;
  void ConfigureDetector(int index, IParserOptions* description) override;
  void SetDetectorAcceptUnknownIds(int index, int value) override;
  void ApplyPriority() override;
  void SetName(const char* name) override;
  void SetSink(IParsedMessageSink* sink) override;
  void Start() override;
  void FinishInput() override;
  void WaitIdle() override;
  void Stop() override;
  void SetDropCallback(IDropListener* listener) override;
  int GetDroppedCount() override;

  // IStreamInput: writes reopen an input that was finished or stopped.
  int Write(const char* data, int length) override;
  int WriteBlock(const char* data, int length, int reserved1, int reserved2) override;
  int WriteByte(char value) override;
  // Stops the worker (it is not restarted), empties the input and restarts the detector order.
  void Reset() override;

  bool IsWorkerRunning() const;
  // How many parse attempts the worker has made.
  long GetAttemptCount() const;
  ParseBuffer* GetInput() const;

  friend void intrusive_ptr_add_ref(DataStreamParser* p) { p->AddRef(); }
  friend void intrusive_ptr_release(DataStreamParser* p) { p->Release(); }

  // The input, the detectors and the parse loop: shared with the worker's run, so a run that
  // outlives the parser (a listener released it on the worker thread) touches nothing freed.
  class Core;

 private:
  explicit DataStreamParser(IParserOwner* owner);
  ~DataStreamParser() override;

  void Reopen();

  std::atomic<int> references_{0};
  std::shared_ptr<Core> core_;
  std::unique_ptr<Util::Thread> worker_;
  IParserOwner* owner_;
};
