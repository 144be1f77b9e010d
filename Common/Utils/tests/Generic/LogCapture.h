#pragma once
// Collects what the library logs in one category (0 unless named) while the object lives
// (through the debugger output, as output 1 sends it when no port sink is installed). While
// other threads may still log, read it with TextNow.

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

#include <mutex>
#include <string>

namespace TestSupport {

class LogCapture {
 public:
  explicit LogCapture(int category = 0) : category_(category) {
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsCategoryEnabled(category_);
    hadPort_ = logger.HasOutput(Util::LogOutput::Port);
    logger.EnableCategory(category_, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(lock_);
      text_ += text;
    });
  }
  ~LogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    logger.EnableCategory(category_, wasEnabled_);
    if (!hadPort_) logger.SetOutput(false, Util::LogOutput::Port);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::wstring& Text() const { return text_; }
  std::wstring TextNow() const {
    std::lock_guard<std::mutex> guard(lock_);
    return text_;
  }

 private:
  const int category_;
  mutable std::mutex lock_;
  std::wstring text_;
  bool wasEnabled_ = false;
  bool hadPort_ = false;
};

}  // namespace TestSupport
