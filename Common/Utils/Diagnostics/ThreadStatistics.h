#pragma once
// The process-wide record of the program's threads: their names, activity times, latest logged
// texts and processor usage. Its main product is the dump: a time-ordered report of what every
// thread did lately, appended to "kp4_dump.txt" in the program folder whenever a guard catches a
// failure or the user asks for it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class ThreadActivityLog;
class ThreadActivityTimes;
class ThreadNameTable;
class CpuUsageTable;

class ThreadStatistics {
 public:
  // Made on first use, destroyed at exit (and made once more if used during the rest of the exit).
  static ThreadStatistics& Instance();

  ThreadStatistics();
  ~ThreadStatistics();
  ThreadStatistics(const ThreadStatistics&) = delete;
  ThreadStatistics& operator=(const ThreadStatistics&) = delete;

  // The calling thread's latest logged text.
  void SetLastActivity(const char* text);
  void SetLastActivity(const std::string& text) { SetLastActivity(text.c_str()); }

  void RegisterCurrentThread(const std::string& name);
  void RegisterMainThread();
  void UnregisterCurrentThread();

  std::string GetThreadName(std::int32_t threadId) const;
  // "<name>(<id in upper-case hex>)", or "(<id>)" for an unnamed thread.
  std::string GetThreadLabel(std::int32_t threadId) const;
  std::int32_t FindThreadId(const std::string& name) const;
  std::int32_t GetMainThreadId() const;

  void SetTitle(const std::string& title);
  std::string GetTitle() const;

  // Appends one report with the given reason (UTF-8) to the dump file. Reports of several threads
  // (and of several libraries of the process) never interleave. Never fails towards the caller.
  void Dump(const std::string& reason);

  // The dump file; by default "kp4_dump.txt" in the program folder. Tests and the run script
  // point it elsewhere; an empty name restores the default.
  static void SetDumpFileName(const std::string& path);
  static std::string GetDumpFileName();
  // A report is appended while the file holds at most this many bytes, else the file starts anew.
  static constexpr long kMaxAppendSize = 524288;

  // Processor usage of every thread (sampled by UpdateThreads) and the idle thread that makes the
  // idle share visible.
  void UpdateThreads();
  void GetCpuUsage(std::map<std::string, double>& usage) const;
  void GetCpuUsageLines(std::vector<std::string>& lines) const;
  void StartIdleThread();
  void StopIdleThread();
  bool IsIdleThreadRunning() const;
  std::int64_t GetLastUpdateTime() const;
  std::int64_t GetUpdateInterval() const;

 private:
  std::unique_ptr<ThreadActivityLog> activityLog_;
  std::unique_ptr<ThreadActivityTimes> activityTimes_;
  std::unique_ptr<ThreadNameTable> names_;
  std::unique_ptr<CpuUsageTable> cpuUsage_;
  mutable std::mutex titleLock_;
  std::string title_;
};

namespace Util {

// Convert the reason to UTF-8 and dump the thread statistics.
void DumpThreadStatistics(const std::wstring& reason);
void DumpThreadStatistics(const wchar_t* reason);
void DumpThreadStatistics(const char* reason);

}  // namespace Util
