/*
 * Collects what the program's threads did and writes it as a report. ThreadStatistics hands its
 * work to four tables it owns: logged texts, activity times, names and processor usage. A thread
 * registers itself, logs texts while it runs and unregisters at its end, and the tables are keyed
 * by thread id. Dump joins them into one list ordered by time, then opens, locks, appends to and
 * closes the report file. The helpers at the top hold the file name and the locks that Dump shares
 * with the static name setters.
 */
#include "Utils/Diagnostics/ThreadStatistics.h"

#include "Utils/Diagnostics/CpuUsageTable.h"
#include "Utils/Diagnostics/DiagnosticFiles.h"
#include "Utils/Diagnostics/ExitSingleton.h"
#include "Utils/Formats/TextHelpers.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/IdleThread.h"
#include "Utils/Threads/ThreadActivityLog.h"
#include "Utils/Threads/ThreadActivityTimes.h"
#include "Utils/Threads/ThreadId.h"
#include "Utils/Threads/ThreadNameTable.h"
#include "Utils/Time/Clock.h"
#include "Utils/Time/WallClock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The longest that Dump waits for DumpLock before it goes on without it.
constexpr std::chrono::seconds kDumpWaitLimit{2};

// Allocated once and never freed, like the two objects below, so a dump made while static objects
// are being destroyed still finds them alive.
std::mutex& FileNameLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

std::string& FileNameOverride() {
  static auto* name = new std::string;
  return *name;
}

// Serialises the reports of this library's threads. The file lock below does the same across the
// libraries (each has its own statistics) and processes that share the file.
std::recursive_timed_mutex& DumpLock() {
  static auto* lock = new std::recursive_timed_mutex;
  return *lock;
}

// The cast to unsigned gives a negative id as its 32-bit pattern, without a minus sign.
std::string Hex(std::int32_t value) { return Util::ToUpperHex(static_cast<std::uint32_t>(value)); }

std::string UtcStamp() {
  SYSTEMTIME now{};
  Util::GetSystemTime(now);
  // Seven 16-bit fields of at most five digits, six separators and the terminator need 42 bytes,
  // so the text always fits.
  char text[64];
  std::snprintf(text, sizeof text, "%u-%02u-%02u %02u:%02u:%02u:%02u", now.wYear, now.wMonth, now.wDay,
                now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
  return text;
}

// The report file, locked, positioned at its end; emptied first when it has grown past the limit.
FILE* OpenReportFile(const std::string& path) {
  // Opened without O_TRUNC, because truncating here would happen before the lock is held and could
  // wipe a report another process is still writing. O_CLOEXEC keeps a started program from
  // inheriting the descriptor and, with it, the lock.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  ::flock(fd, LOCK_EX);
  struct stat info {};
  // Measured only once the lock is held, so the size can't change through another report. A file
  // of exactly 524288 bytes is still appended to; one byte more empties it.
  if (::fstat(fd, &info) == 0 && info.st_size > ThreadStatistics::kMaxAppendSize) {
    if (::ftruncate(fd, 0) != 0) {
      // Appending to an oversized file is better than losing the report.
    }
  }
  ::lseek(fd, 0, SEEK_END);
  // Unlike fopen, fdopen with "w" does not truncate, so the earlier reports stay.
  FILE* file = ::fdopen(fd, "w");
  // Closing the descriptor also gives up the lock. On success the FILE owns the descriptor, and
  // CloseReportFile ends both.
  if (!file) ::close(fd);
  return file;
}

void CloseReportFile(FILE* file) {
  // The buffered text must reach the file before the lock is released, or another report could
  // land in the middle of this one.
  std::fflush(file);
  ::flock(::fileno(file), LOCK_UN);
  std::fclose(file);
}

}  // namespace

ThreadStatistics& ThreadStatistics::Instance() { return Util::ExitSingleton<ThreadStatistics>::Instance(); }

// The usage table gets a callback that reads names_ through this, so names_ is declared, and
// therefore built, before cpuUsage_. The captured pointer stays valid because the class can't be
// copied or moved.
ThreadStatistics::ThreadStatistics()
    : activityLog_(std::make_unique<ThreadActivityLog>()),
      activityTimes_(std::make_unique<ThreadActivityTimes>()),
      names_(std::make_unique<ThreadNameTable>()),
      cpuUsage_(std::make_unique<CpuUsageTable>([this](std::int32_t id) { return names_->GetName(id); })) {}

// The usage table goes first, since its callback uses names_. The destructor is defined here
// because the header only forward-declares the table types, which unique_ptr must see complete to
// delete.
ThreadStatistics::~ThreadStatistics() {
  cpuUsage_.reset();
  names_.reset();
  activityTimes_.reset();
  activityLog_.reset();
}

void ThreadStatistics::SetLastActivity(const char* text) {
  activityLog_->Add(Util::GetCurrentThreadId(), text);
}

void ThreadStatistics::RegisterCurrentThread(const std::string& name) {
  const std::int32_t id = Util::GetCurrentThreadId();
  names_->SetName(id, name);
  activityTimes_->Touch(id);
}

void ThreadStatistics::RegisterMainThread() { RegisterCurrentThread("Main"); }

// Dump takes its ids from activityTimes_, so once the thread is removed there, later reports leave
// it out.
void ThreadStatistics::UnregisterCurrentThread() {
  const std::int32_t id = Util::GetCurrentThreadId();
  activityTimes_->Remove(id);
  activityLog_->Remove(id);
  names_->Remove(id);
}

