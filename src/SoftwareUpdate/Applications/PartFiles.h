#pragma once
// Shared operations of the upgradable applications on the repository's records: the newest
// stored version, the local path of a named file in it, whether it may be installed now, and the
// two size rules (packages unpacked into the file system, firmware handed to a board).

#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"
#include "Upgradable/WQKP4CUpgradable.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UpgradableApplications {

// The part with the greatest version; null for an application without parts.
boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::ApplicationPart> GetNewestPart(
    const WQDom::DomainModelNS::ApplicationNS::Application& application);

// The newest part of the repository's application with that id; null when the repository has no
// such application (or the id is no identifier), its ID is not above 0, or it has no parts.
boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::ApplicationPart> FindNewestStoredPart(
    WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel* repository, const std::wstring& uuid);

// The newest part of the repository's board firmware application with that id; null when the
// repository has no such application (or the id is no identifier), its package is empty (size
// not above 0) or holds no files. A part whose file list the repository could not read is given
// as it is (AreFilesRead false): the caller cannot tell whether it holds the firmware.
boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::ApplicationPart> FindStoredFirmwarePart(
    WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel* repository, const std::wstring& uuid);

// The full (device) path of the first file of the part whose name equals name ignoring case;
// empty when none matches.
std::wstring FindPartFilePath(const WQDom::DomainModelNS::ApplicationNS::ApplicationPart& part,
                              const std::wstring& name);

// A part may be installed only when it is available and, at this moment, every file matches its
// recorded MD5 and the part's signature verifies. The text says what failed (empty when it passed).
bool IsPartInstallable(const boost::uuids::uuid& uuid, const WQDom::DomainModelNS::ApplicationNS::ApplicationPart& part,
                       const WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy& trust, std::string* failure = nullptr);

// Packages unpacked into the file system (GeoData, the program): a part still to download counts
// its declared sizes; an available one its repository size and, at the destination, the
// unpacked size of every zip file (its repository size when the zip cannot be read) plus the
// size of every other file. Logged under the given name.
SizeRequired PackageSizeRule(const WQDom::DomainModelNS::ApplicationNS::Application& application,
                             const std::string& logName);

// The size rule every firmware application shares (the boards, the UHF modem, the GNSS receiver,
// the system image). Firmware goes into its board: nothing at the destination, the part's size in
// the repository while it is still to download.
class WQKP4BaseFirmwareApplication {
 public:
  static SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application);
};

}  // namespace UpgradableApplications
