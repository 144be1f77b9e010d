#include "Utils/Storage/StringListWithPolicy.h"

#include "Utils/FileSystem/Device.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace Util {

std::wstring StringListWithPolicy::GetPolicyName() const {
  return policy_ == Policy::Nand ? L"Nand" : L"SDCard";
}

bool StringListWithPolicy::Append(const std::wstring& component) {
  if (!FileSystem::Directory::IsSafeComponent(component)) return false;
  components_.push_back(component);
  return true;
}

std::wstring StringListWithPolicy::GetRoot() const {
  return policy_ == Policy::Nand ? FileSystem::GetNandRootDir() : FileSystem::FindStorageCardFolder();
}

std::wstring StringListWithPolicy::GetPath() const {
  std::wstring path = GetRoot();
  if (path.empty()) return path;
  for (const std::wstring& component : components_) path += L"/" + component;
  return path;
}

bool StringListWithPolicy::operator==(const StringListWithPolicy& other) const {
  if (policy_ != other.policy_ || components_.size() != other.components_.size()) return false;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (!FileSystem::EqualsIgnoringCase(components_[i], other.components_[i])) return false;
  return true;
}

}  // namespace Util
