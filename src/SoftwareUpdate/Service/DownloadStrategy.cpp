/*
 * Fetches the selected applications in two passes, first over the Internet and then from external
 * file systems, and files the parts in the repository folder. Both passes end in the same gate,
 * which needs complete files and a valid signature before a part is marked available. Failures do
 * not stop a run: they become error events and a false result while the next application is tried.
 * The repository folder and the applications must be set before the run, and byte counts arriving
 * through the progress callback are turned into percent events.
 */
#include "SoftwareUpdate/Service/DownloadStrategy.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "SoftwareUpdate/Service/PackagePaths.h"
#include "SoftwareUpdate/Service/SoftwareRepositoryClientEvents.h"
#include "Utils/FileSystem/File.h"
#include "Utils/Guard/SafeCall.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>

#include <cerrno>

namespace StrategyImpl {

namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace Ev = WQKP4::SoftwareRepositoryClient::Events;
using SoftwareRepositoryClient::ApplicationPtr;

namespace {

// Without a hub the event is dropped, so the strategy also works with nobody listening.
template <class Event>
void Raise(CoreEventHub* hub, const Event& event) {
  if (hub) hub->Publish(event);
}

// One line per moved or copied file, with the system's error code on failure.
void LogTransfer(const wchar_t* what, const Util::FileSystem::File& source, const Util::FileSystem::File& destination,
                 bool done) {
  // Read before the line is built, since the calls that follow may change errno.
  const int error = errno;
  std::wstring line = what + source.GetFullPath() + L">>" + destination.GetFullPath() + L"]" + (done ? L"OK" : L"FAILED") +
                      L"\n";
  if (!done) line += L"ErrorCode:" + std::to_wstring(error);
  Util::Log(line);
}

}  // namespace

bool CreateDownloadDirectory(const Util::FileSystem::Directory& folder) {
  folder.Remove();
  // A folder still present after the removal is used as it is and counts as success.
  if (folder.Exists()) return true;
  const std::wstring path = folder.GetPath();
  Util::Log(L"There is not such dir[" + path + L"]");
  if (folder.Create()) {
    Util::Log(L"Create successful[" + path + L"]");
    return true;
  }
  Util::Log(L"Can not create download dir:" + path + L"\nError code" + std::to_wstring(errno) + L"\n");
  return false;
}

// The environment is held by reference, not copied, so it must outlive the strategy.
DownloadStrategy::DownloadStrategy(const ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment& environment)
    : environment_(environment) {}

Util::FileSystem::Directory DownloadStrategy::GetDownloadDirectory() const {
  Util::FileSystem::Directory folder(repository_);
  folder.Append(L"Download");
  return folder;
}

SoftwareRepositoryClient::WebServiceCallHooks DownloadStrategy::Hooks() const {
  return ExtgSOAP::UpdateServiceHelper::CountingHooks(environment_.addToParameter);
}

void DownloadStrategy::ReportError(const std::string& text) {
  Ev::ErrorDownloadUpdateEvent event;
  event.text = text;
  Raise(environment_.hub, event);
}

// The second pass runs even if the first failed, and the finish event is sent either way. A
// cancelled pass keeps the result it had so far, so cancelling alone raises no error. The
// temporary folder goes last, when nothing is left to move out of it.
void DownloadStrategy::Run() {
  Raise(environment_.hub, Ev::StartDownloadUpdateEvent{});
  if (!DownloadFromInternet()) ReportError("Can not download from internet");
  if (!DownloadFromExternalFileSystem()) ReportError("SOAP procedure failed[exception]");
  GetDownloadDirectory().Remove();
  Raise(environment_.hub, Ev::FinishDownloadUpdateEvent{});
}

// Counts only the newest part of each application, and only if it has no external file system and
// still needs downloading. With newest parts of 300 bytes to download, 500 bytes on a card and 200
// bytes not needing download, the total is 300.
std::uint64_t DownloadStrategy::ComputeDownloadSize() const {
  std::uint64_t total = 0;
  for (const ApplicationPtr& application : applications_) {
    const auto newest = application ? application->GetNewestPart() : boost::shared_ptr<App::ApplicationPart>();
    if (newest && newest->GetExternalFileSystem().empty() && newest->NeedDownload())
      total += static_cast<std::uint64_t>(newest->GetSize());
  }
  return total;
}

// A total of zero gives 0 instead of a division by zero. 50 of 200 bytes gives 25, and 250 of 200
// would give 125 but is held at 100.
double DownloadStrategy::ComputeProgressPercent() const {
  if (totalSize_ == 0) return 0.0;
  const double percent = static_cast<double>(downloaded_) / static_cast<double>(totalSize_) * 100.0;
  return percent > 100.0 ? 100.0 : percent;
}

// The argument is the number of bytes since the last call, not a running total. It is added even
// without a hub, so the percentage stays right for anyone who asks for it.
void DownloadStrategy::OnProgress(unsigned int bytes) {
  downloaded_ += bytes;
  if (environment_.hub == nullptr) return;
  Ev::ProgressDownloadUpdateEvent event;
  event.percent = ComputeProgressPercent();
  event.downloaded = downloaded_;
  environment_.hub->Publish(event);
}

bool DownloadStrategy::DownloadFromInternet() {
  // Total and counter are set once for the whole pass, so the percentage runs over all
  // applications and does not start again at each one.
  totalSize_ = ComputeDownloadSize();
  downloaded_ = 0;
  bool result = true;
  for (const ApplicationPtr& application : applications_) {
    if (IsCancelled()) break;
    // The call stands left of the && so that it runs even when an earlier application has failed.
    result = DownloadApplication(application) && result;
  }
  return result;
}

// Handles one application: empties the temporary folder, lets the command download into it, then
// moves what was received into the repository. If the command threw or listed errors, nothing is
// moved.
bool DownloadStrategy::DownloadApplication(const ApplicationPtr& application) {
  Ev::StartApplicationDownloadUpdateEvent start;
  start.uuid = App::UuidToText(application->GetUUID());
  Raise(environment_.hub, start);
  const Util::FileSystem::Directory download = GetDownloadDirectory();
  if (!CreateDownloadDirectory(download)) {
    ReportError("Can not create Download[temporary] path");
    return false;
  }
  bool result = true;
  {
    // The machine id callback is optional; without one an empty id is used.
    const std::string machineId = environment_.machineId ? environment_.machineId() : std::string();
    SoftwareRepositoryClient::DownloadFromInternetCmd command(download, machineId,
                                                              boost::make_shared<App::Application>(*application),
                                                              this, Hooks());
    command.endpoint = environment_.endpoint;
    // The lambda holds its own copy of the predicate, and an unset one means the download is not
    // cancelled.
    CancelPredicate cancel = cancel_;
    command.cancelTest = [cancel] { return cancel ? cancel() : false; };
    if (!Util::SafeCall([&command] { command.DownloadApplicationFromInternet(); })) {
      result = false;
    } else if (!command.errors.empty()) {
      for (const std::string& text : command.errors) ReportError(text);
      result = false;
    } else {
      // A false result here can also mean that the application could not be saved, not only that a
      // move failed.
      for (const ApplicationPtr& received : command.results) {
        if (!MoveDownloadedApplication(*received)) {
          Util::Log(L"Can not move downloaded part");
          result = false;
        }
      }
    }
  }
  // Reached whether the command threw, listed errors or succeeded.
  Raise(environment_.hub, Ev::FinishApplicationDownloadUpdateEvent{});
  return result;
}

// The single gate for downloaded and copied parts. Files must already be in their final place,
// with their new location set, because the signature is checked through the part's own file
// records.
bool DownloadStrategy::AcceptPart(const App::Application& application, App::ApplicationPart& part, bool filesOk) {
  const Util::FileSystem::Directory target =
      App::KP4DomainModel::PartFolder(repository_, application.GetUUID(), part.GetVersion());
  // A part with no files is refused, since a loop over nothing would otherwise count as success.
  // The signature is checked only after this passes, so a part with missing files raises no
  // signature error as well.
  bool ok = filesOk && !part.GetFiles().empty();
  if (ok && !environment_.trust.IsPartTrusted(application.GetUUID(), part)) {
    ReportError("Part signature [failed]");
    ok = false;
  }
  if (!ok) {
    // The files stay where they were moved or copied; the part is not saved, so no record
    // points at them and the repository check removes them.
    for (const auto& file : part.GetFiles())
      if (file) file->SetAvailability(App::FileAvailability::NotAvailable);
    return false;
  }
  for (const auto& file : part.GetFiles()) file->SetAvailability(App::FileAvailability::Available);
  return true;
}

// Moves every received part to its version folder and saves the application only if all of them
// were accepted. With parts A, B and C in that order and a bad file in B, A is marked available, B
// and C are not, and nothing is saved. C's files are still moved, because the failure is looked at
// only in the gate.
bool DownloadStrategy::MoveDownloadedApplication(App::Application& application) {
  bool ok = true;
  for (const auto& entry : application.GetParts()) {
    Util::Log("ApplicationPart step");
    App::ApplicationPart& part = *entry.second;
    const Util::FileSystem::Directory target =
        App::KP4DomainModel::PartFolder(repository_, application.GetUUID(), part.GetVersion());
    bool partOk = true;
    for (const auto& file : part.GetFiles()) {
      Util::Log("ApplicationPartFile step");
      if (!file) {
        Util::Log(L"Error type of ApplicationPartFile\n");
        continue;
      }
      const Util::FileSystem::File source = file->GetFile();
      // A file the answer gave no location is one that never arrived: the part cannot be
      // complete, and the failed part is logged once, as "Can not move downloaded part".
      if (source.IsEmpty()) {
        partOk = false;
        continue;
      }
      Util::FileSystem::File destination;
      if (!SoftwareRepositoryClient::JoinUnder(target, file->GetPackageSubPath(), destination)) {
        // A name that would leave the part's folder is a move that cannot be made.
        ReportError("Can not move file");
        partOk = false;
        continue;
      }
      Util::Log(source.GetFullPath());
      Util::Log(destination.GetFullPath());
      const bool moved = source.MoveTo(destination, true);
      LogTransfer(L"MoveFile [", source, destination, moved);
      if (moved) {
        // The location is updated before the MD5 check, which gets only this object; the old path
        // is empty after the move.
        file->SetFile(destination);
        if (!App::CheckPartFileMd5(*file)) partOk = false;
      } else {
        ReportError("Can not move file");
        partOk = false;
      }
    }
    // Once a part failed, no later part of the application counts as available either.
    if (!AcceptPart(application, part, ok && partOk)) ok = false;
  }
  if (!ok) return false;
  // Without a repository the result is false, as the parts would be on disk with no record of
  // them.
  return environment_.repository != nullptr && environment_.repository->SaveApplication(application);
}

// False means an exception only. Copies that merely failed are reported one level down and still
// give true here, so the two failures lead to different error texts.
bool DownloadStrategy::DownloadFromExternalFileSystem() {
  // The caller reports the failure as "SOAP procedure failed[exception]".
  try {
    CopyFromExternalFileSystem();
    return true;
  } catch (...) {
    return false;
  }
}

void DownloadStrategy::CopyFromExternalFileSystem() {
  if (!CopyWorker()) ReportError("Can not download from ExternalFS");
}

// Works on the selected applications themselves, not on copies received from a command, and takes
// only the newest part of each.
bool DownloadStrategy::CopyWorker() {
  Util::Log("From FS");
  bool overall = true;
  for (const ApplicationPtr& application : applications_) {
    if (IsCancelled()) break;
    // An application without parts has no newest part to dereference below.
    if (application->GetParts().empty()) continue;
    Util::Log("From FS:app_part has at least one element");
    const boost::shared_ptr<App::ApplicationPart> part = application->GetNewestPart();
    if (part->GetExternalFileSystem().empty()) {
      Util::Log(L"Is not on FS" + part->GetVersion().ToString());
      continue;
    }
    Util::Log(L"From FS:App:" + App::UuidToText(application->GetUUID()));
    const Util::FileSystem::Directory target =
        App::KP4DomainModel::PartFolder(repository_, application->GetUUID(), part->GetVersion());
    // Copying and checking are tracked apart: both must hold for the part to be accepted, but only
    // failed copies lower the overall result.
    bool copiedAll = true;
    bool checked = true;
    for (const auto& file : part->GetFiles()) {
      Util::Log(L"app_part_file\n");
      const Util::FileSystem::File source = file->GetFile();
      Util::FileSystem::File destination;
      if (!SoftwareRepositoryClient::JoinUnder(target, file->GetPackageSubPath(), destination)) {
        ReportError("Can not copy file");
        copiedAll = false;
        continue;
      }
      // A file without a location is a copy that failed, logged as any other.
      const bool copied = !source.IsEmpty() && source.CopyTo(destination, true);
      LogTransfer(L"CopyFile [", source, destination, copied);
      if (copied) {
        // From here on the record points at the copy, so the MD5 and signature checks judge the
        // repository's file and not the one on the external file system.
        file->SetFile(destination);
        // A copy that fails its check is a failed copy, as a download is.
        if (!App::CheckPartFileMd5(*file)) checked = false;
      } else {
        ReportError("Can not copy file");
        copiedAll = false;
      }
    }
    const bool accepted = AcceptPart(*application, *part, copiedAll && checked);
    // Saved part by part, so applications accepted earlier stay recorded if a later one fails or
    // the run is cancelled.
    if (accepted && environment_.repository) environment_.repository->SaveApplication(*application);
    overall = overall && copiedAll;
  }
  return overall;
}

}  // namespace StrategyImpl
