#include "Utils/Logging/Logger.h"

#include "Utils/Diagnostics/ExitSingleton.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Time/Clock.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Util {

Logger& Logger::Instance() { return ExitSingleton<Logger>::Instance(); }

Logger::Logger() = default;

Logger::~Logger() { SetFileName(std::string()); }

void Logger::Write(const std::string& record, int category) {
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
      wanted = (current & mask) == mask ? current ^ mask : current;
    }
  } while (!outputs_.compare_exchange_weak(current, wanted));
}

void Logger::SetPortSink(std::shared_ptr<IByteWriter> sink) {
  std::shared_ptr<IByteWriter> previous;
  std::lock_guard<std::mutex> guard(lock_);
  previous.swap(sink_);
  sink_ = std::move(sink);
}

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsAddressChar(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == ':'; }

bool IsAddress(const std::string& text) {
  in6_addr scratch{};
  if (text.find(':') != std::string::npos) return inet_pton(AF_INET6, text.c_str(), &scratch) == 1;
  return inet_pton(AF_INET, text.c_str(), &scratch) == 1;
}

// The length of the IPv4 or IPv6 address that starts a word at line[at], 0 when none does. A run
// of address characters may carry more than the address: a full stop or colon of the sentence
// after it ("from ::1: refused"), or the port of "a.b.c.d:port".
std::size_t AddressAt(const std::string& line, std::size_t at) {
  if (at > 0 && (IsWordChar(line[at - 1]) || line[at - 1] == '.' || line[at - 1] == ':')) return 0;
  std::size_t end = at;
  while (end < line.size() && IsAddressChar(line[end])) ++end;
  if (end < line.size() && IsWordChar(line[end])) return 0;
  for (std::size_t length = end - at; length > 0; --length) {
    if (IsAddress(line.substr(at, length))) return length;
    const char last = line[at + length - 1];
    if (last != '.' && last != ':') break;
  }
  const std::size_t colon = line.find(':', at);
  if (colon < end && line.find('.', at) < colon && IsAddress(line.substr(at, colon - at))) return colon - at;
  return 0;
}

// The line as the repeat count sees it: every run of digits is one '#', so that "closing
// 127.0.0.1 : 40112" and "closing 127.0.0.1 : 40113" are the same text, and every address of a
// peer is one '@', so that a flood from many addresses is one text too. The addresses the line
// names are handed back: a flood leaves each of them in the file once.
std::string RepeatKey(const std::string& line, std::vector<std::string>& addresses) {
  std::string key;
  key.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (IsAddressChar(c)) {
      if (const std::size_t length = AddressAt(line, i)) {
        addresses.push_back(line.substr(i, length));
        key += '@';
        i += length - 1;
        continue;
      }
    }
    const bool digit = c >= '0' && c <= '9';
    if (!digit)
      key += c;
    else if (key.empty() || key.back() != '#')
      key += '#';
  }
  return key;
}

void WriteBytes(const std::string& name, const std::string& text) {
  FILE* file = std::fopen(name.c_str(), "ab");
  if (!file) return;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

}  // namespace

void Logger::AppendLine(const std::string& name, const std::string& text) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  if (!error && size > 0 && size + text.size() > fileCap_) {
    std::filesystem::rename(name, name + ".1", error);
    // The start-up and the settings read then explain every later line, so they survive a flood
    // that rotates the rest away.
    if (!error && !sessionHead_.empty()) {
      const std::string base = std::filesystem::path(name).filename().string();
      WriteBytes(name, sessionHead_ + "(the session's first lines; what followed them is in " + base + ".1)\n");
    }
  }
  if (!headSealed_) {
    const std::uintmax_t bound = std::min<std::uintmax_t>(kSessionHeadBytes, fileCap_ / 4);
    if (sessionHead_.size() + text.size() <= bound)
      sessionHead_ += text;
    else
      headSealed_ = true;
  }
  WriteBytes(name, text);
}

void Logger::SetFileName(const std::string& name) {
  std::lock_guard<std::mutex> fileGuard(fileLock_);
  // The fragments of lines not ended yet belong to the file they were logged for.
  const std::string previous = GetFileName();
  if (!previous.empty())
    for (const auto& fragment : pendingLines_) AppendLine(previous, fragment.second);
  pendingLines_.clear();
  // A new file is a new session, with a head of its own.
  sessionHead_.clear();
  headSealed_ = false;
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

void Logger::SetClock(std::function<std::uint64_t()> clock) {
  std::lock_guard<std::mutex> guard(fileLock_);
  clock_ = std::move(clock);
  windowOpen_ = false;
  windowCounts_.clear();
  droppedInWindow_ = 0;
  namedAddresses_.clear();
}

void Logger::AppendToFile(const std::string& record) {
  const std::string name = GetFileName();
  if (name.empty()) return;
  // One append at a time, so that two records never mix.
  std::lock_guard<std::mutex> guard(fileLock_);
  // Many callers log a line in fragments (a prefix, then the value with the line end). The file gets
  // whole lines only: another thread's record cannot land inside one, and the repeat count below
  // judges the line, never a prefix that every such line shares.
  std::string line;
  const auto pending = pendingLines_.find(std::this_thread::get_id());
  if (pending != pendingLines_.end()) {
    line = std::move(pending->second);
    pendingLines_.erase(pending);
  }
  line += record;
  if (!line.empty() && line.back() != '\n' && line.size() < kMaxPendingLine) {
    // A thread that ended mid-line leaves its fragment behind; a bound on such fragments keeps the
    // table from growing with the threads a long run starts.
    if (pendingLines_.size() >= kMaxPendingThreads) pendingLines_.clear();
    pendingLines_.emplace(std::this_thread::get_id(), std::move(line));
    return;
  }
  const std::uint64_t now = clock_ ? clock_() : GetTimeMs();
  if (!windowOpen_ || now - windowStart_ >= kRepeatWindowMs) {
    if (droppedInWindow_ > 0)
      AppendLine(name, "(" + std::to_string(droppedInWindow_) + " repeated log lines left out)\n");
    // A window without a line left out ends the flood: its peers may be named again.
    else
      namedAddresses_.clear();
    windowOpen_ = true;
    windowStart_ = now;
    windowCounts_.clear();
    droppedInWindow_ = 0;
  }
  // The distinct texts of one window are few in practice; a flood of distinct ones is not
  // counted beyond this bound, and the size cap still holds it.
  constexpr std::size_t kCountedTexts = 256;
  std::vector<std::string> addresses;
  const std::string key = RepeatKey(line, addresses);
  auto counted = windowCounts_.find(key);
  if (counted == windowCounts_.end() && windowCounts_.size() < kCountedTexts)
    counted = windowCounts_.emplace(key, 0).first;
  // Beyond the limit a line still comes through when it names a peer the file has not named since
  // the flood began, so the file says who took part; a bound on them holds a flood of countless
  // addresses.
  bool named = false;
  for (const std::string& address : addresses)
    if (namedAddresses_.size() < kNamedAddresses && namedAddresses_.insert(address).second) named = true;
  if (counted != windowCounts_.end() && ++counted->second > kRepeatLimit && !named) {
    ++droppedInWindow_;
    return;
  }
  AppendLine(name, line);
}

}  // namespace Util
