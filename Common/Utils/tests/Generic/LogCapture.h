#pragma once
// Collects what the library logs in category 0 while the object lives (through the debugger
// output, as output 1 sends it when no port sink is installed).

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

#include <string>

namespace TestSupport {

class LogCapture {
 public:
  LogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsCategoryEnabled(0);
    hadPort_ = logger.HasOutput(Util::LogOutput::Port);
    logger.EnableCategory(0, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    Util::SetDebugOutputSink([this](const std::wstring& text) { text_ += text; });
  }
  ~LogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    Util::SetDebugOutputSink(nullptr);
    logger.EnableCategory(0, wasEnabled_);
    if (!hadPort_) logger.SetOutput(false, Util::LogOutput::Port);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::wstring& Text() const { return text_; }

 private:
  std::wstring text_;
  bool wasEnabled_ = false;
  bool hadPort_ = false;
};

}  // namespace TestSupport
