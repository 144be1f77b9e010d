#include "SoftwareUpdate/Applications/WQGeoData.h"

#include "CoordinateSystemDB/CSDataBase.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <fstream>

WQGeoData::WQGeoData(UpgradableApplications::ApplicationEnvironment environment)
    : environment_(std::move(environment)) {}

const std::wstring& WQGeoData::GetApplicationUuid() const {
  static const std::wstring id = UpgradableApplications::Ids::kGeoData;
  return id;
}

SizeRequired WQGeoData::GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) {
  return UpgradableApplications::PackageSizeRule(application, "WQGeoData");
}

bool WQGeoData::IsUpdateEnabled() { return environment_.IsOn(UpgradableApplications::kGeoDataSettingId); }

InstalledVersion WQGeoData::GetInstalledVersion() {
  InstalledVersion installed;
  if (!IsUpdateEnabled()) return installed;
  installed.version = Util::CVersion(0, 0, 0, 0);
  std::ifstream in(Util::ToHostPathUtf8(L"\\Mounted Volume\\GeoData\\version.txt"), std::ios::binary);
  if (in) {
    // Read as UTF-8 text, as the device's text mode reads it: a leading byte-order mark is no
    // character and a CR LF line end is one LF. 255 characters take at most 4 * 255 bytes.
    std::string bytes(4 * 255 + 2, '\0');
    in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) bytes.erase(at, 1);
    // The first line, at most 255 characters, with its line end when one was read.
    const std::size_t end = bytes.find('\n');
    if (end != std::string::npos) bytes.resize(end + 1);
    std::wstring text = Util::Utf8ToWide(bytes);
    // A long line may end inside a character where the reading stopped.
    for (int cut = 0; text.empty() && cut < 3 && bytes.size() > 1; ++cut) {
      bytes.pop_back();
      text = Util::Utf8ToWide(bytes);
    }
    if (text.size() > 255) text.resize(255);
    if (text.size() >= 7) installed.version = Util::CVersion(text);
  }
  return InstalledVersion::Of(installed.version);
}

int WQGeoData::DoPrepareUpgrade() {
  const auto part = UpgradableApplications::FindNewestStoredPart(environment_.repository, GetApplicationUuid());
  if (!part) return -1;
  preparedPath_ = UpgradableApplications::FindPartFilePath(*part, L"GeoData.zip");
  if (preparedPath_.empty()) return -1;
  Util::Log(L"GeoData:" + preparedPath_, true, 0);
  // The package replaces the catalogue: the next catalogue query opens the file afresh instead of
  // reading through a connection to the one being replaced.
  CoordinateSystemCommunication::CSDataBase::Release();
  return 0;
}

int WQGeoData::DoUpgrade() {
  return WQDom::DomainModelNS::ApplicationNS::UnzipPackage(preparedPath_, Util::kInternalVolumeName);
}

int WQGeoData::DoPostUpgrade() {
  preparedPath_.clear();
  return 1;
}

int WQGeoData::ClearPreparedFile() {
  preparedPath_.clear();
  return 1;
}

bool WQGeoData::IsGeoDataApplication(boost::uuids::uuid uuid) { return UpgradableApplications::IsGeoDataApplication(uuid); }
