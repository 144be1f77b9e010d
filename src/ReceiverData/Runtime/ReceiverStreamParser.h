#pragma once
// The front through which the receiver connection gets a running data-stream parser with the
// five standard stream parsers ("BWX", "NMEA", "RTCM", "RTCM_3", "CMR", tried in that order at
// first) and the settings and detector facades. One front per attached port.

#include <atomic>
#include <cstdint>
#include <functional>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Runtime/DataStreamParser.h"
#include "ReceiverData/Runtime/DataStreamParserDetectors.h"
#include "ReceiverData/Runtime/DataStreamParserSettings.h"
#include "ReceiverData/Runtime/IParserOwner.h"

class ReceiverStreamParser : public IParserOwner {
 public:
  // The clone limit the front sets while it builds its parser.
  static constexpr int kStartCloneLimit = 5;

  ReceiverStreamParser() = default;
  ~ReceiverStreamParser() override;

  ReceiverStreamParser(const ReceiverStreamParser&) = delete;
  ReceiverStreamParser& operator=(const ReceiverStreamParser&) = delete;

  int AddRef() { return ++references_; }
  int Release();

  // Null before Start.
  DataStreamParserSettings* GetSettings() const { return settings_.get(); }
  DataStreamParserDetectors* GetDetectors() const { return detectors_.get(); }
  IParsedMessageSink* GetSink() const { return sink_; }
  DataStreamParser* GetParser() const { return parser_.get(); }

  // Builds and starts the parser; true when started (also when it already was). A null sink
  // answers false and leaves the front unstarted. `prepare` sees the detector facade with the
  // standard five in it before the worker runs: the worker walks its detector set without a lock,
  // so a detector beyond the five is added there and nowhere later.
  using Preparation = std::function<void(DataStreamParserDetectors&)>;
  bool Start(IParsedMessageSink* sink, const Preparation& prepare = Preparation());
  void SetDropCallback(IDropListener* listener);
  int GetDroppedCount() const;
  // Empties the input and starts the worker; 0 before a successful Start.
  bool Run();
  void WaitIdle();
  void Stop();
  // 0 before a successful Start.
  int Write(const char* data, int length);
  int WriteBlock(const char* data, int length, int reserved1, int reserved2);
  void FinishInput();

  // IParserOwner
  int GetParserCount() override { return parserCount_.load(); }
  void CountParser() override { ++parserCount_; }

  friend void intrusive_ptr_add_ref(ReceiverStreamParser* p) { p->AddRef(); }
  friend void intrusive_ptr_release(ReceiverStreamParser* p) { p->Release(); }

 private:
  bool IsStarted() const { return started_.load() != 0; }

  std::atomic<int> references_{0};
  IParsedMessageSink* sink_ = nullptr;
  boost::intrusive_ptr<DataStreamParser> parser_;
  boost::intrusive_ptr<DataStreamParserSettings> settings_;
  boost::intrusive_ptr<DataStreamParserDetectors> detectors_;
  std::atomic<int> started_{0};
  std::atomic<int> parserCount_{0};
};

// A new front with one reference held by the caller.
ReceiverStreamParser* CreateReceiverStreamParser();
