#pragma once
// The process-wide logger: drops the records of categories that are switched off and sends the
// others to the outputs chosen by flags. Records are written as the caller composed them.
//
// Output 1 may be a debug port given by a setting; anything sent there travels in the clear, so
// no credentials may ever be logged.

#include "Utils/Streams/IByteWriter.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Util {

namespace LogOutput {
constexpr unsigned Port = 1;        // the port sink when installed, else the debugger output
constexpr unsigned File = 2;        // appended to the trace file
constexpr unsigned Statistics = 4;  // the calling thread's last activity in the thread statistics
constexpr unsigned Console = 8;     // the standard output stream
}  // namespace LogOutput

class Logger {
 public:
  // Made on first use with logging on, outputs 1 and 4, no category enabled, no sink, no file.
  static Logger& Instance();

  Logger();
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Hands the record to the statistics (flag 4) before the category test, then to the other
  // outputs when the category is enabled. Does not test the enabled value.
  void Write(const std::string& record, int category);
  // Bytes to the port sink, or as UTF-8 text to the debugger output; no test of any kind.
  void WriteRaw(const char* data, int length);

  bool IsCategoryEnabled(int category) const;
  void EnableCategory(int category, bool enable);

  bool IsEnabled() const;
  void SetEnabled(bool on);

  // True when every bit of the mask is set (a mask of 0 gives true).
  bool HasOutput(unsigned mask) const;
  // On sets the bits; off clears them only when all of them are set.
  void SetOutput(bool on, unsigned mask);
  unsigned GetOutputs() const { return outputs_.load(); }

  // An empty pointer removes the sink; output 1 then goes to the debugger output again.
  void SetPortSink(std::shared_ptr<IByteWriter> sink);
  // The trace file (UTF-8 host path).
  void SetFileName(const std::string& name);
  std::string GetFileName() const;

  // The trace file's bound: a record that would take the file past it first moves the file to
  // "<name>.1" (replacing the older one), so the two together stay under twice the cap and a
  // flood of lines cannot fill the data folder.
  static constexpr std::uintmax_t kDefaultFileCap = 4u * 1024u * 1024u;
  void SetFileCap(std::uintmax_t bytes);

 private:
  std::shared_ptr<IByteWriter> GetSink() const;
  void WriteToPort(const std::string& record) const;
  void AppendToFile(const std::string& record);

  mutable std::mutex lock_;
  std::set<int> categories_;
  std::atomic<unsigned> outputs_{LogOutput::Port | LogOutput::Statistics};
  std::atomic<int> enabled_{1};
  std::shared_ptr<IByteWriter> sink_;
  std::string fileName_;
  // One append at a time, so that two records never mix and a rotation sees the whole file.
  std::mutex fileLock_;
  std::uintmax_t fileCap_ = kDefaultFileCap;
};

}  // namespace Util
