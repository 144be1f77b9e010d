/*
 * Binds one key path to the program's store. The constructor creates the key if needed and records
 * whether that worked; the readers and writers test this flag before they use the store. No data
 * is kept between calls, so a key deleted in the meantime makes later writes fail instead of
 * bringing it back.
 */
#include "Utils/Registry/RegistryKey.h"

#include "Utils/Registry/RegistryAccess.h"

namespace Util {
namespace {

// The reader's buffer: 4096 bytes on the device, 2048 characters with the terminator.
constexpr std::size_t kMaxTextWithTerminator = 2048;
// Limits raw data in bytes, at two bytes per character; texts are limited by their character count
// instead.
constexpr std::size_t kReadBufferBytes = 2 * kMaxTextWithTerminator;

// A value that is not text, read as the device reads it: its bytes taken as 16-bit units in
// machine order, up to the first zero unit.
std::wstring BytesAsText(const std::vector<std::uint8_t>& data) {
  std::wstring text;
  for (std::size_t at = 0; at < data.size(); at += 2) {
    const unsigned low = data[at];
    // An odd last byte gets a zero high byte: the bytes 41 00 42 give "AB".
    const unsigned high = at + 1 < data.size() ? data[at + 1] : 0u;
    const unsigned unit = low | (high << 8);
    if (unit == 0) break;
    text += static_cast<wchar_t>(unit);
  }
  return text;
}

std::wstring UpToNul(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

}  // namespace

RegistryKey::RegistryKey(const std::wstring& subKey, Registry::Root root)
    : store_(ProgramRegistryStore()), root_(root), subKey_(subKey) {
  // An empty path would otherwise name the root itself.
  if (subKey.empty()) return;
  opened_ = store_.CreateKey(root, subKey) == Registry::Status::Ok;
}

bool RegistryKey::SetText(const std::wstring& name, const std::wstring& text, Registry::ValueType type) {
  if (!opened_) return false;
  return store_.SetValue(root_, subKey_, name, Registry::Value::String(UpToNul(text), type)) ==
         Registry::Status::Ok;
}

bool RegistryKey::SetString(const std::wstring& name, const std::wstring& text) {
  return SetText(name, text, Registry::ValueType::String);
}

bool RegistryKey::SetExpandString(const std::wstring& name, const std::wstring& text) {
  return SetText(name, text, Registry::ValueType::ExpandString);
}

bool RegistryKey::SetDword(const std::wstring& name, std::uint32_t value) {
  if (!opened_) return false;
  return store_.SetValue(root_, subKey_, name, Registry::Value::Dword(value)) == Registry::Status::Ok;
}

std::wstring RegistryKey::GetString(const std::wstring& name) const {
  if (!opened_) return {};
  Registry::Value value;
  if (store_.GetValue(root_, subKey_, name, value) != Registry::Status::Ok) return {};
  if (value.type != Registry::ValueType::String && value.type != Registry::ValueType::ExpandString) {
    const std::vector<std::uint8_t> data = value.Data();
    // Data over the limit gives an empty text, not a shortened one.
    if (data.size() > kReadBufferBytes) return {};
    return BytesAsText(data);
  }
  const std::wstring text = UpToNul(value.text);
  // The added 1 counts the terminator, so 2047 characters still pass.
  if (text.size() + 1 > kMaxTextWithTerminator) return {};
  return text;
}

bool RegistryKey::DeleteSubKey(const std::wstring& name) {
  // The store drops empty path components, so an empty name would mean this key itself and delete
  // it with everything below.
  if (!opened_ || name.empty()) return false;
  return store_.DeleteKey(root_, subKey_ + L"\\" + name) == Registry::Status::Ok;
}

}  // namespace Util
