#pragma once
// Exposes only the detector management of one data-stream parser.

#include <atomic>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Runtime/DataStreamParser.h"

class DataStreamParserDetectors {
 public:
  explicit DataStreamParserDetectors(DataStreamParser* parser = nullptr) : parser_(parser) {}
  virtual ~DataStreamParserDetectors() = default;

  int AddRef() { return ++references_; }
  int Release();

  void Attach(DataStreamParser* parser) { parser_ = parser; }

  // Every operation needs an attached parser; without one it does nothing (answers 0 or null).
  void AddDetector(IParserData* detector);
  int GetDetectorCount();
  const char* GetDetectorName(int index);
  IParserData* GetDetector(int index);
  void SetDetectorEnabled(int index, bool enabled);
  bool IsDetectorEnabled(int index);
  void ConfigureDetector(int index, IParserOptions* description);
  void SetDetectorAcceptUnknownIds(int index, int value);

  friend void intrusive_ptr_add_ref(DataStreamParserDetectors* p) { p->AddRef(); }
  friend void intrusive_ptr_release(DataStreamParserDetectors* p) { p->Release(); }

 private:
  std::atomic<int> references_{0};
  boost::intrusive_ptr<DataStreamParser> parser_;
};
