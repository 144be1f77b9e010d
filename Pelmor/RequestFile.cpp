#include "RequestFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "PelmorLib/PelmorFactory.h"

namespace PelmorTool {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool toWide(const std::string& utf8, std::wstring& wide) {
  wchar_t* converted = SpacialReferencing::PelmorFactory::utf8ToUnicode(utf8.c_str());
  if (converted == nullptr) return false;
  wide = converted;
  SpacialReferencing::PelmorFactory::freeString(converted);
  return true;
}

}  // namespace

RequestStatus readRequest(const std::string& path, Request& request) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return RequestStatus::CannotOpen;

  // Generous in bytes (a UTF-8 character has up to four), exact in characters below.
  constexpr std::size_t kMaxLineBytes = 4 * kMaxLineCharacters;
  std::size_t index = 0;
  std::string line;
  bool atStart = true;  // a byte-order mark is looked for at the start of the first line only
  bool lineOpen = false;
  int c;
  const auto finishLine = [&]() -> RequestStatus {
    const std::size_t cr = line.find('\r');
    if (cr != std::string::npos) line.erase(cr);
    if (line.find('\0') != std::string::npos) return RequestStatus::BadText;
    std::wstring text;
    if (!toWide(line, text)) return RequestStatus::BadText;
    request[index++] = text;
    line.clear();
    lineOpen = false;
    atStart = false;
    return RequestStatus::Read;
  };

  while (index < request.size() && (c = std::fgetc(file.get())) != EOF) {
    lineOpen = true;
    if (c == '\n') {
      if (const RequestStatus status = finishLine(); status != RequestStatus::Read) return status;
      continue;
    }
    line.push_back(static_cast<char>(c));
    if (atStart && line.size() == 3) {
      atStart = false;
      if (line == "\xEF\xBB\xBF") line.clear();
    }
    if (line.size() > kMaxLineBytes) return RequestStatus::LineTooLong;
  }
  if (std::ferror(file.get())) return RequestStatus::CannotOpen;
  if (index < request.size() && lineOpen) {
    if (const RequestStatus status = finishLine(); status != RequestStatus::Read) return status;
  }
  if (index < request.size()) return RequestStatus::MissingLines;
  for (const std::wstring& field : request) {
    if (field.size() > kMaxLineCharacters) return RequestStatus::LineTooLong;
  }
  return RequestStatus::Read;
}

}  // namespace PelmorTool
