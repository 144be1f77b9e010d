#pragma once
// Brings the newest version of each selected application into the repository folder R: first
// over the Internet (each into R/Download, then moved to R/<uuid>/<a.b.c.d>/<sub-path>), then
// the parts that lie on an external file system (copied to the same place). A part is marked
// "Available" and saved only when every one of its files arrived, passed its MD5 check and the
// part's signature verifies; otherwise nothing of it is kept. Runs on the caller's thread and
// reports through the core event hub.

#include "SoftwareUpdate/Service/UpdateServiceCommands.h"
#include "SoftwareUpdate/Service/UpdateServiceEnvironment.h"
#include "SoftwareUpdate/UpdateServiceMessages/IProgressStatus.h"

#include <boost/noncopyable.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace StrategyImpl {

class DownloadStrategy : public virtual ExtgSOAP::UpdateServiceHelper::IProgressStatus, private boost::noncopyable {
 public:
  using CancelPredicate = std::function<bool()>;

  explicit DownloadStrategy(const ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment& environment);

  void SetCancelPredicate(CancelPredicate predicate) { cancel_ = std::move(predicate); }
  void SetRepositoryFolder(const Util::FileSystem::Directory& folder) { repository_ = folder; }
  void Add(const SoftwareRepositoryClient::ApplicationPtr& application) { applications_.push_back(application); }
  const SoftwareRepositoryClient::Applications& GetApplications() const { return applications_; }

  virtual void Run();

  void OnBegin(int) override {}
  void OnProgress(unsigned int bytes) override;
  void OnEnd(int) override {}

  double ComputeProgressPercent() const;
  std::uint64_t ComputeDownloadSize() const;
  Util::FileSystem::Directory GetDownloadDirectory() const;

  // Test access to the counters.
  void SetTotalSize(std::uint64_t total) { totalSize_ = total; }

 private:
  bool DownloadFromInternet();
  bool DownloadFromExternalFileSystem();
  bool DownloadApplication(const SoftwareRepositoryClient::ApplicationPtr& application);
  bool MoveDownloadedApplication(WQDom::DomainModelNS::ApplicationNS::Application& application);
  void CopyFromExternalFileSystem();
  bool CopyWorker();
  // Marks the part available when it verifies; otherwise removes its folder. The result says
  // which.
  bool AcceptPart(const WQDom::DomainModelNS::ApplicationNS::Application& application,
                  WQDom::DomainModelNS::ApplicationNS::ApplicationPart& part, bool filesOk);
  void ReportError(const std::string& text);
  bool IsCancelled() const { return cancel_ && cancel_(); }
  SoftwareRepositoryClient::WebServiceCallHooks Hooks() const;

  std::uint64_t totalSize_ = 0;
  std::uint64_t downloaded_ = 0;
  SoftwareRepositoryClient::Applications applications_;
  const ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment& environment_;
  CancelPredicate cancel_;
  Util::FileSystem::Directory repository_;
};

// Removes the folder's tree and creates it again; true when it exists afterwards.
bool CreateDownloadDirectory(const Util::FileSystem::Directory& folder);

}  // namespace StrategyImpl
