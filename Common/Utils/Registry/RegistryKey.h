#pragma once
// One open key of the program's registry for a group of writes (paths, serial number, versions).

#include "Utils/Registry/Store.h"

#include <cstdint>
#include <string>

namespace Util {

class RegistryKey {
 public:
  // Opens the key below the root, creating it when missing; an empty path opens nothing.
  RegistryKey(const std::wstring& subKey, Registry::Root root);
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  bool IsOpen() const { return opened_; }

  // Writers give false without touching the store when the key is not open.
  bool SetString(const std::wstring& name, const std::wstring& text);
  bool SetExpandString(const std::wstring& name, const std::wstring& text);
  bool SetDword(const std::wstring& name, std::uint32_t value);
  // The text up to its first NUL; empty when the key is not open, the value is missing or not a
  // text, or the text has more than 2047 characters.
  std::wstring GetString(const std::wstring& name) const;
  bool DeleteSubKey(const std::wstring& name);

 private:
  bool SetText(const std::wstring& name, const std::wstring& text, Registry::ValueType type);

  Registry::Store store_;
  Registry::Root root_;
  std::wstring subKey_;
  bool opened_ = false;
};

}  // namespace Util
