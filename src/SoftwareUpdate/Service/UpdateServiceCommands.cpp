/*
 * Asks the update service which applications have newer versions, reads the same kind of
 * description from package.xml files in a folder, and downloads the newest part of one
 * application. Each command is an object that is filled first and run once through its main
 * method, which leaves applications in results and, for the two service requests, texts in errors.
 * The three share ToApplication, which copies the SOAP structures into domain objects. That copy
 * matters because the structures belong to the proxy's soap context and are released at the end of
 * each run, while the results live on.
 */
#include "SoftwareUpdate/Service/UpdateServiceCommands.h"

#include "Soap/SoapCleanup.h"
#include "SoftwareUpdate/Service/PackagePaths.h"
#include "SoftwareUpdate/UpdateServiceMessages/UpdateServiceProxy.h"
#include "Utils/FileSystem/File.h"
#include "Utils/Generic/Enumerator.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace SoftwareRepositoryClient {

using namespace cppUpdateServiceNS;
namespace App = WQDom::DomainModelNS::ApplicationNS;

const char* const kResponseBodyInvalid = "Response body [invalid]";
const char* const kAuthorizationFailed = "Authorization [failed]";
const char* const kApplicationWrong = "Application to download is wrong";
const char* const kCannotCreateDownload = "Can not create Download[temporary] path";
const char* const kSoapProcedureFailed = "SOAP procedure [failed]";
const char* const kResponseInvalid = "Response [invalid]";

