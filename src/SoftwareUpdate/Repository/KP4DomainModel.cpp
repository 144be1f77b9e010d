#include "SoftwareUpdate/Repository/KP4DomainModel.h"

#include "Orm/Query/BaseQueryable.h"
#include "Orm/Query/TableAdapters.h"
#include "Orm/Storage/OutputIterators.h"
#include "Orm/Write/WriteStatements.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/FileSystem/DirectoryContents.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>
#include <boost/uuid/string_generator.hpp>

#include <stdexcept>

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

namespace {

namespace AppT = ApplicationDB::Application;
namespace PartT = ApplicationDB::ApplicationPart;
namespace FileT = ApplicationDB::ApplicationPartFile;

// One select over one table, its rows going to the sink the caller chose: a list of new objects
// (one per row; rows the storage dropped are left out), the caller's pointer (each row's new
// object replaces the last, a dropped row empties it) or one object of the caller's (every row
// writes into it, a dropped row keeps what it gave). The condition is added by the caller.
// Without a connection nothing is read. A select that could not run (no connection, a busy or
// locked file, a statement that does not prepare) sets `failed`: its empty result is not "no
// such row", and the callers that would insert a duplicate or delete files on the strength of it
// stop instead.
template <class Handler, class Object>
class Select {
 public:
  typedef std::vector<boost::shared_ptr<Object>> Rows;
  typedef typename Handler::interface_type Interface;
  typedef Mapper::IOutputIterator<Interface> Sink;

  // Into a list of new objects.
  Select() : Select(boost::make_shared<Mapper::Helper::SimpleOutputIteratorWithFactory<Rows, Interface>>(
                 &rows, &boost::make_shared<Object>)) {}
  // Into the caller's pointer.
  explicit Select(boost::shared_ptr<Object>* target)
      : Select(boost::make_shared<Mapper::Helper::SimpleOutputIteratorWithFactory<boost::shared_ptr<Object>, Interface>>(
            target, &boost::make_shared<Object>)) {}
  // Into one object of the caller's.
  explicit Select(Object* target) : Select(boost::make_shared<Mapper::Helper::SimpleOutputIterator<Object*, Interface>>(target)) {}

  const Handler& Table() const { return *handler; }
  Select& Where(Queryable::IPredicate* predicate) {
    query.Where(predicate);
    return *this;
  }
  // Runs the select into the sink.
  void Execute(uorm::common::BaseDatasource& source, bool& failed) {
    boost::shared_ptr<uorm::IDbWrapper> connection = source.GetSession();
    if (!connection) {
      failed = true;
      return;
    }
    if (!query.Execute(*connection)) failed = true;
  }
  // Runs the select into the list.
  Rows Run(uorm::common::BaseDatasource& source, bool& failed) {
    Execute(source, failed);
    Rows found;
    for (const auto& row : rows) {
      if (row) found.push_back(row);
    }
    return found;
  }

 private:
  explicit Select(boost::shared_ptr<Sink> sink)
      : handler(boost::make_shared<Handler>(sink)),
        query(boost::make_shared<Queryable::detail::TableAdapterWithResult<Handler>>(handler)) {}

  Rows rows;
  boost::shared_ptr<Handler> handler;
  Queryable::QueryableEx query;
};

typedef Select<Queryable::Helper::TableEx<AppT::TableResultHandler>, Application> SelectApplications;
typedef Select<Queryable::Helper::TableEx<PartT::TableResultHandler>, ApplicationPart> SelectParts;
typedef Select<Queryable::Helper::TableEx<FileT::TableResultHandler>, ApplicationPartFile> SelectFiles;

std::wstring VersionFolderName(const Util::CVersion& version) {
  return std::to_wstring(version.GetMajor()) + L"." + std::to_wstring(version.GetMinor()) + L"." +
         std::to_wstring(version.GetBuild()) + L"." + std::to_wstring(version.GetRevision());
}

}  // namespace

KP4DomainModel::KP4DomainModel(NandFolder nandFolder, CardFolder cardFolder)
    : nandFolder(std::move(nandFolder)),
      cardFolder(std::move(cardFolder)),
      dataSource(std::make_unique<ApplicationDataSource>(
          Util::FileSystem::File(this->nandFolder(), Util::Utf8ToWide(ApplicationDataBase::kFileName)))) {}

Util::FileSystem::Directory KP4DomainModel::PartFolder(const Util::FileSystem::Directory& repository,
                                                       const boost::uuids::uuid& uuid,
                                                       const Util::CVersion& version) {
  Util::FileSystem::Directory folder(repository);
  folder.Append(UuidToText(uuid));
  folder.Append(VersionFolderName(version));
  return folder;
}

