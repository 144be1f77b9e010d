#pragma once
// The analyzer's Python reference (analyzer_reference.py beside this file) run from the tests,
// and the sweep text both sides are given.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace RadioScreens {

inline bool ReferenceAvailable() { return std::system("python3 -c '' >/dev/null 2>&1") == 0; }

struct ReferenceSweep {
  std::string text;
};

// One sweep of the range as the radio prints it, with a line without a level (a point at the
// level before it) and a short line (skipped) among the measurements.
inline ReferenceSweep MakeReferenceSweep(const std::string& start, const std::string& stop, const std::string& step) {
  const unsigned long first = std::stoul(start), last = std::stoul(stop), spacing = std::stoul(step);
  ReferenceSweep sweep;
  int i = 0;
  for (unsigned long hz = first; hz <= last; hz += spacing, ++i) {
    sweep.text += std::to_string(hz) + " RSSI -" + std::to_string(60 + (i * 7) % 70) + "\r\n";
    if (i == 3) sweep.text += std::to_string(hz + 1) + " RSSI n/a\r\n";
    if (i == 5) sweep.text += "-77\r\n";
  }
  return sweep;
}

struct ReferenceRun {
  int status = -1;
  std::vector<std::string> lines;
};

inline ReferenceRun RunReferenceProgram(const std::string& arguments) {
  ReferenceRun run;
  const std::string command = std::string("python3 '") + ANALYZER_REFERENCE + "' " + arguments;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return run;
  std::string line;
  for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out)) {
    if (c != '\n') {
      line += char(c);
      continue;
    }
    run.lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) run.lines.push_back(line);
  const int status = ::pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

inline std::vector<std::string> RunReference(const std::string& arguments) { return RunReferenceProgram(arguments).lines; }

}  // namespace RadioScreens
