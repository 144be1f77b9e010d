/*
 * Redirects the process-wide logger into a string for as long as the object lives. The constructor
 * saves the outputs, the enabled flag and the categories that were on, then leaves just the chosen
 * category on; the destructor puts them back. Two of these must not be alive at once, because the
 * first one destroyed takes the shared port sink away. Copy the text out if it is needed later.
 */
#pragma once
// What the log says in one category while a test runs.

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

#include <memory>
#include <string>
#include <vector>

namespace HelpDeskTest {

// The records of one log category written while the test runs; the logger is put back after.
class CategoryLog {
 public:
  explicit CategoryLog(int category_) : category(category_), sink(std::make_shared<Sink>()) {
    Util::Logger& logger = Util::Logger::Instance();
    outputs = logger.GetOutputs();
    enabled = logger.IsEnabled();
    for (int c = 0; c < 24; ++c) {
      if (logger.IsCategoryEnabled(c)) wasOn.push_back(c);
      logger.EnableCategory(c, c == category);
    }
    logger.SetOutput(true, Util::LogOutput::Port);
    logger.SetPortSink(sink);
    logger.SetEnabled(true);
  }
  ~CategoryLog() {
    Util::Logger& logger = Util::Logger::Instance();
    logger.SetPortSink(nullptr);
    logger.SetOutput(false, logger.GetOutputs());
    logger.SetOutput(true, outputs);
    logger.SetEnabled(enabled);
    // Switched off first; the loop after it switches the category on again if it was on before.
    logger.EnableCategory(category, false);
    for (int c : wasOn) logger.EnableCategory(c, true);
  }
  const std::string& Text() const { return sink->written; }

 private:
  struct Sink : IByteWriter {
    int Write(const void* data, int length) override {
      written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
      return 1;
    }
    int Write(const std::vector<unsigned char>& data) override { return Write(data.data(), static_cast<int>(data.size())); }
    std::string written;
  };
  int category;
  std::shared_ptr<Sink> sink;
  unsigned outputs = 0;
  bool enabled = false;
  std::vector<int> wasOn;
};

}  // namespace HelpDeskTest
