#pragma once
// Lets the receiver connection change the process-wide parser settings and the name and priority
// of one data-stream parser without holding the parser itself.

#include <atomic>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Runtime/DataStreamParser.h"

class DataStreamParserSettings {
 public:
  explicit DataStreamParserSettings(DataStreamParser* parser = nullptr) : parser_(parser) {}
  virtual ~DataStreamParserSettings() = default;

  int AddRef() { return ++references_; }
  int Release();

  void Attach(DataStreamParser* parser) { parser_ = parser; }

  void SetName(const char* name);
  // Levels 0 (lowest) to 3 (highest) map to the priorities 7, 5, 3 and 1; any other level to 3.
  // The parser applies it at once; every other parser at its next start.
  void SetPriority(int level);
  // The level of the stored priority: 1 -> 3, 5 -> 1, 7 -> 0, anything else -> 2.
  int GetPriority() const;
  void SetCloneLimit(int limit);
  int GetCloneLimit() const;
  void SetChunkSize(int bytes);
  int GetChunkSize() const;
  void SetReadWait(int ms);
  int GetReadWait() const;
  void SetRetries(int retries);
  int GetRetries() const;
  void SetIdleWait(int ms);
  int GetIdleWait() const;

  friend void intrusive_ptr_add_ref(DataStreamParserSettings* p) { p->AddRef(); }
  friend void intrusive_ptr_release(DataStreamParserSettings* p) { p->Release(); }

 private:
  std::atomic<int> references_{0};
  boost::intrusive_ptr<DataStreamParser> parser_;
};
