/*
 * Routes the logger's text through a sink that appends it to a string as UTF-8, with a mutex so
 * that logging threads and a reader of Text can overlap.
 */
#pragma once
// Collects what the program logs in the default category (through the debugger output) while it
// lives, and puts the logger's state back afterwards.

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"

#include <mutex>
#include <string>

namespace TestSupport {

class DefaultLogCapture {
 public:
  // The three settings are read before they are changed, since the destructor needs the old
  // values.
  DefaultLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    wasEnabled_ = logger.IsEnabled();
    categoryWasOn_ = logger.IsCategoryEnabled(0);
    portWasOn_ = logger.HasOutput(Util::LogOutput::Port);
    logger.SetEnabled(true);
    logger.EnableCategory(0, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    // The sink holds a pointer to this object, which is why copying is ruled out below.
    Util::SetDebugOutputSink([this](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(lock_);
      text_ += Util::WideToUtf8(text);
    });
  }
  ~DefaultLogCapture() {
    Util::Logger& logger = Util::Logger::Instance();
    // The sink goes first, so that restoring the settings cannot log into an object that is being
    // destroyed.
    Util::SetDebugOutputSink(nullptr);
    if (!portWasOn_) logger.SetOutput(false, Util::LogOutput::Port);
    logger.EnableCategory(0, categoryWasOn_);
    logger.SetEnabled(wasEnabled_);
  }
  DefaultLogCapture(const DefaultLogCapture&) = delete;
  DefaultLogCapture& operator=(const DefaultLogCapture&) = delete;

  std::string Text() {
    std::lock_guard<std::mutex> guard(lock_);
    return text_;
  }

 private:
  std::mutex lock_;
  std::string text_;
  bool wasEnabled_ = true;
  bool categoryWasOn_ = false;
  bool portWasOn_ = true;
};

}  // namespace TestSupport
