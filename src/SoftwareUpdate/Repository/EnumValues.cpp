#include "SoftwareUpdate/Repository/EnumValues.h"

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

const StorageDevice StorageDevice::Nand("Nand");
const StorageDevice StorageDevice::SDCard("SDCard");
const StorageDevice StorageDevice::Other("Other");

const std::vector<const StorageDevice*>& StorageDevice::All() {
  static const std::vector<const StorageDevice*> all{&Nand, &SDCard, &Other};
  return all;
}

const FileAvailability FileAvailability::Available("Available");
const FileAvailability FileAvailability::NotAvailable("NotAvailable");

const std::vector<const FileAvailability*>& FileAvailability::All() {
  static const std::vector<const FileAvailability*> all{&Available, &NotAvailable};
  return all;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