std::string ThreadStatistics::GetThreadName(std::int32_t threadId) const { return names_->GetName(threadId); }

std::string ThreadStatistics::GetThreadLabel(std::int32_t threadId) const {
  return GetThreadName(threadId) + "(" + Hex(threadId) + ")";
}

std::int32_t ThreadStatistics::FindThreadId(const std::string& name) const {
  return names_->FindThreadId(name);
}

// Finds the thread by the name that RegisterMainThread gives, so the two literals must stay equal.
std::int32_t ThreadStatistics::GetMainThreadId() const { return FindThreadId("Main"); }

void ThreadStatistics::SetTitle(const std::string& title) {
  std::lock_guard<std::mutex> guard(titleLock_);
  title_ = title;
}

std::string ThreadStatistics::GetTitle() const {
  std::lock_guard<std::mutex> guard(titleLock_);
  return title_;
}

void ThreadStatistics::SetDumpFileName(const std::string& path) {
  std::lock_guard<std::mutex> guard(FileNameLock());
  FileNameOverride() = path;
}

std::string ThreadStatistics::GetDumpFileName() {
  {
    std::lock_guard<std::mutex> guard(FileNameLock());
    // The copy for the caller is made while the lock is held, so a concurrent SetDumpFileName
    // can't change it midway.
    if (!FileNameOverride().empty()) return FileNameOverride();
  }
  // Beside the program, where a service technician collects it with the program's own files.
  return Util::ProgramFolderFile("kp4_dump.txt");
}

void ThreadStatistics::Dump(const std::string& reason) {
  Util::OutputDebugText(L"ThreadStatistics::Dump\n");
  Util::OutputDebugText(Util::Utf8ToWide(reason));

  // A report from a crashing thread must not wait forever for a report that will never end.
  std::unique_lock<std::recursive_timed_mutex> serial(DumpLock(), std::defer_lock);
  (void)serial.try_lock_for(kDumpWaitLimit);

  // Keyed by time in milliseconds. A multimap keeps entries with equal times, in the order they
  // were added: times 500, 200, 500 print as 200, 500, 500.
  std::multimap<std::int64_t, std::string> entries;
  const std::int32_t self = Util::GetCurrentThreadId();
  // The reason is an entry like the others, placed at the current time, so it sorts among the
  // activities instead of heading the report.
  entries.emplace(Util::GetPerformanceTimeMs(),
                  "|" + GetThreadLabel(self) + "| " + UtcStamp() + " " + reason);
  std::vector<std::int32_t> ids;
  activityTimes_->GetThreadIds(ids);
  for (std::int32_t id : ids) {
    const std::string label = GetThreadLabel(id);
    entries.emplace(activityTimes_->GetFirstTime(id), "Starting " + label + "...");
    entries.emplace(activityTimes_->GetLastTime(id), "-" + label + "- Thread Last Activity");
    activityLog_->CollectInto(id, ("|" + label + "| ").c_str(), entries);
  }

  // Opened only after all entries are collected, which keeps the time the file lock is held short.
  // When opening fails, the reason has already gone to the debug output.
  FILE* file = OpenReportFile(GetDumpFileName());
  if (!file) return;
  std::fprintf(file, "\n*********** %s **************\n", GetTitle().c_str());
  for (const auto& entry : entries) {
    std::fprintf(file, "%lld: %s\n", static_cast<long long>(entry.first), entry.second.c_str());
  }
  CloseReportFile(file);
}

void ThreadStatistics::UpdateThreads() { cpuUsage_->Update(); }

void ThreadStatistics::GetCpuUsage(std::map<std::string, double>& usage) const { cpuUsage_->GetUsage(usage); }

// Appends to lines without clearing them, in name order because the map is sorted. %g keeps six
// significant digits, so 12.3456789 for "Main" gives "Main = 12.3457%".
void ThreadStatistics::GetCpuUsageLines(std::vector<std::string>& lines) const {
  std::map<std::string, double> usage;
  GetCpuUsage(usage);
  for (const auto& entry : usage) {
    char percent[64];
    std::snprintf(percent, sizeof percent, "%g", entry.second);
    lines.push_back(entry.first + " = " + percent + "%");
  }
}

void ThreadStatistics::StartIdleThread() { cpuUsage_->GetIdleThread().Start(); }

void ThreadStatistics::StopIdleThread() { cpuUsage_->GetIdleThread().Stop(); }

bool ThreadStatistics::IsIdleThreadRunning() const { return cpuUsage_->GetIdleThread().IsRunning(); }

std::int64_t ThreadStatistics::GetLastUpdateTime() const { return cpuUsage_->GetLastUpdateTime(); }

std::int64_t ThreadStatistics::GetUpdateInterval() const { return cpuUsage_->GetUpdateInterval(); }

namespace Util {

void DumpThreadStatistics(const std::wstring& reason) {
  ThreadStatistics::Instance().Dump(WideToUtf8(reason));
}

void DumpThreadStatistics(const wchar_t* reason) {
  // A null reason becomes an empty text, since building a wstring from a null pointer is
  // undefined.
  DumpThreadStatistics(std::wstring(reason ? reason : L""));
}

// The bytes are passed on unconverted, so they must already be UTF-8.
void DumpThreadStatistics(const char* reason) { ThreadStatistics::Instance().Dump(reason ? reason : ""); }

}  // namespace Util
