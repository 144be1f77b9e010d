#pragma once
// The output of a shell command (sqlite3 and python3 as outside views of a file).

#include <cstdio>
#include <memory>
#include <string>

namespace MapTableMappingTest {

inline std::string Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, n);
  return text;
}

}  // namespace MapTableMappingTest
