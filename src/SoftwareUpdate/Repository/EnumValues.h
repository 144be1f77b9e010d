#pragma once
// Named constants stored by name in "Application.db3": the storage device of a file and whether
// the file is present. Two values are equal when their names are equal byte for byte.

#include <string>
#include <vector>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class StorageDevice {
 public:
  explicit StorageDevice(std::string name) : name(std::move(name)) {}
  virtual ~StorageDevice() = default;
  const std::string& GetName() const { return name; }
  bool operator==(const StorageDevice& other) const { return name == other.name; }
  bool operator!=(const StorageDevice& other) const { return name != other.name; }

  static const StorageDevice Nand;
  static const StorageDevice SDCard;
  static const StorageDevice Other;
  // In the order a stored text is matched against them.
  static const std::vector<const StorageDevice*>& All();

 private:
  std::string name;
};

class FileAvailability {
 public:
  explicit FileAvailability(std::string name) : name(std::move(name)) {}
  virtual ~FileAvailability() = default;
  const std::string& GetName() const { return name; }
  bool operator==(const FileAvailability& other) const { return name == other.name; }
  bool operator!=(const FileAvailability& other) const { return name != other.name; }

  static const FileAvailability Available;
  static const FileAvailability NotAvailable;
  static const std::vector<const FileAvailability*>& All();

 private:
  std::string name;
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