namespace {

const wchar_t kPackageFileName[] = L"package.xml";

// A version number of 4294967295 is the unset -1.
int VersionNumber(unsigned int value) { return static_cast<int>(value); }

std::string FaultReport(ExtgSOAP::UpdateServiceProxy& proxy) {
  std::ostringstream report;
  proxy.StreamFault(report);
  return report.str();
}

// On false the endpoint was refused and logged, and both callers return before they build a
// request.
bool PrepareProxy(ExtgSOAP::UpdateServiceProxy& proxy, const ServiceEndpoint& endpoint) {
  proxy.SetReceiveWait(endpoint.receiveWaitMs);
  if (proxy.SetEndpoint(endpoint.address, endpoint.caFile)) return true;
  Util::Log("Update service endpoint refused[" + endpoint.address + "]");
  return false;
}

// Calling an empty std::function throws std::bad_function_call, so hooks that were not given are
// skipped here.
void CallHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// The two missing cases differ: a null source gives an empty Application, which passes a caller's
// null test, while a source without a name gives a null pointer, which the callers skip.
ApplicationPtr ToApplication(const xUpdateServiceNS2__Application* source,
                             const Util::FileSystem::Directory* attachmentDirectory) {
  ApplicationPtr application(new App::Application());
  if (source == nullptr) return application;
  if (source->ApplicationName == nullptr) return ApplicationPtr();
  application->SetName(source->ApplicationName->Name);
  // A text that is no id throws; the caller's Util::SafeCall reports the operation as failed.
  application->SetUUID(boost::uuids::string_generator()(source->UUID));
  for (const xUpdateServiceNS2__ApplicationPart* sourcePart : source->ApplicationPart) {
    if (sourcePart == nullptr) continue;
    Util::CVersion version;
    // A part without a version keeps the default CVersion, and the validity test below decides
    // whether it stays.
    if (sourcePart->Version != nullptr)
      version = Util::CVersion(VersionNumber(sourcePart->Version->Major), VersionNumber(sourcePart->Version->Minor),
                               VersionNumber(sourcePart->Version->Maintanence), VersionNumber(sourcePart->Version->Build));
    // Only this part is dropped and the others are kept, so an application can come back with no
    // parts at all; callers test for that before they ask for the newest part.
    if (!version.IsValid()) {
      Util::Log("gSOAP version is invalid");
      continue;
    }
    boost::shared_ptr<App::ApplicationPart> part(new App::ApplicationPart(version, sourcePart->Size));
    part->SetUnpackedSize(sourcePart->UnpackedSize);
    for (const xUpdateServiceNS2__ApplicationPartFile* sourceFile : sourcePart->ApplicationPartFile) {
      if (sourceFile == nullptr) continue;
      boost::shared_ptr<App::ApplicationPartFile> file(
          new App::ApplicationPartFile(sourceFile->PublicFilePath, sourceFile->MD5, sourceFile->Size));
      if (sourceFile->AttachmentUUID != nullptr) {
        if (attachmentDirectory != nullptr) {
          // An id the proxy would refuse names no file of the folder: the location stays empty.
          if (ExtgSOAP::UpdateServiceProxy::IsSafeAttachmentId(*sourceFile->AttachmentUUID))
            file->SetFile(Util::FileSystem::File(*attachmentDirectory, Util::Utf8ToWide(*sourceFile->AttachmentUUID)));
        } else {
          // The file is still added to the part, only without a location on disk.
          Util::Log("Current directory is not specified(NULL) but you have attached files to gsoap envelop");
        }
      }
      part->AddFile(file);
    }
    application->AddPart(part);
  }
  return application;
}

bool EnsureDownloadDirectory(const std::wstring& path) {
  std::error_code error;
  const std::filesystem::path host(Util::ToHostPathUtf8(path));
  if (std::filesystem::is_directory(host, error)) return true;
  Util::Log(L"There is not such dir[" + path + L"]");
  // create_directories returns false when it created nothing, so the second test accepts a folder
  // that someone else made after the first one.
  if (std::filesystem::create_directories(host, error) || std::filesystem::is_directory(host)) {
    Util::Log(L"Create successful[" + path + L"]");
    return true;
  }
  Util::Log(L"Can not create download dir:" + path + L"\nError code" + std::to_wstring(error.value()) + L"\n");
  return false;
}

// --- GetUpdateInfo

GetUpdateInfoFromInternetCmd::GetUpdateInfoFromInternetCmd(const Applications& applications,
                                                           const std::string& machineId, int channel,
                                                           const WebServiceCallHooks& hooks)
    : machineId(machineId), channel(channel), applications(applications), hooks(hooks) {}

// Produces either one error text or the list of offered applications, which may be empty when
// nothing newer exists. The failure hook runs for a refused endpoint or a failed call, but not for
// an answer that lacks a body or denies authorization.
void GetUpdateInfoFromInternetCmd::RequestUpdateInfo() {
  ExtgSOAP::UpdateServiceProxy proxy(endpoint.timeouts);
  if (!PrepareProxy(proxy, endpoint)) {
    CallHook(hooks.onFailure);
    errors.push_back("Fault[endpoint refused]\nDetail[" + endpoint.address + "]\n");
    return;
  }
  // What the soap_new functions return belongs to this context: it must not be deleted by hand,
  // nor used after the cleanup at the end.
  soap* context = proxy.soap;
  auto* request = soap_new__xUpdateServiceNS2__UpdateInfoRequest(context);
  auto* response = soap_new__xUpdateServiceNS2__UpdateInfoResponse(context);
  auto* body = soap_new_xUpdateServiceNS2__UpdateInfoRequestBODY(context);
  auto* credential = soap_new_xUpdateServiceNS2__Credential(context);
  request->UpdateInfoRequestBODY = body;
  body->Credential = credential;
  credential->machineid = machineId;
  // Channel 1 asks for prerelease and 2 for testing; any other value, such as 0 or 7, asks for
  // release.
  credential->mode = channel == 1   ? xUpdateServiceNS2__mode__prerelease
                     : channel == 2 ? xUpdateServiceNS2__mode__testing
                                    : xUpdateServiceNS2__mode__release;
  Util::Log(applications.empty() ? L"No any application for update info request"
                                 : L"There is a set of applications for update info request");
  for (const ApplicationPtr& application : applications) {
    // Null entries are left out of the request; an empty list still sends a request, just without
    // parts.
    if (!application) continue;
    auto* part = soap_new_xUpdateServiceNS2__UpdateInfoRequestPart(context);
    part->UUID = Util::WideToUtf8(App::UuidToText(application->GetUUID()));
    Util::Log(part->UUID);
    body->UpdateInfoRequestPart.push_back(part);
  }
  CallHook(hooks.onRequest);
  if (proxy.GetUpdateInfo(request, response) != SOAP_OK) {
    CallHook(hooks.onFailure);
    // The fault texts are copied into strings here, before the cleanup below releases the context.
    const std::string fault = proxy.FaultString();
    const std::string detail = proxy.FaultDetail();
    Util::Log(FaultReport(proxy));
    errors.push_back("Fault[" + fault + "]\nDetail[" + detail + "]\n");
  } else if (response->UpdateInfoResponseBODY == nullptr) {
    errors.push_back(kResponseBodyInvalid);
  } else if (response->UpdateInfoResponseBODY->AuthStatus != xUpdateServiceNS2__AuthStatus__successful) {
    errors.push_back(kAuthorizationFailed);
  } else {
    for (const auto* part : response->UpdateInfoResponseBODY->UpdateInfoResponsePart) {
      // Parts with any other status are passed over without an error.
      if (part == nullptr || part->ApplicationStatus != xUpdateServiceNS2__ApplicationStatus__newversion) continue;
      ApplicationPtr offered = ToApplication(part->Application, nullptr);
      if (offered) results.push_back(offered);
    }
  }
  ExtgSOAP::SoapCleanup(context);
}

// --- package.xml on an external file system

GetUpdateInfoFromExternalFileSystemCmd::GetUpdateInfoFromExternalFileSystemCmd(
    const Util::FileSystem::Directory& folder, const WebServiceCallHooks& hooks)
    : folder(folder), hooks(hooks) {}

// Problems with a package are only logged, and the loop goes on with the next file, so one
// unreadable package does not hide the others.
void GetUpdateInfoFromExternalFileSystemCmd::ReadApplicationInfoFromFileSystem() {
  // The proxy serves only as the owner of a soap context for parsing; no endpoint is set and
  // nothing is sent.
  ExtgSOAP::UpdateServiceProxy proxy;
  soap* context = proxy.soap;
  const std::vector<Util::FileSystem::File> found = folder.FindFiles(kPackageFileName).files;
  Util::Log("Read ApplicationInfo from FileSystem");
  Util::Log(L"ExtFs:" + folder.GetPath());
  if (found.empty()) {
    Util::Log("No files");
    return;
  }
  Util::Enumerator<const std::vector<Util::FileSystem::File>> walk(found);
  for (walk.Reset(); !walk.IsEnd(); walk.MoveNext()) {
    const Util::FileSystem::File& packageFile = walk.Current();
    Util::Log(L"Open file:" + packageFile.GetFullPath());
    ExtgSOAP::SoapCleanup(context);
    Util::Log("Soap is initialized");
    std::ifstream in(Util::ToHostPathUtf8(packageFile.GetFullPath()));
    if (!in) {
      Util::Log("Can not open file");
      continue;
    }
    context->is = &in;
    auto* read = soap_new_xUpdateServiceNS2__Application(context);
    Util::Log(L"memory allocated for gsoap_app");
    CallHook(hooks.onRequest);
    // The steps run in this order and stop at the first failure, whose code stays in
    // context->error for the log below. A document counts as read only when all three succeed.
    const bool ok = soap_begin_recv(context) == SOAP_OK && read->soap_in(context, nullptr, nullptr) != nullptr &&
                    soap_end_recv(context) == SOAP_OK;
    if (!ok) {
      CallHook(hooks.onFailure);
      Util::Log("Error:soap can not read");
      Util::Log(L"Error res:" + std::to_wstring(context->error));
    } else if (read->ApplicationName == nullptr) {
      Util::Log("NoName");
    } else {
      Util::Log("Name:" + read->ApplicationName->Name);
      ApplicationPtr application = ToApplication(read, nullptr);
      if (application && !application->GetParts().empty()) {
        const boost::shared_ptr<App::ApplicationPart> newest = application->GetNewestPart();
        const std::string where = Util::WideToUtf8(packageFile.GetFullPath());
        // This mark makes the download command treat the application as already present: it
        // returns early for a newest part whose external path is not empty.
        newest->SetExternalFileSystem(where);
        Util::Log("Added:" + where);
        // One refused path drops the whole application, not just the file. With three files of
        // which the second is refused, the first already has its location and the third is never
        // looked at, but none of them reaches results.
        bool safe = true;
        for (const auto& file : newest->GetFiles()) {
          Util::FileSystem::File local;
          // A package may only name files inside its own folder.
          if (!JoinUnder(packageFile.GetDirectory(), file->GetPackageSubPath(), local)) {
            Util::Log("Package file path refused[" + file->GetPackageSubPath() + "]");
            safe = false;
            break;
          }
          file->SetFile(local);
        }
        if (safe) results.push_back(application);
      }
    }
    // The stream is local to this turn of the loop, so the context must let go of it before it is
    // destroyed.
    context->is = nullptr;
    ExtgSOAP::SoapCleanup(context);
  }
  context->is = nullptr;
}

// --- DownloadUpdate

DownloadFromInternetCmd::DownloadFromInternetCmd(const Util::FileSystem::Directory& downloadDirectory,
                                                 const std::string& machineId, const ApplicationPtr& application,
                                                 ExtgSOAP::UpdateServiceHelper::IProgressStatus* progress,
                                                 const WebServiceCallHooks& hooks)
    : downloadDirectory(downloadDirectory),
      machineId(machineId),
      application(application),
      progress(progress),
      hooks(hooks) {}

// An empty error list does not prove that something was downloaded: an application without parts,
// one from an external file system and one that needs no download all return with neither errors
// nor results.
void DownloadFromInternetCmd::DownloadApplicationFromInternet() {
  if (!application) {
    errors.push_back(kApplicationWrong);
    return;
  }
  Util::Log("DownloadApplicationFromInternet[AppName=" + application->GetName() + "]");
  Util::Log("ApplicationPart[size=" + std::to_string(application->GetParts().size()) + "]");
  if (application->GetParts().empty()) return;
  const boost::shared_ptr<App::ApplicationPart> newest = application->GetNewestPart();
  const bool external = !newest->GetExternalFileSystem().empty();
  Util::Log(std::string("Last version[source=") + (external ? "ExtFS" : "Internet") + "]");
  if (external) return;
  Util::Log(std::string("Last version[needDownload=") + (newest->NeedDownload() ? "true" : "false") + "]");
  if (!newest->NeedDownload()) return;
  // The folder has to exist before the call, because the proxy is told below to use it for the
  // attachments.
  if (!EnsureDownloadDirectory(downloadDirectory.GetPath())) {
    errors.push_back(kCannotCreateDownload);
    return;
  }
  ExtgSOAP::UpdateServiceProxy proxy(endpoint.timeouts);
  // The progress object is passed on as a raw pointer and not deleted here, so it must outlive
  // this call.
  proxy.SetProgressStatus(progress);
  proxy.SetDownloadFolder(Util::ToHostPathUtf8(downloadDirectory.GetPath()));
  proxy.SetCancelCondition(cancelTest);
  if (!PrepareProxy(proxy, endpoint)) {
    CallHook(hooks.onFailure);
    // The error text is a fixed one; the refused address appears only in the log line of
    // PrepareProxy.
    errors.push_back(kSoapProcedureFailed);
    return;
  }
  Util::Log("Request [machineID=" + machineId + "]");
  soap* context = proxy.soap;
  auto* request = soap_new__xUpdateServiceNS2__DownloadUpdateRequest(context);
  auto* body = soap_new_xUpdateServiceNS2__DownloadUpdateRequestBODY(context);
  auto* credential = soap_new_xUpdateServiceNS2__Credential(context);
  request->DownloadUpdateRequestBODY = body;
  body->Credential = credential;
  credential->machineid = machineId;
  // One request asks for exactly one application in one version, that of its newest part.
  auto* part = soap_new_xUpdateServiceNS2__DownloadUpdateRequestPart(context);
  const std::string uuidText = Util::WideToUtf8(App::UuidToText(application->GetUUID()));
  part->UUID = uuidText;
  part->Version = soap_new_xUpdateServiceNS2__Version(context);
  // The reverse of VersionNumber: an unset -1 goes out as 4294967295, so a version 2.1.-1.-1 is
  // sent as 2, 1, 4294967295, 4294967295.
  part->Version->Major = static_cast<unsigned int>(newest->GetMajor());
  part->Version->Minor = static_cast<unsigned int>(newest->GetMinor());
  part->Version->Maintanence = static_cast<unsigned int>(newest->GetMaintenance());
  part->Version->Build = static_cast<unsigned int>(newest->GetBuild());
  Util::Log("Request [version=" + Util::WideToUtf8(newest->GetVersion().ToString()) + "]");
  body->DownloadUpdateRequestPart.push_back(part);

  // The braces start the answer pointer as null, so the null test after the call is meaningful
  // even when nothing was filled in.
  __xUpdateServiceNS1__DownloadUpdateResponse response{};
  CallHook(hooks.onRequest);
  const int code = proxy.DownloadUpdateWithAttachments(request, response);
  if (code != SOAP_OK) {
    CallHook(hooks.onFailure);
    Util::Log("Error[] code is" + std::to_string(code));
    Util::Log(FaultReport(proxy));
    errors.push_back(kSoapProcedureFailed);
  } else {
    Util::Log(L"SOAP_OK\n");
    // SOAP_OK only says that the exchange worked. The answer, its body and the authorization
    // status are then tested in that order, each before the next is read through it, and the first
    // that fails adds the single error.
    const auto* answer = response.xUpdateServiceNS2__DownloadUpdateResponse;
    if (answer == nullptr) {
      errors.push_back(kResponseInvalid);
    } else if (answer->DownloadUpdateResponseBODY == nullptr) {
      errors.push_back(kResponseBodyInvalid);
    } else if (answer->DownloadUpdateResponseBODY->AuthStatus != xUpdateServiceNS2__AuthStatus__successful) {
      errors.push_back(kAuthorizationFailed);
    } else {
      Util::Log(L"cycle for DownloadPart");
      for (const auto* answered : answer->DownloadUpdateResponseBODY->DownloadUpdateResponsePart) {
        // The folder passed here is the one given to the proxy above, so a file whose attachment
        // id is "a1" gets the location "a1" in the download folder.
        ApplicationPtr received = answered ? ToApplication(answered->Application, &downloadDirectory) : ApplicationPtr();
        Util::Log(L"part iterator");
        if (!received) {
          Util::Log("(Application == NULL");
          // A skipped part is only logged; it adds nothing to errors, and the parts after it are
          // still taken.
          continue;
        }
        results.push_back(received);
      }
    }
  }
  // The attachments of a failed download stay in the download folder, which the download
  // strategy replaces before each application and removes at the end of its run.
  ExtgSOAP::SoapCleanup(context);
}

}  // namespace SoftwareRepositoryClient
