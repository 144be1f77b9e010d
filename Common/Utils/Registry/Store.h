#pragma once
// The device's registry as a small file-backed key store: keys are paths below a root
// ("HKEY_LOCAL_MACHINE\SOFTWARE\KELVO GNSS\KP4"), compared without regard to case; each key holds
// typed values. Every change is written to the file at once (a new file renamed over the old one)
// under a lock that several processes share, so a crash or power loss never leaves a half-written
// store and no process loses another's change.

#include <cstdint>
#include <string>
#include <vector>

namespace Registry {

enum class Root { LocalMachine, CurrentUser };

// Value kinds, numbered as the stored data of the device numbers them.
enum class ValueType : std::uint32_t { None = 0, String = 1, ExpandString = 2, Binary = 3, Dword = 4, MultiString = 7 };

enum class Status {
  Ok,
  KeyNotFound,
  ValueNotFound,
  MoreData,  // the caller's buffer is too small
  InvalidParameter,
  FileError,  // the store file cannot be read or written
};

struct Value {
  ValueType type = ValueType::None;
  std::wstring text;                // String, ExpandString
  std::uint32_t dword = 0;          // Dword
  std::vector<std::uint8_t> bytes;  // Binary, MultiString (UTF-16 texts each ended by a zero, and a final zero)

  static Value String(std::wstring text, ValueType type = ValueType::String);
  static Value Dword(std::uint32_t value);
  static Value Binary(std::vector<std::uint8_t> bytes, ValueType type = ValueType::Binary);

  // The value's data as the readers hand it out: text as wchar_t units with a terminator, a
  // Dword as four bytes in machine order, binary data as it is.
  std::vector<std::uint8_t> Data() const;
};

// The root's name in key paths ("HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER").
const wchar_t* RootName(Root root);

class Store {
 public:
  // The store kept in the given file (created with its folder at the first change).
  explicit Store(std::string filePath);

  const std::string& FilePath() const { return filePath_; }

  // Creates the key when missing (keys above it need no entry of their own).
  Status CreateKey(Root root, const std::wstring& subKey);
  bool KeyExists(Root root, const std::wstring& subKey) const;
  // Deletes the key with its values and every key below it.
  Status DeleteKey(Root root, const std::wstring& subKey);

  Status SetValue(Root root, const std::wstring& subKey, const std::wstring& name, const Value& value);
  Status GetValue(Root root, const std::wstring& subKey, const std::wstring& name, Value& out) const;
  Status DeleteValue(Root root, const std::wstring& subKey, const std::wstring& name);

 private:
  std::string filePath_;
};

}  // namespace Registry
