#include "Utils/Logging/DebugOutput.h"

#include "Utils/Text/TextConversion.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace Util {
namespace {

using Sink = std::function<void(const std::wstring&)>;

std::mutex& SinkLock() {
  static std::mutex* lock = new std::mutex;  // outlives every static destructor
  return *lock;
}

std::shared_ptr<Sink>& CurrentSink() {
  static auto* sink = new std::shared_ptr<Sink>;
  return *sink;
}

void WriteToStandardError(const std::wstring& text) {
  static const bool wanted = std::getenv("YQ_LOG_STDERR") != nullptr;
  if (!wanted) return;
  const std::string bytes = WideToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

}  // namespace

void OutputDebugText(const std::wstring& text) {
  std::shared_ptr<Sink> sink;
  {
    std::lock_guard<std::mutex> guard(SinkLock());
    sink = CurrentSink();
  }
  if (sink) {
    (*sink)(text);
    return;
  }
  WriteToStandardError(text);
}

void SetDebugOutputSink(std::function<void(const std::wstring&)> sink) {
  std::lock_guard<std::mutex> guard(SinkLock());
  CurrentSink() = sink ? std::make_shared<Sink>(std::move(sink)) : nullptr;
}

}  // namespace Util
