#include "UpdateServiceTool.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Service/InternetServiceClient.h"
#include "SoftwareUpdate/Service/SoftwareRepositoryClientEvents.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Text/TextConversion.h"

#include <boost/uuid/string_generator.hpp>

#include <filesystem>
#include <ostream>

namespace YqTool {

const char* const kUpdateServiceUsage =
    "update [info | download] [--uuid U]... [--endpoint URL] [--ca FILE] [--key PUB] | update probe HOST:PORT";

namespace {

namespace Repo = WQDom::DomainModelNS::ApplicationNS;
namespace Ev = WQKP4::SoftwareRepositoryClient::Events;
using SoftwareRepositoryClient::ApplicationPtr;
using SoftwareRepositoryClient::Applications;

struct Options {
  std::vector<std::string> uuids;
  std::string endpoint;
  std::string ca;
  std::string key;
};

bool ParseOptions(const Arguments& args, Options& options, bool download, std::ostream& err) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) {
      err << "missing value after " << name << "\n";
      return false;
    }
    const std::string& value = args[++i];
    if (name == "--uuid") {
      try {
        boost::uuids::string_generator()(value);
      } catch (const std::exception&) {
        err << "not a UUID: " << value << "\n";
        return false;
      }
      options.uuids.push_back(value);
    } else if (name == "--endpoint") {
      options.endpoint = value;
    } else if (name == "--ca") {
      options.ca = value;
    } else if (name == "--key" && download) {
      options.key = value;
    } else {
      err << "unknown option " << name << "\n";
      return false;
    }
  }
  return true;
}

void ListStored(Repo::KP4DomainModel& model, std::ostream& out) {
  for (const auto& application : model.GetApplications())
    for (const auto& entry : application->GetParts())
      out << Util::WideToUtf8(Repo::UuidToText(application->GetUUID())) << "\t" << application->GetName() << "\t"
          << Util::WideToUtf8(entry.first.ToString()) << "\t"
          << (entry.second->IsAvailable() ? "Available" : "NotAvailable") << "\n";
}

int RunClient(const Options& options, bool download, std::ostream& out, std::ostream& err) {
  Repo::KP4DomainModel model(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory);
  CoreEventHub hub;
  ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment environment;
  environment.hub = &hub;
  environment.repository = &model;
  environment.machineId = [] { return std::string("yq-tool"); };
  environment.settingOn = [](const char* id) { return std::string(id) == ExtgSOAP::UpdateServiceHelper::kInternetSettingId; };
  if (!options.endpoint.empty()) environment.endpoint.address = options.endpoint;
  if (!options.ca.empty()) environment.endpoint.caFile = options.ca;
  // A bare name would be looked up in the program folder: the key given here is the caller's file.
  if (!options.key.empty()) environment.trust.publicKeyFile = std::filesystem::absolute(options.key).string();

  // The installed applications: the given UUIDs (as version 0.0.0.0), else the repository's.
  Applications installed;
  for (const std::string& uuid : options.uuids) {
    ApplicationPtr application = model.GetApplication(Util::Utf8ToWide(uuid));
    if (!application) {
      application.reset(new Repo::Application());
      application->SetName(uuid);
      application->SetUUID(boost::uuids::string_generator()(uuid));
      model.SaveApplication(*application);
    }
    installed.push_back(application);
  }
  if (options.uuids.empty()) installed = model.GetApplications();
  ExtgSOAP::UpdateServiceHelper::Helper helper(environment);
  const std::vector<std::string> errors = helper.ApplyUpdateInfo(installed);
  for (const std::string& text : errors) err << text << "\n";
  if (!errors.empty()) return 1;
  if (!download) {
    ListStored(model, out);
    return 0;
  }
  hub.Subscribe<Ev::StartDownloadUpdateEvent>(&out, [&out](const Ev::StartDownloadUpdateEvent&) { out << "event start\n"; });
  hub.Subscribe<Ev::StartApplicationDownloadUpdateEvent>(&out, [&out](const Ev::StartApplicationDownloadUpdateEvent& e) {
    out << "event application " << Util::WideToUtf8(e.uuid) << "\n";
  });
  hub.Subscribe<Ev::ErrorDownloadUpdateEvent>(&out,
                                              [&out](const Ev::ErrorDownloadUpdateEvent& e) { out << "event error " << e.text << "\n"; });
  hub.Subscribe<Ev::FinishApplicationDownloadUpdateEvent>(
      &out, [&out](const Ev::FinishApplicationDownloadUpdateEvent&) { out << "event application done\n"; });
  hub.Subscribe<Ev::FinishDownloadUpdateEvent>(&out, [&out](const Ev::FinishDownloadUpdateEvent&) { out << "event finish\n"; });
  Applications offered;
  for (const ApplicationPtr& application : installed) {
    ApplicationPtr stored = model.GetApplication(application->GetUUID());
    if (!stored || stored->GetParts().empty()) continue;
    stored->SetCurrentVersion(Util::CVersion(0, 0, 0, 0));
    offered.push_back(stored);
  }
  helper.DownloadApplications(offered, nullptr, Repo::GetInternalRepositoryDirectory());
  hub.DisconnectAll(&out);
  ListStored(model, out);
  bool allAvailable = true;
  for (const ApplicationPtr& application : offered) {
    const ApplicationPtr stored = model.GetApplication(application->GetUUID());
    allAvailable = allAvailable && stored && stored->IsNewestPartAvailable();
  }
  return allAvailable ? 0 : 1;
}

}  // namespace

int RunUpdateServiceCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? std::string() : args[0];
  if (command == "probe" && args.size() == 2) {
    const bool reachable = ProbeTcpConnect(args[1], std::chrono::milliseconds(5000));
    out << (reachable ? "reachable" : "not reachable") << "\n";
    return reachable ? 0 : 1;
  }
  if (command != "info" && command != "download") return -1;
  Options options;
  if (!ParseOptions(args, options, command == "download", err)) return 2;
  return RunClient(options, command == "download", out, err);
}

}  // namespace YqTool
