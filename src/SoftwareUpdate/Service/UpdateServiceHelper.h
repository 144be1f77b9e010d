#pragma once
// The update code's entry to the update service: which version of each installed application is
// offered (by the web service, by an update folder on an external file system, or both, as the
// settings switch them on), bringing the repository in line with that offer, and downloading the
// offered versions into the repository folder. Holds no state of its own beyond the environment.

#include "SoftwareUpdate/Service/DownloadStrategy.h"
#include "SoftwareUpdate/Service/UpdateServiceCommands.h"
#include "SoftwareUpdate/Service/UpdateServiceEnvironment.h"

#include <functional>
#include <string>
#include <vector>

namespace ExtgSOAP {
namespace UpdateServiceHelper {

struct UpdateInfoResult {
  SoftwareRepositoryClient::Applications internetApplications;
  SoftwareRepositoryClient::Applications fileSystemApplications;
  std::vector<std::string> internetErrors;
  std::vector<std::string> fileSystemErrors;
};

// "UpdateService": the repository folder's name inside the data folder.
std::wstring GetRepositoryFolderName();

class Helper {
 public:
  explicit Helper(UpdateServiceEnvironment environment) : environment_(std::move(environment)) {}

  UpdateInfoResult CollectUpdateInfo(const SoftwareRepositoryClient::Applications& installed) const;
  // Brings the repository in line with the offer; the Internet source's error texts.
  std::vector<std::string> ApplyUpdateInfo(const SoftwareRepositoryClient::Applications& installed) const;
  // The storage card's root when "DSK1:" is present, else the internal volume's, plus the
  // setting "Stng/Support/UpdateFirmware/RepositoryRootDirectory".
  Util::FileSystem::Directory GetExternalRepositoryDirectory() const;
  // Downloads (or copies) the newest part of every application that has an update waiting.
  void DownloadApplications(const SoftwareRepositoryClient::Applications& applications,
                            std::function<bool()> cancel, const Util::FileSystem::Directory& repository) const;

  const UpdateServiceEnvironment& Environment() const { return environment_; }

 private:
  SoftwareRepositoryClient::WebServiceCallHooks Hooks() const;
  void Apply(const SoftwareRepositoryClient::ApplicationPtr& offered, const boost::uuids::uuid& uuid) const;

  UpdateServiceEnvironment environment_;
};

}  // namespace UpdateServiceHelper
}  // namespace ExtgSOAP
