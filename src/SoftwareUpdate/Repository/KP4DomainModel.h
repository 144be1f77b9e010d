#pragma once
// The application repository: applications with their parts and files read from and stored in
// "Application.db3", removal of a part with its folder, and the check that deletes every file
// of the repository folders the database does not vouch for.

#include "SoftwareUpdate/Repository/ApplicationDataBase.h"
#include "SoftwareUpdate/Repository/ApplicationEntities.h"

#include <boost/function.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <vector>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

class IKP4DomainModel {
 public:
  virtual ~IKP4DomainModel() = default;
  // Throws std::runtime_error "invalid uuid string" for a text that is not an identifier.
  virtual boost::shared_ptr<Application> GetApplication(const std::wstring& uuid) = 0;
  virtual boost::shared_ptr<Application> GetApplication(const boost::uuids::uuid& uuid) = 0;
  virtual std::vector<boost::shared_ptr<Application>> GetApplications() = 0;
  virtual void CheckRepository() = 0;
  virtual void RemoveApplicationPart(ApplicationPart& part) = 0;
  virtual bool SaveApplication(Application& application) = 0;
};

class KP4DomainModel : public IKP4DomainModel, private boost::noncopyable {
 public:
  typedef boost::function<Util::FileSystem::Directory()> NandFolder;
  typedef boost::function<boost::shared_ptr<Util::FileSystem::Directory>()> CardFolder;

  KP4DomainModel(NandFolder nandFolder, CardFolder cardFolder);

  boost::shared_ptr<Application> GetApplication(const std::wstring& uuid) override;
  boost::shared_ptr<Application> GetApplication(const boost::uuids::uuid& uuid) override;
  std::vector<boost::shared_ptr<Application>> GetApplications() override;
  void CheckRepository() override;
  // Removes the part's rows and the folder of its first file when that folder lies inside the
  // NAND or SD-card repository folder; a folder elsewhere is never removed here.
  void RemoveApplicationPart(ApplicationPart& part) override;
  bool SaveApplication(Application& application) override;

  ApplicationDataBase& GetDatabase() { return dataSource->GetDatabase(); }
  // The folder of a part inside a repository folder.
  static Util::FileSystem::Directory PartFolder(const Util::FileSystem::Directory& repository,
                                                const boost::uuids::uuid& uuid, const Util::CVersion& version);

 private:
  // Every application with its parts; `failed` is set when a select could not run.
  std::vector<boost::shared_ptr<Application>> ReadApplications(bool& failed);
  void LoadParts(Application& application, bool& failed);
  bool StorePart(ApplicationPart& part);
  bool StoreFile(ApplicationPartFile& file);
  // The folder of the part's first file when it lies below a repository folder.
  Util::FileSystem::Directory FolderOfPart(const ApplicationPart& part) const;

  NandFolder nandFolder;
  CardFolder cardFolder;
  std::unique_ptr<ApplicationDataSource> dataSource;
};

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