boost::shared_ptr<Application> KP4DomainModel::GetApplication(const std::wstring& uuid) {
  return GetApplication(boost::uuids::string_generator()(uuid));
}

boost::shared_ptr<Application> KP4DomainModel::GetApplication(const boost::uuids::uuid& uuid) {
  boost::shared_ptr<Application> application;
  SelectApplications select(&application);
  select.Where(AppT::UUID(select.Table())->Equal(uuid));
  bool failed = false;
  select.Execute(*dataSource, failed);
  if (application) LoadParts(*application, failed);
  return application;
}

std::vector<boost::shared_ptr<Application>> KP4DomainModel::GetApplications() {
  bool failed = false;
  return ReadApplications(failed);
}

std::vector<boost::shared_ptr<Application>> KP4DomainModel::ReadApplications(bool& failed) {
  SelectApplications select;
  std::vector<boost::shared_ptr<Application>> applications = select.Run(*dataSource, failed);
  Util::Enumerator<const std::vector<boost::shared_ptr<Application>>> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) LoadParts(*walk.Current(), failed);
  return applications;
}

void KP4DomainModel::LoadParts(Application& application, bool& failed) {
  SelectParts parts;
  parts.Where(PartT::ApplicationID(parts.Table())->Equal(application.GetID()));
  for (const boost::shared_ptr<ApplicationPart>& part : parts.Run(*dataSource, failed)) {
    application.AddPart(part);
    part->ClearFiles();
    SelectFiles files;
    files.Where(FileT::ApplicationPartID(files.Table())->Equal(part->GetID()));
    bool filesFailed = false;
    for (const auto& file : files.Run(*dataSource, filesFailed)) part->AddFile(file);
    part->SetFilesRead(!filesFailed);
    if (filesFailed) failed = true;
  }
}

bool KP4DomainModel::SaveApplication(Application& application) {
  Application stored;
  SelectApplications select(&stored);
  select.Where(AppT::UUID(select.Table())->Equal(application.GetUUID()));
  bool lookupFailed = false;
  select.Execute(*dataSource, lookupFailed);
  if (lookupFailed) return false;
  if (stored.GetID() > 0) application.SetID(stored.GetID());
  application.SetModificationTs(uorm::TDateTime::Now());
  boost::shared_ptr<uorm::IDbWrapper> connection = dataSource->GetSession();
  if (!connection) return false;
  const bool written = application.GetID() <= 0 ? Mapper::DB::Insert<AppT::table>(*connection, application)
                                                 : Mapper::DB::Update<AppT::table>(*connection, application) == 1;
  connection.reset();
  if (!written) return false;
  Util::Enumerator<const Application::Parts> parts(application.GetParts());
  for (parts.Reset(); !parts.IsEnd(); parts.MoveNext()) {
    parts.Current()->SetApplicationID(application.GetID());
    if (!StorePart(*parts.Current())) return false;
  }
  return true;
}

bool KP4DomainModel::StorePart(ApplicationPart& part) {
  ApplicationPart stored;
  SelectParts select(&stored);
  select.Where(PartT::ApplicationID(select.Table())->Equal(part.GetApplicationID()))
      .Where(PartT::Major(select.Table())->Equal(part.GetMajor()))
      .Where(PartT::Minor(select.Table())->Equal(part.GetMinor()))
      .Where(PartT::Maintenance(select.Table())->Equal(part.GetMaintenance()))
      .Where(PartT::Build(select.Table())->Equal(part.GetBuild()));
  bool lookupFailed = false;
  select.Execute(*dataSource, lookupFailed);
  if (lookupFailed) return false;
  part.SetID(stored.GetID() > 0 ? stored.GetID() : 0);
  part.SetModificationTs(uorm::TDateTime::Now());
  boost::shared_ptr<uorm::IDbWrapper> connection = dataSource->GetSession();
  if (!connection) return false;
  const bool written = part.GetID() != 0 ? Mapper::DB::Update<PartT::table>(*connection, part) == 1
                                         : Mapper::DB::Insert<PartT::table>(*connection, part);
  connection.reset();
  if (!written) return false;
  for (const auto& file : part.GetFiles()) {
    file->SetApplicationPartID(part.GetID());
    if (!StoreFile(*file)) return false;
  }
  return true;
}

