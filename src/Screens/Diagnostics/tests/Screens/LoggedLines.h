/*
 * Captures the logger's port output in memory so that a test can search it. Constructing the
 * object saves the logger's outputs and switches, then routes the default category to a sink that
 * appends each write to one string under a mutex. Text copies that string under the same mutex,
 * and Count searches the copy. The logger is a process-wide singleton, so two of these objects
 * should not overlap in time.
 */
#pragma once
// What the logger writes to its port while a test runs (from any thread); the logger's state is
// put back after.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace Diagnostics {
namespace TestSupportLog {

class LoggedLines {
 public:
  LoggedLines() : sink_(std::make_shared<Sink>()) {
    Util::Logger& logger = Util::Logger::Instance();
    outputs_ = logger.GetOutputs();
    enabled_ = logger.IsEnabled();
    categoryOn_ = logger.IsCategoryEnabled(Util::LogDefault);
    logger.SetOutput(true, Util::LogOutput::Port);
    logger.SetPortSink(sink_);
    logger.SetEnabled(true);
    logger.EnableCategory(Util::LogDefault, true);
  }
  ~LoggedLines() {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetPortSink(nullptr);
    // Whatever is on now is switched off before the saved outputs are switched on; otherwise Port
    // would stay on even if it was off before.
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, outputs_);
    logger.SetEnabled(enabled_);
    logger.EnableCategory(Util::LogDefault, categoryOn_);
  }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;

  std::string Text() const {
    std::lock_guard<std::mutex> guard(sink_->lock);
    return sink_->written;
  }
  std::size_t Count(const std::string& text) const {
    const std::string written = Text();
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping hits count: "aa" is found
    // twice in "aaa".
    for (std::size_t at = written.find(text); at != std::string::npos; at = written.find(text, at + 1)) ++count;
    return count;
  }

 private:
  struct Sink : IByteWriter {
    int Write(const void* data, int length) override {
      std::lock_guard<std::mutex> guard(lock);
      written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
      return 1;
    }
    int Write(const std::vector<unsigned char>& data) override {
      return Write(data.data(), static_cast<int>(data.size()));
    }
    std::mutex lock;
    std::string written;
  };
  std::shared_ptr<Sink> sink_;
  unsigned outputs_ = 0;
  bool enabled_ = false;
  bool categoryOn_ = false;
};

}  // namespace TestSupportLog
}  // namespace Diagnostics
