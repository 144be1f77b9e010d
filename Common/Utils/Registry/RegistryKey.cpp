#include "Utils/Registry/RegistryKey.h"

#include "Utils/Registry/RegistryAccess.h"

namespace Util {
namespace {

// The reader's buffer: 4096 bytes on the device, 2048 characters with the terminator.
constexpr std::size_t kMaxTextWithTerminator = 2048;

std::wstring UpToNul(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

}  // namespace

RegistryKey::RegistryKey(const std::wstring& subKey, Registry::Root root)
    : store_(ProgramRegistryStore()), root_(root), subKey_(subKey) {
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
  if (value.type != Registry::ValueType::String && value.type != Registry::ValueType::ExpandString) return {};
  const std::wstring text = UpToNul(value.text);
  if (text.size() + 1 > kMaxTextWithTerminator) return {};
  return text;
}

bool RegistryKey::DeleteSubKey(const std::wstring& name) {
  if (!opened_ || name.empty()) return false;
  return store_.DeleteKey(root_, subKey_ + L"\\" + name) == Registry::Status::Ok;
}

}  // namespace Util
