#pragma once
// Named constants stored by name in "Application.db3": the storage device of a file and whether
// the file is present. Two values are equal when their names are equal byte for byte.

#include <string>
#include <vector>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class NamedValue {
 public:
  explicit NamedValue(std::string name) : name(std::move(name)) {}
  virtual ~NamedValue() = default;
  const std::string& GetName() const { return name; }
  bool operator==(const NamedValue& other) const { return name == other.name; }
  bool operator!=(const NamedValue& other) const { return name != other.name; }

 private:
  std::string name;
};

class StorageDevice : public NamedValue {
 public:
  using NamedValue::NamedValue;
  static const StorageDevice Nand;
  static const StorageDevice SDCard;
  static const StorageDevice Other;
  // In the order a stored text is matched against them.
  static const std::vector<const StorageDevice*>& All();
};

class FileAvailability : public NamedValue {
 public:
  using NamedValue::NamedValue;
  static const FileAvailability Available;
  static const FileAvailability NotAvailable;
  static const std::vector<const FileAvailability*>& All();
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
