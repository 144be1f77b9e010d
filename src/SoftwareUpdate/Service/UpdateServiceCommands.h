#pragma once
// The conversation with the update web service and the reading of update descriptions from an
// external file system, as three command records: the caller fills one, runs its operation
// once on its own thread and reads errors and results back. Problems are short texts in the
// record; nothing throws on purpose (callers run the operations under Util::SafeCall).

#include "SoftwareUpdate/Repository/ApplicationEntities.h"
#include "SoftwareUpdate/Service/ServiceEndpoint.h"
#include "SoftwareUpdate/Service/WebServiceCallHooks.h"
#include "SoftwareUpdate/UpdateServiceMessages/IProgressStatus.h"
#include "Utils/FileSystem/Directory.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace cppUpdateServiceNS {
class xUpdateServiceNS2__Application;
}

namespace SoftwareRepositoryClient {

using ApplicationPtr = boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application>;
using Applications = std::vector<ApplicationPtr>;

struct GetUpdateInfoFromInternetCmd {
  GetUpdateInfoFromInternetCmd(const Applications& applications, const std::string& machineId, int channel,
                               const WebServiceCallHooks& hooks);
  // Asks what the service offers for each application; the offered ones land in results.
  void RequestUpdateInfo();

  std::string machineId;
  int channel;  // 1 pre-release, 2 testing, else release
  const Applications& applications;
  std::vector<std::string> errors;
  Applications results;
  WebServiceCallHooks hooks;
  ServiceEndpoint endpoint = ServiceEndpoint::FromSettings();
};

struct GetUpdateInfoFromExternalFileSystemCmd {
  GetUpdateInfoFromExternalFileSystemCmd(const Util::FileSystem::Directory& folder, const WebServiceCallHooks& hooks);
  // Reads every "package.xml" below the folder as one offered application.
  void ReadApplicationInfoFromFileSystem();

  Util::FileSystem::Directory folder;
  std::vector<std::string> errors;
  Applications results;
  WebServiceCallHooks hooks;
};

struct DownloadFromInternetCmd {
  DownloadFromInternetCmd(const Util::FileSystem::Directory& downloadDirectory, const std::string& machineId,
                          const ApplicationPtr& application,
                          ExtgSOAP::UpdateServiceHelper::IProgressStatus* progress, const WebServiceCallHooks& hooks);
  // Downloads the newest part of the application; its files land in the download folder under
  // their attachment ids. A failed or cancelled download leaves none of its files there.
  void DownloadApplicationFromInternet();

  std::vector<std::string> errors;
  Applications results;
  Util::FileSystem::Directory downloadDirectory;
  std::string machineId;
  ApplicationPtr application;
  ExtgSOAP::UpdateServiceHelper::IProgressStatus* progress;
  WebServiceCallHooks hooks;
  std::function<bool()> cancelTest;
  ServiceEndpoint endpoint = ServiceEndpoint::FromSettings();
};

// The received application as a repository application: empty when the source has no name; a
// UUID text that is no id throws std::runtime_error; a source that is absent gives a new empty
// application. Files with an attachment id get their
// location in attachmentDirectory (when given).
ApplicationPtr ToApplication(const cppUpdateServiceNS::xUpdateServiceNS2__Application* source,
                             const Util::FileSystem::Directory* attachmentDirectory);

// True when the folder exists afterwards.
bool EnsureDownloadDirectory(const std::wstring& path);

// The texts the operations record.
extern const char* const kResponseBodyInvalid;     // "Response body [invalid]"
extern const char* const kAuthorizationFailed;     // "Authorization [failed]"
extern const char* const kApplicationWrong;        // "Application to download is wrong"
extern const char* const kCannotCreateDownload;    // "Can not create Download[temporary] path"
extern const char* const kSoapProcedureFailed;     // "SOAP procedure [failed]"
extern const char* const kResponseInvalid;         // "Response [invalid]"

}  // namespace SoftwareRepositoryClient
