#pragma once
// Temporary folders for the tests, and the one folder of this test process into which every
// diagnostic file of the library (dump, program log, quick log, trace file) is directed.

#include <string>

namespace TestSupport {

// A new empty folder, removed with its content when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The process-wide folder of the diagnostic files (created by the test environment).
const std::string& DiagnosticsFolder();

std::string ReadFile(const std::string& path);
// The dump file's text so far; the file is removed, so the next call sees only newer reports.
std::string TakeDump();
// The number of reports in a dump text (each begins with its heading line).
int CountReports(const std::string& dump);
bool FileExists(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

}  // namespace TestSupport
