#pragma once
// Turns an application id into the upgradable application that stands for that component on
// this device: created on the first request, checked against the id it reports on this
// hardware, and kept for later requests (with its upgrade phase and prepared files).

#include "Upgradable/WQKP4CUpgradable.h"
#include "ReceiverServices/Firmware/WQReceiverApplication.h"
#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"

#include <boost/uuid/uuid.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace UpgradableApplications {

using UpgradablePtr = std::shared_ptr<WQKP4IUpgradable>;

// The applications made by devices; each factory gives a new application, or null when its
// device is not there. Unset factories give null.
struct DeviceApplications {
  std::function<UpgradablePtr(const boost::uuids::uuid&)> receiver;
  std::function<UpgradablePtr()> powerBoard;
  std::function<UpgradablePtr()> comBoard;
  std::function<UpgradablePtr()> uhfModem;
  std::function<UpgradablePtr()> windowsCE;
};

// The GNSS receiver's factory over the receiver's configuration: the firmware archive is handed
// over only from a newest part that verifies at that moment, and the size is the firmware rule.
std::function<UpgradablePtr(const boost::uuids::uuid&)> ReceiverApplications(
    Firmware::ReceiverApplicationConfig config, std::function<int()> controllingMode, ApplicationEnvironment environment);

}  // namespace UpgradableApplications

class WQKP4ApplicationManager {
 public:
  WQKP4ApplicationManager(UpgradableApplications::ApplicationEnvironment environment,
                          UpgradableApplications::DeviceApplications devices);
  WQKP4ApplicationManager(const WQKP4ApplicationManager&) = delete;
  WQKP4ApplicationManager& operator=(const WQKP4ApplicationManager&) = delete;
  virtual ~WQKP4ApplicationManager() = default;

  // Null when no kind knows the id, or the kind's application reports another id (or none) on
  // this hardware; an application reporting a text that is no id is logged "Error:" with the
  // parser's message and that text.
  UpgradableApplications::UpgradablePtr GetApplication(const boost::uuids::uuid& uuid);

  // The full path of the named file of the part, empty when it has none.
  static std::wstring GetPartFilePath(const WQDom::DomainModelNS::ApplicationNS::ApplicationPart& part,
                                      const std::wstring& name);

  std::size_t CachedCount() const;
  const UpgradableApplications::ApplicationEnvironment& Environment() const { return environment_; }
  const UpgradableApplications::DeviceApplications& Devices() const { return devices_; }

 private:
  UpgradableApplications::UpgradablePtr Create(const boost::uuids::uuid& uuid);

  UpgradableApplications::ApplicationEnvironment environment_;
  UpgradableApplications::DeviceApplications devices_;
  mutable std::mutex lock_;
  std::map<boost::uuids::uuid, UpgradableApplications::UpgradablePtr> cache_;
};
