#pragma once
// Test equipment, not part of the program: the state every service simulator's server keeps
// beside its generated service - its options, the stop flag its serve loop watches, the reason
// of a failed start and the request log.

#include <atomic>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>

namespace ServiceSim {

// `Options` has at least logFile (empty: no log).
template <class Options>
class ServerBase {
 public:
  explicit ServerBase(Options options) : options_(std::move(options)) {}

  void Stop() { stop_ = true; }
  const std::string& Error() const { return error_; }
  const Options& GetOptions() const { return options_; }
  // One line per request; safe from any thread.
  void Log(const std::string& line) {
    if (options_.logFile.empty()) return;
    std::lock_guard<std::mutex> guard(logLock_);
    std::ofstream out(options_.logFile, std::ios::app);
    out << line << "\n";
  }

 protected:
  Options options_;
  std::atomic<bool> stop_{false};
  std::string error_;

 private:
  std::mutex logLock_;
};

}  // namespace ServiceSim
