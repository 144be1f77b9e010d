#pragma once
// Reads one data source over and over on a thread of its own ("AutoBuf[rt:<name>]") and hands
// every chunk to its listeners. Created stopped; there is no end of data: a failing or empty
// source is polled until the thread is stopped.

#include <memory>
#include <string>

#include "Utils/Buffers/AutoBuffer.h"
#include "Utils/Buffers/IStreamClient.h"
#include "Utils/Buffers/SimpleReader.h"

namespace Util {

class IDataSource;

class ReaderThread : public AutoBuffer, public virtual IStreamClient {
 public:
  // The source is not owned and must outlive the reader thread.
  ReaderThread(IDataSource* source, const std::string& name, IConsumer::IListener* listener = nullptr);
  // Waits, without limit, for a read in progress to return.
  ~ReaderThread() override;

  int Prepare() override { return 1; }
  void Finish() override {}
  int Step() override;
  int GetState() override { return 0; }

 private:
  // Shared with the thread's step, which owns what it reads with.
  std::shared_ptr<SimpleReader> reader_;
};

}  // namespace Util
