/*
 * Turns stored paths and version numbers into files and versions and back, and tells which version
 * of an application is newest, downloaded or different from the installed one. An application
 * keeps its parts in a map ordered by version, and a part keeps its files, so questions and copies
 * go down from application to part to file.
 */
#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

ApplicationPartFile::ApplicationPartFile() = default;

ApplicationPartFile::ApplicationPartFile(const std::string& packageSubPath, const std::string& md5,
                                         std::uint32_t size)
    : packageSubPath(packageSubPath), md5(md5), size(size) {}

boost::shared_ptr<ApplicationPartFile> ApplicationPartFile::Clone() const {
  return boost::make_shared<ApplicationPartFile>(*this);
}

Util::FileSystem::File ApplicationPartFile::GetFile() const {
  // Splitting the stored path into folders drops "." and ".." names, so it stays below the root.
  return Util::FileSystem::File(RootForDevice(device).release(), Util::Utf8ToWide(filePath));
}

// Without a root the device keeps its earlier value and just the path changes. A file in folder
// a/b is stored as a/b/name, one in the root itself as name, with no slash in front.
void ApplicationPartFile::SetFile(const Util::FileSystem::File& file) {
  const Util::FileSystem::Directory& folder = file.GetDirectory();
  if (folder.GetRoot() != nullptr) device = DeviceForRoot(folder.GetRoot());
  std::wstring path = folder.GetRelativePath();
  if (!path.empty()) path += L"/";
  filePath = Util::WideToUtf8(path + file.GetName());
}

ApplicationPart::ApplicationPart(const Util::CVersion& version, std::int64_t size)
    : major(version.GetMajor()),
      minor(version.GetMinor()),
      maintenance(version.GetBuild()),
      build(version.GetRevision()),
      size(size) {}

boost::shared_ptr<ApplicationPart> ApplicationPart::Clone() const {
  auto copy = boost::make_shared<ApplicationPart>(*this);
  // The copied list still points to the source's files, so it is emptied and filled with clones.
  copy->files.clear();
  for (const auto& file : files) copy->files.push_back(file->Clone());
  return copy;
}

Util::CVersion ApplicationPart::GetVersion() const {
  return Util::CVersion(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor),
                        static_cast<std::int32_t>(maintenance), static_cast<std::int32_t>(build));
}

bool ApplicationPart::IsAvailable() const {
  // A part without files does not count as downloaded.
  if (files.empty()) return false;
  for (const auto& file : files) {
    if (!file->IsAvailable()) return false;
  }
  return true;
}

// The fields are listed by hand, so a new one has to be added here or copies lose it.
Application::Application(const Application& other)
    : ApplicationDB::Application::detail::interface_type(),
      id(other.id),
      name(other.name),
      uuid(other.uuid),
      modified(other.modified),
      currentVersion(other.currentVersion) {
  for (const auto& entry : other.parts) parts[entry.first] = entry.second->Clone();
}

// A part of the same version is replaced. The key is taken now, so changing the part's version
// later does not move it.
void Application::AddPart(const boost::shared_ptr<ApplicationPart>& part) { parts[part->GetVersion()] = part; }

boost::shared_ptr<ApplicationPart> Application::GetNewestPart() const {
  return parts.empty() ? boost::shared_ptr<ApplicationPart>() : parts.rbegin()->second;
}

bool Application::IsUpdateAvailable() const {
  if (parts.empty() || !currentVersion.IsValid()) return false;
  // The service offers one version; one older than the installed is offered to go back to.
  return parts.rbegin()->first != currentVersion;
}

bool Application::IsNewestPartAvailable() const { return !parts.empty() && parts.rbegin()->second->IsAvailable(); }

std::wstring UuidToText(const boost::uuids::uuid& id) {
  static const wchar_t digits[] = L"0123456789abcdef";
  std::wstring text;
  for (std::size_t i = 0; i < id.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += L'-';
    text += digits[id.data[i] >> 4];
    text += digits[id.data[i] & 0x0f];
  }
  return text;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
