#pragma once
// The outside tools the tests compare against (GDAL's ogrinfo), run through the shell.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace GuidanceTest {

// Standard output and error of a shell command.
inline std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
  }
  return out;
}

inline bool HaveOgrInfo() { return std::system("command -v ogrinfo > /dev/null 2>&1") == 0; }

}  // namespace GuidanceTest
