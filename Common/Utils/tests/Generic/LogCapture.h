#pragma once
// Collects what the library logs in one category (0 unless named) while the object lives
// (through the debugger output, as output 1 sends it when no port sink is installed). While
// other threads may still log, read it with TextNow.

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

#include <memory>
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
    // The sink holds the captured text itself: a line another thread is writing while this
    // object goes away still finds it (the output keeps its copy of the sink until the call ends).
    Util::SetDebugOutputSink([state = state_](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(state->lock);
      state->text += text;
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

  const std::wstring& Text() const { return state_->text; }
  std::wstring TextNow() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->text;
  }

 private:
  struct State {
    std::mutex lock;
    std::wstring text;
  };
  const int category_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  bool wasEnabled_ = false;
  bool hadPort_ = false;
};

}  // namespace TestSupport
