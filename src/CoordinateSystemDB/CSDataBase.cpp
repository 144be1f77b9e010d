#include "CoordinateSystemDB/CSDataBase.h"

#include <sqlite3.h>

#include <filesystem>
#include <mutex>

#include "Utils/Text/TextConversion.h"

namespace CoordinateSystemCommunication {
namespace {

// The catalogue path and the current object, both empty from program start; the lock serialises
// SetPath, Instance and Release, since a geodata update releases the object on the update
// manager's thread while the screens query the catalogue on the GUI thread.
std::mutex stateMutex;
std::wstring catalogueRecordPath;
std::shared_ptr<CSDataBase> current;

// The name handed to the SQLite wrapper for a read-only catalogue: a "file:" URI with mode=ro,
// the path percent-encoded. Empty for an empty path.
std::wstring ReadOnlyUri(const std::wstring& path) {
  if (path.empty()) return std::wstring();
  static const char kHex[] = "0123456789ABCDEF";
  const std::string utf8 = Util::WideToUtf8(path);
  std::wstring uri = L"file:";
  for (unsigned char c : utf8) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<wchar_t>(c);
    } else {
      uri += L'%';
      uri += static_cast<wchar_t>(kHex[c >> 4]);
      uri += static_cast<wchar_t>(kHex[c & 0xF]);
    }
  }
  return uri + L"?mode=ro";
}

}  // namespace

CSDataBase::CSDataBase(const std::wstring& path) {
  // Without URI support SQLite would take the URI for a file name and create it: then the plain
  // path is used, and only when the file exists.
  std::wstring name;
  if (sqlite3_compileoption_used("USE_URI")) {
    name = ReadOnlyUri(path);
  } else if (std::error_code ignored; std::filesystem::is_regular_file(Util::WideToUtf8(path), ignored)) {
    name = path;
  }
  database = std::make_unique<Database>(mutex, name, &errorLog);
}

CSDataBase::~CSDataBase() { database.reset(); }

void CSDataBase::SetPath(const wchar_t* path) {
  std::lock_guard<std::mutex> lock(stateMutex);
  catalogueRecordPath = path != nullptr ? path : L"";
}

std::shared_ptr<CSDataBase> CSDataBase::Instance() {
  std::lock_guard<std::mutex> lock(stateMutex);
  if (!current) current.reset(new CSDataBase(catalogueRecordPath));
  return current;
}

void CSDataBase::Release() {
  std::lock_guard<std::mutex> lock(stateMutex);
  current.reset();
}

}  // namespace CoordinateSystemCommunication
