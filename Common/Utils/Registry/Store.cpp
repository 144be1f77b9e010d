/*
 * Carries out each registry operation on the whole store file, with nothing cached in the Store
 * object. Reads take a StoreLock, load all keys and look up the full path that KeyPath builds.
 * Changes hand Modify a function that edits the loaded data; it returns true after a change, and
 * false when there is nothing to change or when it has set an error status.
 */
#include "Utils/Registry/Store.h"

#include "Utils/Registry/StoreFile.h"

#include <cstring>

namespace Registry {
namespace {

// Root name, a backslash and the sub-key with empty components dropped.
std::wstring KeyPath(Root root, const std::wstring& subKey) {
  // Leading, doubled and trailing backslashes vanish: "\A\\B\" and "A\B" both become
  // "HKEY_LOCAL_MACHINE\A\B". An empty sub-key gives the root name alone.
  std::wstring path = RootName(root);
  std::wstring component;
  auto flush = [&] {
    if (!component.empty()) path += L"\\" + component;
    component.clear();
  };
  for (wchar_t c : subKey) {
    if (c == L'\\')
      flush();
    else
      component += c;
  }
  // The last component has no backslash after it to trigger the flush.
  flush();
  return path;
}

bool IsBelow(const std::wstring& path, const std::wstring& key) {
  // The backslash right after the key's length keeps "KP40" from counting as below "KP4"; the key
  // itself is not below itself either.
  if (path.size() <= key.size() || path[key.size()] != L'\\') return false;
  // Two texts are equal without regard to case when neither sorts before the other.
  return !NoCaseLess()(path.substr(0, key.size()), key) && !NoCaseLess()(key, path.substr(0, key.size()));
}

}  // namespace

Value Value::String(std::wstring text, ValueType type) {
  Value value;
  value.type = type;
  value.text = std::move(text);
  return value;
}

Value Value::Dword(std::uint32_t number) {
  Value value;
  value.type = ValueType::Dword;
  value.dword = number;
  return value;
}

Value Value::Binary(std::vector<std::uint8_t> data, ValueType type) {
  Value value;
  value.type = type;
  value.bytes = std::move(data);
  return value;
}

std::vector<std::uint8_t> Value::Data() const {
  switch (type) {
    case ValueType::String:
    case ValueType::ExpandString: {
      // The size includes the terminator, which c_str() supplies for the copy: "AB" takes 12 bytes
      // where wchar_t has four.
      std::vector<std::uint8_t> data((text.size() + 1) * sizeof(wchar_t));
      std::memcpy(data.data(), text.c_str(), data.size());
      return data;
    }
    case ValueType::Dword: {
      std::vector<std::uint8_t> data(sizeof(dword));
      std::memcpy(data.data(), &dword, sizeof(dword));
      return data;
    }
    default:
      return bytes;
  }
}

const wchar_t* RootName(Root root) {
  return root == Root::LocalMachine ? L"HKEY_LOCAL_MACHINE" : L"HKEY_CURRENT_USER";
}

Store::Store(std::string filePath) : filePath_(std::move(filePath)) {}

Status Store::CreateKey(Root root, const std::wstring& subKey) {
  const std::wstring path = KeyPath(root, subKey);
  return Modify(filePath_, [&](StoreData& data, Status&) {
    // An existing key keeps its values and its first spelling.
    if (data.count(path) != 0) return false;
    data[path].spelling = path;
    return true;
  });
}

bool Store::KeyExists(Root root, const std::wstring& subKey) const {
  StoreLock lock(filePath_);
  StoreData data;
  return ReadAll(filePath_, data) == Status::Ok && data.count(KeyPath(root, subKey)) != 0;
}

Status Store::DeleteKey(Root root, const std::wstring& subKey) {
  const std::wstring path = KeyPath(root, subKey);
  return Modify(filePath_, [&](StoreData& data, Status& result) {
    // The key needs an entry of its own: after creating only "A\B", deleting "A" gives KeyNotFound
    // and leaves "A\B" in place.
    if (data.erase(path) == 0) {
      result = Status::KeyNotFound;
      return false;
    }
    // All entries are tested because the keys below need not follow each other: "A B" can sort
    // between "A" and "A\B". Taking the iterator that erase returns keeps the walk valid.
    for (auto it = data.begin(); it != data.end();)
      it = IsBelow(it->first, path) ? data.erase(it) : std::next(it);
    return true;
  });
}

Status Store::SetValue(Root root, const std::wstring& subKey, const std::wstring& name, const Value& value) {
  const std::wstring path = KeyPath(root, subKey);
  return Modify(filePath_, [&](StoreData& data, Status& result) {
    auto key = data.find(path);
    // Setting a value never creates its key; CreateKey must come first.
    if (key == data.end()) {
      result = Status::KeyNotFound;
      return false;
    }
    // The name is stored with the value so that the file shows its spelling. The whole value is
    // replaced, its type included.
    key->second.values[name] = {name, value};
    return true;
  });
}

Status Store::GetValue(Root root, const std::wstring& subKey, const std::wstring& name, Value& out) const {
  StoreLock lock(filePath_);
  StoreData data;
  const Status read = ReadAll(filePath_, data);
  if (read != Status::Ok) return read;
  const auto key = data.find(KeyPath(root, subKey));
  if (key == data.end()) return Status::KeyNotFound;
  const auto value = key->second.values.find(name);
  if (value == key->second.values.end()) return Status::ValueNotFound;
  // Reached only on success; the earlier returns leave out untouched.
  out = value->second.second;
  return Status::Ok;
}

Status Store::DeleteValue(Root root, const std::wstring& subKey, const std::wstring& name) {
  const std::wstring path = KeyPath(root, subKey);
  return Modify(filePath_, [&](StoreData& data, Status& result) {
    auto key = data.find(path);
    if (key == data.end()) {
      result = Status::KeyNotFound;
      return false;
    }
    if (key->second.values.erase(name) == 0) {
      result = Status::ValueNotFound;
      return false;
    }
    return true;
  });
}

}  // namespace Registry
