#pragma once
// Whether a downloaded or copied application part may be marked "Available" and installed: its
// "package.sig" must verify against the configured public key; nothing lets an unsigned part
// through. The download and the install steps ask before a part is marked available
// and again just before anything of it is installed.

#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include <string>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

struct PartTrustPolicy {
  // A PEM public key; a bare file name is looked up in the program folder.
  std::string publicKeyFile;

  // "Stng/Support/UpdateFirmware/PackageKey"; its default ("update-key.pem") while no settings
  // model runs.
  static PartTrustPolicy FromSettings();

  // The files of a folder against the folder's "package.sig".
  bool IsPartTrusted(const std::string& folder, const std::string& uuidText, const Util::CVersion& version) const;
  // The part's files (wherever they lie) against its file "package.sig".
  bool IsPartTrusted(const boost::uuids::uuid& uuid, const ApplicationPart& part) const;

  std::string ResolvedKeyFile() const;
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
