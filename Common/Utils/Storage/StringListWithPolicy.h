#pragma once
// A folder held as path components under one of the two storage roots: the internal memory
// ("Nand") or the storage card ("SDCard"). The path is built when asked for, so a card mounted
// later is found.

#include <string>
#include <vector>

namespace Util {

class StringListWithPolicy {
 public:
  enum class Policy { Nand, SDCard };

  StringListWithPolicy() = default;
  explicit StringListWithPolicy(Policy policy) : policy_(policy) {}
  StringListWithPolicy(Policy policy, std::vector<std::wstring> components)
      : policy_(policy), components_(std::move(components)) {}

  Policy GetPolicy() const { return policy_; }
  // "Nand" or "SDCard".
  std::wstring GetPolicyName() const;
  const std::vector<std::wstring>& GetComponents() const { return components_; }
  bool IsEmpty() const { return components_.empty(); }

  // Refuses what could leave the root: empty, ".", "..", or a name with a separator.
  bool Append(const std::wstring& component);
  void Clear() { components_.clear(); }

  // The root's text ("\Mounted Volume", or the card's folder; empty while no card is mounted).
  std::wstring GetRoot() const;
  // Root and components joined with "/"; empty while the root is missing.
  std::wstring GetPath() const;

  bool operator==(const StringListWithPolicy& other) const;

 private:
  Policy policy_ = Policy::Nand;
  std::vector<std::wstring> components_;
};

}  // namespace Util
