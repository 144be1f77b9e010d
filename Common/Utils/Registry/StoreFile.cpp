/*
 * Converts the whole store to and from a UTF-8 text file and provides the lock around it. A
 * "[path]" line opens a key, and the lines after it hold its values as a quoted name, "=", a kind,
 * ":" and the data. ReadAll and WriteAll take no lock themselves, so a caller must hold one
 * StoreLock from the read to the write or another writer's change could be lost. Quote and
 * Unquote, like FormatValue and ParseValue, mirror each other and must change together.
 */
#include "Utils/Registry/StoreFile.h"

#include <boost/locale/encoding_utf.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <mutex>
#include <sstream>

namespace Registry {
namespace {

std::string ToUtf8(const std::wstring& text) {
  try {
    // With stop, malformed input throws instead of being skipped, so the result is either the
    // complete text or empty.
    return boost::locale::conv::utf_to_utf<char>(text, boost::locale::conv::stop);
  } catch (...) {
    return {};
  }
}

std::wstring FromUtf8(const std::string& text) {
  try {
    return boost::locale::conv::utf_to_utf<wchar_t>(text, boost::locale::conv::stop);
  } catch (...) {
    return {};
  }
}

std::string Quote(const std::wstring& text) {
  std::string out = "\"";
  // Working byte by byte is sound because UTF-8 uses no ASCII byte inside a longer character. Line
  // breaks must be escaped since Parse reads line by line.
  for (char c : ToUtf8(text)) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

// Reads a quoted text at pos; pos moves behind the closing quote.
bool Unquote(const std::string& line, std::size_t& pos, std::wstring& out) {
  if (pos >= line.size() || line[pos] != '"') return false;
  std::string raw;
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      out = FromUtf8(raw);
      // An empty result from non-empty bytes means the conversion failed; an empty quoted text is
      // valid.
      return raw.empty() || !out.empty();
    }
    if (c == '\\') {
      if (++pos >= line.size()) return false;
      switch (line[pos]) {
        case 'n':
          c = '\n';
          break;
        case 'r':
          c = '\r';
          break;
        case 't':
          c = '\t';
          break;
        // Covers the escaped backslash and quote, which stand for themselves.
        default:
          c = line[pos];
      }
    }
    raw += c;
  }
  return false;
}

std::string FormatValue(const Value& value) {
  char buffer[16];
  switch (value.type) {
    case ValueType::String:
      return "sz:" + Quote(value.text);
    case ValueType::ExpandString:
      return "expand:" + Quote(value.text);
    case ValueType::Dword:
      // Always eight digits: 10 is written as "dword:0000000a".
      std::snprintf(buffer, sizeof(buffer), "%08x", static_cast<unsigned>(value.dword));
      return std::string("dword:") + buffer;
    case ValueType::Binary:
    case ValueType::MultiString:
    case ValueType::None: {
      std::string out = value.type == ValueType::Binary ? "hex:" : value.type == ValueType::MultiString ? "multi:" : "none:";
      for (std::size_t i = 0; i < value.bytes.size(); ++i) {
        // The comma goes before each byte but the first: 1 and 255 give "hex:01,ff".
        std::snprintf(buffer, sizeof(buffer), i == 0 ? "%02x" : ",%02x", value.bytes[i]);
        out += buffer;
      }
      return out;
    }
  }
  return "none:";
}

bool ParseHexBytes(const std::string& text, std::vector<std::uint8_t>& bytes) {
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    // Two hex digits at most keep the number within one byte. An empty text has no items and gives
    // an empty value.
    if (item.empty() || item.size() > 2) return false;
    char* end = nullptr;
    const unsigned long byte = std::strtoul(item.c_str(), &end, 16);
    if (*end != '\0') return false;
    bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  return true;
}

bool ParseValue(const std::string& line, std::size_t pos, Value& value) {
  // The first colon ends the kind; later ones belong to the data, so a text may contain colons.
  const auto colon = line.find(':', pos);
  if (colon == std::string::npos) return false;
  const std::string kind = line.substr(pos, colon - pos);
  std::size_t at = colon + 1;
  if (kind == "sz" || kind == "expand") {
    value.type = kind == "sz" ? ValueType::String : ValueType::ExpandString;
    return Unquote(line, at, value.text);
  }
  if (kind == "dword") {
    const std::string digits = line.substr(at);
    // Eight digits are the most that fit 32 bits; a longer number would be cut by the cast.
    if (digits.empty() || digits.size() > 8) return false;
    char* end = nullptr;
    value.dword = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), &end, 16));
    value.type = ValueType::Dword;
    return *end == '\0';
  }
  if (kind == "hex" || kind == "multi" || kind == "none") {
    value.type = kind == "hex" ? ValueType::Binary : kind == "multi" ? ValueType::MultiString : ValueType::None;
    return ParseHexBytes(line.substr(at), value.bytes);
  }
  return false;
}

