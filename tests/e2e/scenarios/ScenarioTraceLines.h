#pragma once
// The lines of a program trace that hold any of the given texts: what a failed walk prints, so
// that the run's log says what the program did (a value not stored, a file switched, a recall
// refused) without keeping the session's folder.

#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>

namespace E2e {

inline std::string TraceLinesWith(const std::string& trace, std::initializer_list<const char*> texts) {
  std::istringstream in(trace);
  std::string lines = "\nthe trace's lines of ";
  for (const char* text : texts) lines += std::string("\"") + text + "\" ";
  lines += ":\n";
  std::string line;
  while (std::getline(in, line)) {
    for (const char* text : texts) {
      if (line.find(text) == std::string::npos) continue;
      lines += line + "\n";
      break;
    }
  }
  // The end of a long run is what a failed wait needs.
  constexpr std::size_t kMost = 12000;
  return lines.size() > kMost ? "..." + lines.substr(lines.size() - kMost) : lines;
}

}  // namespace E2e
