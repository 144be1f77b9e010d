#pragma once
// The text form of the registry store and its locked, atomic reading and writing.
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\KELVO GNSS\KP4]
//   "Data Path"=sz:"/home/user/.local/share/yq/Mounted Volume/YQ Data"
//   "Count"=dword:0000002a
//   "Blob"=hex:01,ff
//
// Texts are UTF-8 in double quotes with \\, \", \n, \r and \t escaped; expand strings are
// "expand:", binary data "hex:". Lines starting with "#" and blank lines are ignored.

#include "Utils/Registry/Store.h"

#include <map>
#include <string>

namespace Registry {

struct NoCaseLess {
  bool operator()(const std::wstring& a, const std::wstring& b) const;
};

struct KeyData {
  std::wstring spelling;                                                      // the path as it was created
  std::map<std::wstring, std::pair<std::wstring, Value>, NoCaseLess> values;  // name -> (spelling, value)
};

using StoreData = std::map<std::wstring, KeyData, NoCaseLess>;

std::string Serialize(const StoreData& data);
// False when the text is not a store; lines that cannot be read are skipped otherwise.
bool Parse(const std::string& text, StoreData& data);

// Runs change(data) on the file's content under the store's lock and writes the result back when
// change returns true. A missing file reads as an empty store.
template <typename Change>
Status Modify(const std::string& filePath, Change change);
Status ReadAll(const std::string& filePath, StoreData& data);
Status WriteAll(const std::string& filePath, const StoreData& data);

// Holds the store's lock (in-process mutex and a lock file shared by processes) while alive.
class StoreLock {
 public:
  explicit StoreLock(const std::string& filePath);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  int fd_ = -1;
};

template <typename Change>
Status Modify(const std::string& filePath, Change change) {
  StoreLock lock(filePath);
  StoreData data;
  const Status read = ReadAll(filePath, data);
  if (read != Status::Ok) return read;
  Status result = Status::Ok;
  if (!change(data, result)) return result;
  const Status written = WriteAll(filePath, data);
  return written == Status::Ok ? result : written;
}

}  // namespace Registry