bool KP4DomainModel::StoreFile(ApplicationPartFile& file) {
  ApplicationPartFile stored;
  SelectFiles select(&stored);
  select.Where(FileT::ApplicationPartID(select.Table())->Equal(file.GetApplicationPartID()))
      .Where(FileT::PackageSubPath(select.Table())->Equal(file.GetPackageSubPath()));
  bool lookupFailed = false;
  select.Execute(*dataSource, lookupFailed);
  if (lookupFailed) return false;
  file.SetID(stored.GetID() > 0 ? stored.GetID() : 0);
  file.SetModificationTs(uorm::TDateTime::Now());
  boost::shared_ptr<uorm::IDbWrapper> connection = dataSource->GetSession();
  if (!connection) return false;
  return file.GetID() != 0 ? Mapper::DB::Update<FileT::table>(*connection, file) == 1
                           : Mapper::DB::Insert<FileT::table>(*connection, file);
}

Util::FileSystem::Directory KP4DomainModel::FolderOfPart(const ApplicationPart& part) const {
  if (part.GetFiles().empty()) return Util::FileSystem::Directory();
  const Util::FileSystem::Directory folder = part.GetFiles().front()->GetFile().GetDirectory();
  // A part read from a card's update folder records its files where the user put them, next to
  // the package description and often the next version's files: that folder is not the
  // repository's to delete. Nor is a repository folder itself, which holds the database.
  const auto below = [&folder](const Util::FileSystem::Directory& repository) {
    if (repository.IsEmpty() || folder.GetComponents().size() <= repository.GetComponents().size()) return false;
    Util::FileSystem::Directory head(repository.GetRoot() ? repository.GetRoot()->Clone() : nullptr);
    for (std::size_t i = 0; i < repository.GetComponents().size(); ++i) head.Append(folder.GetComponents()[i]);
    return folder.GetRoot() != nullptr && head == repository;
  };
  if (below(nandFolder())) return folder;
  if (cardFolder) {
    if (boost::shared_ptr<Util::FileSystem::Directory> card = cardFolder()) {
      if (below(*card)) return folder;
    }
  }
  return Util::FileSystem::Directory();
}

void KP4DomainModel::RemoveApplicationPart(ApplicationPart& part) {
  const Util::FileSystem::Directory folder = FolderOfPart(part);
  Util::Log(L"KP4DomainModel::RemoveApplicationPart[directory]:" + folder.GetPath());
  for (const auto& file : part.GetFiles()) {
    if (boost::shared_ptr<uorm::IDbWrapper> connection = dataSource->GetSession())
      Mapper::DB::Delete<FileT::table>(*connection, *file);
  }
  if (boost::shared_ptr<uorm::IDbWrapper> connection = dataSource->GetSession())
    Mapper::DB::Delete<PartT::table>(*connection, part);
  if (!folder.IsEmpty()) folder.Remove();
}

void KP4DomainModel::CheckRepository() {
  std::vector<Util::FileSystem::File> keep;
  const Util::FileSystem::Directory nand = nandFolder();
  if (!nand.IsEmpty()) keep.emplace_back(nand, Util::Utf8ToWide(ApplicationDataBase::kFileName));
  bool readFailed = false;
  const std::vector<boost::shared_ptr<Application>> applications = ReadApplications(readFailed);
  // Without a complete read the keep list would miss recorded files and the clean-up below would
  // delete downloads the database still vouches for.
  if (readFailed) return;
  Util::Enumerator<const std::vector<boost::shared_ptr<Application>>> walk(applications);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    Util::Enumerator<const Application::Parts> parts(walk.Current()->GetParts());
    for (parts.Reset(); !parts.IsEnd(); parts.MoveNext()) {
      ApplicationPart& part = *parts.Current();
      std::vector<Util::FileSystem::File> partFiles;
      bool intact = true;
      for (const auto& file : part.GetFiles()) {
        if (!file->IsAvailable()) continue;
        if (!CheckPartFileMd5(*file)) {
          intact = false;
          break;
        }
        partFiles.push_back(file->GetFile());
      }
      // The files checked before a damaged one stay on the list (they go with the part's folder,
      // or with the next check once their rows are gone).
      keep.insert(keep.end(), partFiles.begin(), partFiles.end());
      if (!intact) RemoveApplicationPart(part);
    }
  }
  Util::Log(L"NAND-root:" + nand.GetPath());
  nand.RemoveFilesExcept(keep);
  if (cardFolder) {
    if (boost::shared_ptr<Util::FileSystem::Directory> card = cardFolder()) {
      Util::Log(L"SD-root:" + card->GetPath());
      card->RemoveFilesExcept(keep);
    }
  }
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
