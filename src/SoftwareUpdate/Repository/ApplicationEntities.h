#pragma once
// The records of the application repository: an application, one stored version of it (a
// part) and one file of a part. Each implements its table's row interface; entities are held by
// shared pointers and are not synchronised.

#include "SoftwareUpdate/Repository/ApplicationTables.h"
#include "Utils/FileSystem/File.h"
#include "Utils/Versions/CVersion.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

// Versions as map keys, in CVersion's order.
struct VersionLess {
  bool operator()(const Util::CVersion& a, const Util::CVersion& b) const { return a < b; }
};

class ApplicationPartFile : public ApplicationDB::ApplicationPartFile::detail::interface_type {
 public:
  ApplicationPartFile();
  ApplicationPartFile(const std::string& packageSubPath, const std::string& md5, std::uint32_t size);

  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t value) override { id = value; }
  std::int64_t GetApplicationPartID() const override { return partId; }
  void SetApplicationPartID(std::int64_t value) override { partId = value; }
  const std::string& GetFilePath() const override { return filePath; }
  void SetFilePath(const std::string& value) override { filePath = value; }
  const std::string& GetPackageSubPath() const override { return packageSubPath; }
  void SetPackageSubPath(const std::string& value) override { packageSubPath = value; }
  const StorageDevice& GetDevice() const override { return device; }
  void SetDevice(const StorageDevice& value) override { device = value; }
  const FileAvailability& GetAvailability() const override { return availability; }
  void SetAvailability(const FileAvailability& value) override { availability = value; }
  const std::string& GetMD5() const override { return md5; }
  void SetMD5(const std::string& value) override { md5 = value; }
  std::int64_t GetSize() const override { return size; }
  void SetSize(std::int64_t value) override { size = value; }
  uorm::TDateTime GetModificationTs() const override { return modified; }
  void SetModificationTs(const uorm::TDateTime& value) override { modified = value; }

  virtual boost::shared_ptr<ApplicationPartFile> Clone() const;

  // The root of Device (none for "Other") with FilePath below it.
  Util::FileSystem::File GetFile() const;
  // A file without a root keeps the current Device.
  void SetFile(const Util::FileSystem::File& file);
  bool IsAvailable() const { return availability == FileAvailability::Available; }

 private:
  std::int64_t id = 0;
  std::int64_t partId = 0;
  std::string filePath;
  std::string packageSubPath;
  StorageDevice device = StorageDevice::Nand;
  FileAvailability availability = FileAvailability::NotAvailable;
  std::string md5;
  std::int64_t size = 0;
  uorm::TDateTime modified = uorm::TDateTime::Now();
};

class ApplicationPart : public ApplicationDB::ApplicationPart::detail::interface_type {
 public:
  typedef std::vector<boost::shared_ptr<ApplicationPartFile>> Files;

  ApplicationPart() = default;
  ApplicationPart(const Util::CVersion& version, std::int64_t size);

  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t value) override { id = value; }
  std::int64_t GetApplicationID() const override { return applicationId; }
  void SetApplicationID(std::int64_t value) override { applicationId = value; }
  const std::string& GetExternalFileSystem() const override { return externalFileSystem; }
  void SetExternalFileSystem(const std::string& value) override { externalFileSystem = value; }
  std::int64_t GetMajor() const override { return major; }
  void SetMajor(std::int64_t value) override { major = value; }
  std::int64_t GetMinor() const override { return minor; }
  void SetMinor(std::int64_t value) override { minor = value; }
  std::int64_t GetMaintenance() const override { return maintenance; }
  void SetMaintenance(std::int64_t value) override { maintenance = value; }
  std::int64_t GetBuild() const override { return build; }
  void SetBuild(std::int64_t value) override { build = value; }
  std::int64_t GetSize() const override { return size; }
  void SetSize(std::int64_t value) override { size = value; }
  std::int64_t GetUnpackedSize() const override { return unpackedSize; }
  void SetUnpackedSize(std::int64_t value) override { unpackedSize = value; }
  uorm::TDateTime GetModificationTs() const override { return modified; }
  void SetModificationTs(const uorm::TDateTime& value) override { modified = value; }

  virtual boost::shared_ptr<ApplicationPart> Clone() const;

  Util::CVersion GetVersion() const;
  void AddFile(const boost::shared_ptr<ApplicationPartFile>& file) { files.push_back(file); }
  const Files& GetFiles() const { return files; }
  void ClearFiles() { files.clear(); }
  // False when the repository could not read the part's file list: an empty list then says
  // nothing about the files the part holds.
  bool AreFilesRead() const { return filesRead; }
  void SetFilesRead(bool value) { filesRead = value; }
  // At least one file, and every file "Available".
  bool IsAvailable() const;
  bool NeedDownload() const { return !IsAvailable(); }

 private:
  std::int64_t id = 0;
  std::int64_t applicationId = 0;
  std::string externalFileSystem;
  std::int64_t major = 0;
  std::int64_t minor = 0;
  std::int64_t maintenance = 0;
  std::int64_t build = 0;
  std::int64_t size = 0;
  std::int64_t unpackedSize = 0;
  uorm::TDateTime modified = uorm::TDateTime::Now();
  Files files;
  bool filesRead = true;
};

class Application : public ApplicationDB::Application::detail::interface_type {
 public:
  typedef std::map<Util::CVersion, boost::shared_ptr<ApplicationPart>, VersionLess> Parts;

  Application() = default;
  // A deep copy: the copy shares no part and no file with its source.
  Application(const Application& other);
  Application& operator=(const Application&) = delete;

  std::int64_t GetID() const override { return id; }
  void SetID(std::int64_t value) override { id = value; }
  const std::string& GetName() const override { return name; }
  void SetName(const std::string& value) override { name = value; }
  const boost::uuids::uuid& GetUUID() const override { return uuid; }
  void SetUUID(const boost::uuids::uuid& value) override { uuid = value; }
  uorm::TDateTime GetModificationTs() const override { return modified; }
  void SetModificationTs(const uorm::TDateTime& value) override { modified = value; }

  // A part of the same version is replaced.
  void AddPart(const boost::shared_ptr<ApplicationPart>& part);
  const Parts& GetParts() const { return parts; }
  boost::shared_ptr<ApplicationPart> GetNewestPart() const;
  const Util::CVersion& GetCurrentVersion() const { return currentVersion; }
  void SetCurrentVersion(const Util::CVersion& version) { currentVersion = version; }

  // The highest stored version differs from the installed one: the service offers one version,
  // and one older than the installed is an update back to it.
  bool IsUpdateAvailable() const;
  bool IsNewestPartAvailable() const;

 private:
  std::int64_t id = 0;
  std::string name;
  boost::uuids::uuid uuid{};
  uorm::TDateTime modified = uorm::TDateTime::Now();
  Parts parts;
  Util::CVersion currentVersion;
};

// Lower case 8-4-4-4-12.
std::wstring UuidToText(const boost::uuids::uuid& id);

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
