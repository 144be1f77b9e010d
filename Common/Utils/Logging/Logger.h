#pragma once
// The process-wide logger: drops the records of categories that are switched off and sends the
// others to the outputs chosen by flags. Records are written as the caller composed them.
//
// Output 1 may be a debug port given by a setting; anything sent there travels in the clear, so
// no credentials may ever be logged.

#include "Utils/Streams/IByteWriter.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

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
  // Writes the fragments of lines still waiting for their line end, as they are.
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
  // "<name>.1" (replacing the older one), so the two together stay under twice the cap. The new
  // file begins with the session's head (below), so a flood never rotates the start-up out.
  static constexpr std::uintmax_t kDefaultFileCap = 4u * 1024u * 1024u;
  void SetFileCap(std::uintmax_t bytes);
  // The first whole lines written to a file after SetFileName, up to this many bytes (and at most
  // a quarter of the cap): they are kept in memory and open every file a rotation starts.
  static constexpr std::size_t kSessionHeadBytes = 256u * 1024u;
  // One line written more than kRepeatLimit times within one kRepeatWindowMs window is left out of
  // the file for the rest of the window; the next window's first record is preceded by a line
  // saying how many were left out. Lines that differ only in their numbers (a peer's port, a
  // count) or in the peer's address are one line to this count; beyond the limit a line that
  // names a peer not named since the flood began still comes through, once (at most
  // kNamedAddresses peers a flood). Reconnecting peers, from one address or from many, cannot so
  // fill the data folder. A line logged in fragments reaches the file whole, once its line end
  // comes, and counts as that line.
  static constexpr int kRepeatLimit = 20;
  static constexpr std::size_t kNamedAddresses = 1024;
  static constexpr std::uint64_t kRepeatWindowMs = 1000;
  // The milliseconds the window is measured in; empty: the steady clock of Util::GetTimeMs.
  void SetClock(std::function<std::uint64_t()> clock);

 private:
  std::shared_ptr<IByteWriter> GetSink() const;
  void WriteToPort(const std::string& record) const;
  void AppendToFile(const std::string& record);
  // Appends under fileLock_, moving the file aside first when the cap calls for it.
  void AppendLine(const std::string& name, const std::string& text);

  mutable std::mutex lock_;
  std::set<int> categories_;
  std::atomic<unsigned> outputs_{LogOutput::Port | LogOutput::Statistics};
  std::atomic<int> enabled_{1};
  std::shared_ptr<IByteWriter> sink_;
  std::string fileName_;
  // Guard the file and the repeat counting below.
  std::mutex fileLock_;
  std::uintmax_t fileCap_ = kDefaultFileCap;
  std::function<std::uint64_t()> clock_;
  std::uint64_t windowStart_ = 0;
  bool windowOpen_ = false;
  std::map<std::string, int> windowCounts_;
  std::uint64_t droppedInWindow_ = 0;
  // The peers a flood has named in the file; emptied once a window leaves nothing out.
  std::set<std::string> namedAddresses_;
  // The session's first lines (see kSessionHeadBytes); sealed once a line no longer fits.
  std::string sessionHead_;
  bool headSealed_ = false;
  // Each thread's line so far, while it is logged in fragments without its line end yet.
  static constexpr std::size_t kMaxPendingLine = 4096;
  static constexpr std::size_t kMaxPendingThreads = 64;
  std::map<std::thread::id, std::string> pendingLines_;
};

}  // namespace Util
