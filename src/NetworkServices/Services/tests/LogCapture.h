/*
 * Logging is switched on the one shared Logger instance, so lines from every thread that logs to
 * the category land in the same file. A test runs its code, calls Stop() and then checks Text().
 */
#pragma once
// Sends the default log category to a file for the life of the object; Text() reads it back.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace TestSupport {

class LogCapture {
 public:
  explicit LogCapture(const std::string& name) : path_(::testing::TempDir() + name) {
    // Removes a file left under this name by an earlier run, whose lines Text() could otherwise
    // return.
    std::remove(path_.c_str());
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetFileName(path_);
    logger.SetOutput(true, Util::LogOutput::File);
    logger.EnableCategory(Util::LogDefault, true);
  }
  ~LogCapture() { Stop(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Runs again from the destructor after an explicit call; it only turns both switches off, so
  // repeating it is harmless.
  void Stop() {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetOutput(false, Util::LogOutput::File);
    logger.EnableCategory(Util::LogDefault, false);
  }
  std::string Text() const {
    // A file that can't be opened gives an empty string, not an error.
    std::ifstream file(path_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

 private:
  std::string path_;
};

}  // namespace TestSupport
