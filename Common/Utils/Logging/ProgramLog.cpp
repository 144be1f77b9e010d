/*
 * Keeps two independent logs: the process-wide program log, a ProgramLog around a LogFile, and the
 * quick log, which opens and closes its file for each line. The free functions reach the program
 * log through Process, and each use opens it if needed. File name overrides live in a shared
 * structure with its own lock and are read when a log is opened or a quick log run starts. Where
 * the quick log's lock and the names lock are both needed, the quick log's is taken first.
 */
#include "Utils/Logging/ProgramLog.h"

#include "Utils/Diagnostics/DiagnosticFiles.h"
#include "Utils/Diagnostics/ExitSingleton.h"
#include "Utils/Time/Clock.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Util {
namespace {

// Gives lines such as "   1 - (0.000) - <1> - Program started."; kIndent is not set, so the level
// shows as a number only.
constexpr unsigned kProgramLogLineFlags = LogFile::kCounter | LogFile::kSeconds | LogFile::kLevel | 0x40;

struct NameOverrides {
  std::mutex lock;
  std::string programLog;
  std::string quickLog;
};

// Never deleted, because a log made again during the exit may still ask for its name.
NameOverrides& Overrides() {
  static auto* overrides = new NameOverrides;
  return *overrides;
}

std::string ProgramLogFileName() {
  {
    NameOverrides& names = Overrides();
    std::lock_guard<std::mutex> guard(names.lock);
    if (!names.programLog.empty()) return names.programLog;
  }
  return DataFolderFile("KP4.log.txt");
}

// Set once the process-wide log has been destroyed at exit.
std::atomic<bool> g_processLogGone{false};

// The process-wide program log; its file name is looked up at each open. One made again by a line
// logged later in the exit stays closed: its open would empty the file of the whole run.
struct ProcessProgramLog : ProgramLog {
  // The empty name makes OpenIfNeeded ask ProgramLogFileName, and so the override, at the time of
  // the open.
  ProcessProgramLog() : ProgramLog(std::string()) {
    if (g_processLogGone.load()) KeepClosed();
  }
  // Runs before the base class and its LogFile are destroyed, so the flag is already set when the
  // file gets closed.
  ~ProcessProgramLog() { g_processLogGone = true; }
};

ProgramLog& Process() {
  ProgramLog& log = ExitSingleton<ProcessProgramLog>::Instance();
  return log;
}

struct QuickLogState {
  std::mutex lock;
  std::string fileName;
  std::uint64_t start = 0;
  bool started = false;
};

QuickLogState& Quick() {
  static auto* state = new QuickLogState;
  return *state;
}

}  // namespace

// The caller must hold lock_. A failed open leaves opened_ false, so the next use tries again;
// after Close it stays true, and this early return is what keeps the file from being opened and
// emptied a second time.
void ProgramLog::OpenIfNeeded() {
  if (opened_) return;
  const std::string name = fileName_.empty() ? ProgramLogFileName() : fileName_;
  if (log_.Open(name, LogFile::kGivenName, kProgramLogLineFlags, kProgramLogMaxLevel) != LogFile::kDone)
    return;
  opened_ = true;
  log_.Write("Program started.", 1);
}

void ProgramLog::KeepClosed() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Marks the log as opened while the LogFile itself is still Closed: OpenIfNeeded then does
  // nothing and LogFile::Write drops the line.
  opened_ = true;
}

void ProgramLog::Open() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  OpenIfNeeded();
}

LogFile& ProgramLog::Get() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  OpenIfNeeded();
  return log_;
}

int ProgramLog::Write(const char* text, int level) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  OpenIfNeeded();
  return log_.Write(text, level);
}

void ProgramLog::Close() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Closing a log that was never opened changes nothing, so a later line can still open it.
  if (!opened_) return;
  // Has to come before the LogFile is closed, since a closed one drops its lines.
  log_.Write("Program finished.", 1);
  log_.Close();
}

void ProgramLog::SetFileName(const std::string& fileName) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  fileName_ = fileName;
}

void OpenProgramLog() { Process().Open(); }

LogFile& GetProgramLog() { return Process().Get(); }

int WriteProgramLog(const char* text, int level) { return Process().Write(text, level); }

int ProgramLogPrintf(int level, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = CutText(FormatText(format, arguments), LogFile::kLongestText);
  va_end(arguments);
  return WriteProgramLog(text.c_str(), level);
}

void CloseProgramLog() { Process().Close(); }

void SetProgramLogFileName(const std::string& path) {
  NameOverrides& names = Overrides();
  std::lock_guard<std::mutex> guard(names.lock);
  names.programLog = path;
}

void SetQuickLogFileName(const std::string& path) {
  {
    NameOverrides& names = Overrides();
    std::lock_guard<std::mutex> guard(names.lock);
    names.quickLog = path;
  }
  // The names lock is released before this one is taken. QuickLog takes them nested in the
  // opposite order, so holding both here could deadlock.
  QuickLogState& quick = Quick();
  std::lock_guard<std::mutex> guard(quick.lock);
  // Set even when the path is unchanged, so giving the same name again also removes the file and
  // restarts the time at the next call.
  quick.started = false;
}

void QuickLog(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string text = CutText(FormatText(format, arguments), LogFile::kLongestText);
  va_end(arguments);

  QuickLogState& quick = Quick();
  // Held until the file is closed, so the lines of several threads follow one another and only one
  // of them starts the run.
  std::lock_guard<std::mutex> guard(quick.lock);
  if (!quick.started) {
    {
      NameOverrides& names = Overrides();
      std::lock_guard<std::mutex> namesGuard(names.lock);
      quick.fileName = names.quickLog;
    }
    if (quick.fileName.empty()) quick.fileName = ProgramFolderFile("quicklog.txt");
    std::remove(quick.fileName.c_str());
    quick.start = GetTimeMs();
    quick.started = true;
  }
  FILE* file = std::fopen(quick.fileName.c_str(), "a");
  if (!file) return;
  const auto elapsed = static_cast<std::int32_t>(GetTimeMs() - quick.start);
  std::fprintf(file, "(%.3lf) - %s\n", elapsed * 0.001, text.c_str());
  std::fclose(file);
}

}  // namespace Util