std::mutex& ProcessLock() {
  // One mutex serves the whole process, so stores in different files also wait for each other.
  static std::mutex lock;
  return lock;
}

bool EnsureFolder(const std::string& filePath) {
  const auto slash = filePath.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return true;
  const std::string folder = filePath.substr(0, slash);
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  // Parents come first: for "/a/b/file" with neither folder present, "/a" is made before "/a/b".
  if (!EnsureFolder(folder)) return false;
  // EEXIST means that someone else made the folder after the check above.
  return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

}  // namespace

bool NoCaseLess::operator()(const std::wstring& a, const std::wstring& b) const {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const wint_t x = std::towlower(a[i]);
    const wint_t y = std::towlower(b[i]);
    if (x != y) return x < y;
  }
  // With an equal common part the shorter text sorts first. Lookups rely on this being a
  // consistent order in which texts differing only in case are equal.
  return a.size() < b.size();
}

std::string Serialize(const StoreData& data) {
  std::string out = "# registry store\n";
  for (const auto& key : data) {
    out += "\n[" + ToUtf8(key.second.spelling) + "]\n";
    for (const auto& value : key.second.values)
      out += Quote(value.second.first) + "=" + FormatValue(value.second.second) + "\n";
  }
  return out;
}

bool Parse(const std::string& text, StoreData& data) {
  std::stringstream stream(text);
  std::string line;
  KeyData* current = nullptr;
  while (std::getline(stream, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // The last bracket is taken, so a path may itself contain "]".
      const auto close = line.find_last_of(']');
      if (close == std::string::npos) return false;
      const std::wstring path = FromUtf8(line.substr(1, close - 1));
      // A key that appears twice is merged, and later values replace earlier ones of the same
      // name.
      current = &data[path];
      current->spelling = path;
      continue;
    }
    // A value line before any key fails the whole file, whereas an unreadable value line below a
    // key is just skipped.
    if (current == nullptr) return false;
    std::size_t pos = 0;
    std::wstring name;
    Value value;
    if (!Unquote(line, pos, name) || pos >= line.size() || line[pos] != '=') continue;
    if (!ParseValue(line, pos + 1, value)) continue;
    current->values[name] = {name, value};
  }
  return true;
}

Status ReadAll(const std::string& filePath, StoreData& data) {
  const int fd = ::open(filePath.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that does not exist yet is an empty store, not an error.
  if (fd < 0) return errno == ENOENT ? Status::Ok : Status::FileError;
  std::string text;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return Status::FileError;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return Parse(text, data) ? Status::Ok : Status::FileError;
}

Status WriteAll(const std::string& filePath, const StoreData& data) {
  if (!EnsureFolder(filePath)) return Status::FileError;
  // The new file lies in the same folder because rename replaces a file in one step only within
  // one file system. Its name is fixed, so two writers must not run at once.
  const std::string temp = filePath + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Status::FileError;
  const std::string text = Serialize(data);
  bool ok = true;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // A write may take only part of the text, and the loop goes on from there; no progress counts
    // as failure and so cannot loop forever.
    ok = put > 0;
    if (ok) done += static_cast<std::size_t>(put);
  }
  // The data must be on disk before the rename, or a power loss could leave the store's name on an
  // incomplete file.
  ok = ok && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released after an earlier failure too.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), filePath.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok ? Status::Ok : Status::FileError;
}

StoreLock::StoreLock(const std::string& filePath) {
  // Keeps the threads of this process apart. The mutex is not recursive, so a thread holding a
  // StoreLock must not create a second one.
  ProcessLock().lock();
  EnsureFolder(filePath);
  // The lock sits on a separate file because WriteAll replaces the store file, and a lock on the
  // replaced file would not hold for the new one.
  fd_ = ::open((filePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ >= 0) {
    // Waits for other processes and tries again when a signal interrupts the wait.
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
}

StoreLock::~StoreLock() {
  // Closing the descriptor releases the file lock, before the next thread gets the mutex.
  if (fd_ >= 0) ::close(fd_);
  ProcessLock().unlock();
}

}  // namespace Registry
