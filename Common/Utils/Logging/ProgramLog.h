#pragma once
// The program log "KP4.log.txt" in the data folder: numbered, timed lines with a level, written
// by device, network and receiver code. Opened (and emptied) at its first use; lines above level
// 4 are left out. And the quick log "quicklog.txt" in the program folder: timed printf lines, the
// file of the previous run removed at the first call of a run.

#include "Utils/Logging/LogFile.h"

#include <mutex>
#include <string>

namespace Util {

constexpr int kProgramLogMaxLevel = 4;

// One program log: opened at its first use (not at construction), lines numbered from there.
class ProgramLog {
 public:
  explicit ProgramLog(std::string fileName) : fileName_(std::move(fileName)) {}
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;

  void Open();
  LogFile& Get();
  int Write(const char* text, int level);
  // Final: see CloseProgramLog.
  void Close();
  void SetFileName(const std::string& fileName);

 protected:
  // From now on the log neither opens nor writes its file, as after Close.
  void KeepClosed();

 private:
  void OpenIfNeeded();

  std::recursive_mutex lock_;  // the open check and the write that follows it
  std::string fileName_;
  LogFile log_;
  bool opened_ = false;
};

// Opens the program log; on success writes "Program started." at level 1. A failed open is tried
// again at the next use.
void OpenProgramLog();
LogFile& GetProgramLog();
int WriteProgramLog(const char* text, int level);
int ProgramLogPrintf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Writes "Program finished." at level 1 and closes the log, when it was opened. A closed log stays
// closed for the rest of the run: an open empties the file, so reopening would throw away the
// lines of the run just finished; later lines are dropped instead.
void CloseProgramLog();

// The program log's file (UTF-8 host path); empty restores the default. Takes effect at the next
// open.
void SetProgramLogFileName(const std::string& path);

void QuickLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The quick log's file; empty restores the default. A new name starts a new run of the quick log
// (its old file is removed at the next call).
void SetQuickLogFileName(const std::string& path);

}  // namespace Util
