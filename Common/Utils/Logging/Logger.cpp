/*
 * Filters records by category and sends each to the outputs whose flags are set. Write gives the
 * record to the thread statistics first, then tests the category and serves port, file and console
 * in that order. Flags and the enabled value are atomics; lock_ guards categories, sink and file
 * name, and is held only to read or change them, while fileLock_ covers a whole append with its
 * rotation.
 */
#include "Utils/Logging/Logger.h"

#include "Utils/Diagnostics/ExitSingleton.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Util {

Logger& Logger::Instance() { return ExitSingleton<Logger>::Instance(); }

Logger::Logger() = default;

Logger::~Logger() = default;

void Logger::Write(const std::string& record, int category) {
  // Read once, so a SetOutput call during this write takes effect from the next record on.
  const unsigned outputs = outputs_.load();
  if (outputs & LogOutput::Statistics) ThreadStatistics::Instance().SetLastActivity(record);
  if (!IsCategoryEnabled(category)) return;
  if (outputs & LogOutput::Port) WriteToPort(record);
  if (outputs & LogOutput::File) AppendToFile(record);
  if (outputs & LogOutput::Console) {
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fflush(stdout);
  }
}

void Logger::WriteRaw(const char* data, int length) {
  if (!data || length <= 0) return;
  if (std::shared_ptr<IByteWriter> sink = GetSink()) {
    sink->Write(data, length);
    return;
  }
  OutputDebugText(Utf8ToWide(std::string(data, static_cast<std::size_t>(length))));
}

bool Logger::IsCategoryEnabled(int category) const {
  std::lock_guard<std::mutex> guard(lock_);
  return categories_.count(category) != 0;
}

void Logger::EnableCategory(int category, bool enable) {
  std::lock_guard<std::mutex> guard(lock_);
  if (enable) {
    categories_.insert(category);
  } else {
    categories_.erase(category);
  }
}

bool Logger::IsEnabled() const { return enabled_.load() > 0; }

void Logger::SetEnabled(bool on) { enabled_.exchange(on ? 1 : 0); }

bool Logger::HasOutput(unsigned mask) const { return (outputs_.load() & mask) == mask; }

void Logger::SetOutput(bool on, unsigned mask) {
  unsigned current = outputs_.load();
  unsigned wanted = 0;
  do {
    if (on) {
      wanted = current | mask;
    } else {
      // With outputs 5, switching off mask 4 leaves 1, but switching off mask 3 changes nothing,
      // because bit 2 of that mask is not set.
      wanted = (current & mask) == mask ? current ^ mask : current;
    }
  } while (!outputs_.compare_exchange_weak(current, wanted));
}

void Logger::SetPortSink(std::shared_ptr<IByteWriter> sink) {
  // Declared before the guard and so destroyed after it: if this was the last reference, the old
  // sink's destructor runs with lock_ already released.
  std::shared_ptr<IByteWriter> previous;
  std::lock_guard<std::mutex> guard(lock_);
  previous.swap(sink_);
  sink_ = std::move(sink);
}

void Logger::SetFileName(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  fileName_ = name;
}

std::string Logger::GetFileName() const {
  std::lock_guard<std::mutex> guard(lock_);
  return fileName_;
}

std::shared_ptr<IByteWriter> Logger::GetSink() const {
  std::lock_guard<std::mutex> guard(lock_);
  return sink_;
}

void Logger::WriteToPort(const std::string& record) const {
  // The own reference keeps a sink that is replaced meanwhile alive until this write ends.
  if (std::shared_ptr<IByteWriter> sink = GetSink()) {
    sink->Write(record.data(), static_cast<int>(record.size()));
    return;
  }
  OutputDebugText(Utf8ToWide(record));
}

void Logger::SetFileCap(std::uintmax_t bytes) {
  std::lock_guard<std::mutex> guard(fileLock_);
  fileCap_ = bytes;
}

void Logger::AppendToFile(const std::string& record) {
  const std::string name = GetFileName();
  if (name.empty()) return;
  std::lock_guard<std::mutex> guard(fileLock_);
  std::error_code error;
  // A missing file sets error and is simply created below. With a cap of 100, a file of 90 bytes
  // takes a record of 10 but is moved away before one of 20. An empty file is never moved, so a
  // record larger than the cap still gets written, and if the rename fails the record goes to the
  // old file.
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  if (!error && size > 0 && size + record.size() > fileCap_) std::filesystem::rename(name, name + ".1", error);
  // Opened and closed for each record, so the file is whole whenever the program stops.
  FILE* file = std::fopen(name.c_str(), "ab");
  if (!file) return;
  std::fwrite(record.data(), 1, record.size(), file);
  std::fclose(file);
}

}  // namespace Util
