#include "Utils/Diagnostics/ThreadTimesSource.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsNumber(const char* name) {
  if (!*name) return false;
  for (const char* c = name; *c; ++c) {
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
  }
  return true;
}

template <class Visit>
bool ForEachNumberedEntry(const std::string& folder, Visit visit) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  while (dirent* entry = ::readdir(dir)) {
    if (IsNumber(entry->d_name)) visit(std::atoi(entry->d_name));
  }
  ::closedir(dir);
  return true;
}

// utime and stime are the 14th and 15th fields of the stat line, after the parenthesised name
// (which may itself hold blanks and parentheses, hence the search from the end).
bool ReadTimes(const std::string& statPath, long long& userTicks, long long& kernelTicks) {
  FILE* file = std::fopen(statPath.c_str(), "r");
  if (!file) return false;
  char line[1024] = {};
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return false;
  const char* afterName = std::strrchr(line, ')');
  if (!afterName) return false;
  // Fields after the name start with the state (field 3); utime is field 14.
  char state = 0;
  long long skipped[10] = {};
  const int got =
      std::sscanf(afterName + 1, " %c %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld %lld", &state,
                  &skipped[0], &skipped[1], &skipped[2], &skipped[3], &skipped[4], &skipped[5], &skipped[6],
                  &skipped[7], &skipped[8], &skipped[9], &userTicks, &kernelTicks);
  return got == 13;
}

}  // namespace

bool ProcThreadTimesSource::Sample(std::vector<ThreadTimesSample>& samples) {
  samples.clear();
  static const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  const long long unitsPerTick = ticksPerSecond > 0 ? 10000000LL / ticksPerSecond : 100000LL;
  return ForEachNumberedEntry("/proc", [&](int pid) {
    const std::string taskFolder = "/proc/" + std::to_string(pid) + "/task";
    ForEachNumberedEntry(taskFolder, [&](int tid) {
      long long user = 0;
      long long kernel = 0;
      if (!ReadTimes(taskFolder + "/" + std::to_string(tid) + "/stat", user, kernel)) return;
      samples.push_back(ThreadTimesSample{pid, tid, kernel * unitsPerTick, user * unitsPerTick});
    });
  });
}
