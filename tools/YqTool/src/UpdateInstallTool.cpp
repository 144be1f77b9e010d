/*
 * Runs the software update's check, install, manual, reset and removal steps from the command
 * line. RunUpdateInstallCommand parses the options first and then builds a Session, which wires
 * the repository, the dummy power board, an optional GNSS receiver, the application manager and
 * the software manager together through callbacks. Each command function works on that Session;
 * Check and Manual add an update service helper that shares its event hub, repository and trust
 * policy. Progress arrives as callbacks or hub events and is printed as it comes, so subscriptions
 * are made before the work starts.
 */
#include "UpdateInstallTool.h"

#include "ReceiverStartWork.h"

#include "Core/Controllers/DeviceKind.h"
#include "Core/Events/CoreEventHub.h"
#include "DeviceManager/DiskSpaceInfo.h"
#include "DeviceManager/GnssBoardUpgrade.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQPowerBoardApplication.h"
#include "SoftwareUpdate/Applications/WQWindowsCEApplication.h"
#include "SoftwareUpdate/Manager/CheckForUpdateStrategy_v2.h"
#include "SoftwareUpdate/Manager/ManualUpdateStrategy.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Manager/Strategy.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"
#include "SoftwareUpdate/Manager/WQKP4UpdateManager.h"
#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Service/UpdateServiceHelper.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/Text/TextConversion.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>

namespace YqTool {

const char* const kUpdateInstallUsage =
    "update [apps | check [--endpoint URL] [--ca FILE] | install [--kind K]... | remove-installed | reset |\n"
    "        manual [--answer yes|no|none]... [--retry N] [--endpoint URL] [--ca FILE]]\n"
    "        [--device-kind N] [--key PUB] [--program-version V] [--power-port PREFIX:INDEX:BAUD]\n"
    "        [--receiver ADDRESS [--power ADDRESS]]\n"
    "        kinds: uhf-modem gnss com-board power-board windows-ce program geodata";

namespace {

namespace Repo = WQDom::DomainModelNS::ApplicationNS;
namespace Kinds = UpgradableApplications;
namespace Ev = WQKP4::SoftwareManager::Events;

// Joins the name typed after --kind to two separate views of a kind: `test` selects applications
// for install, while `ids` are looked up by apps. A new kind needs both to behave alike in the two
// commands.
struct Kind {
  const char* name;
  Kinds::KindTest test;
  std::vector<const wchar_t*> ids;
};

// Built once, on the first call. The row order is the order of the apps output, and --kind accepts
// a new row without further change, but the kinds in the usage text are written out separately.
const std::vector<Kind>& KindTable() {
  static const std::vector<Kind> kinds = {
      {"uhf-modem", &Kinds::IsUHFModemApplication, {Kinds::Ids::kUhfModem}},
      {"gnss", &Kinds::IsGnssFirmwareApplication,
       {L"081146D4-C304-4A0A-B3B2-49FC79C212B8", L"59B4146F-6E04-4B0A-BA55-05261BB335EE"}},
      {"com-board", &Kinds::IsComBoardApplication, {Kinds::Ids::kComBoard}},
      {"power-board", &Kinds::IsPowerBoardApplication, {Kinds::Ids::kPowerBoardRodellYQ, Kinds::Ids::kPowerBoardOrvante}},
      {"windows-ce", &Kinds::IsWindowsCEApplication, {Kinds::Ids::kWindowsCEKind2, Kinds::Ids::kWindowsCEKind3}},
      {"program", &Kinds::IsYQApplication, {Kinds::Ids::kProgramRodellYQ, Kinds::Ids::kProgramOrvante}},
      {"geodata", &Kinds::IsGeoDataApplication, {Kinds::Ids::kGeoData}},
  };
  return kinds;
}

// The defaults mean "not given": -1 leaves the device kind to GetDeviceKind, an empty key,
// version, endpoint or CA file leaves the environment's own value in place, and an empty `kinds`
// selects all applications.
struct Options {
  int deviceKind = -1;
  std::string key;
  std::string programVersion;
  // Prefix, index and baud rate, in that order, as the text settings that the Session answers
  // with.
  std::string powerPort[3];
  std::string endpoint;
  std::string ca;
  std::string receiver;
  std::string power;
  std::set<std::string> kinds;
  std::vector<std::string> answers;
  // The "RetryDownload" setting's text: N allows N - 1 download passes, so "2" is one.
  std::string retry = "2";
};

// Reads name and value pairs from args[1] on, since args[0] is the command. Options tied to
// certain commands count as unknown elsewhere, so --kind with check is refused. On false the
// message is already written, and `options` may be partly filled.
bool ParseOptions(const Arguments& args, Options& options, std::ostream& err) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Tested before the name is looked at, so a last word without a value gives this message even
    // if it is no known option.
    if (i + 1 >= args.size()) {
      err << "missing value after " << name << "\n";
      return false;
    }
    const std::string& value = args[++i];
    if (name == "--device-kind") {
      if (value.size() != 1 || value[0] < '1' || value[0] > '5') {
        err << "device kind 1-5: " << value << "\n";
        return false;
      }
      options.deviceKind = value[0] - '0';
    } else if (name == "--key") {
      // Made absolute at once, so the key file does not depend on the working directory at the
      // time it is read.
      options.key = std::filesystem::absolute(value).string();
    } else if (name == "--program-version") {
      options.programVersion = value;
    } else if (name == "--power-port") {
      const auto first = value.find(':');
      // Without a first colon the search starts at npos and finds nothing, so both positions are
      // npos and the check below refuses the text. For "COM:3:115200" the colons are at 3 and 5,
      // which gives "COM", "3" and "115200".
      const auto second = value.find(':', first == std::string::npos ? first : first + 1);
      if (first == std::string::npos || second == std::string::npos) {
        err << "power port PREFIX:INDEX:BAUD: " << value << "\n";
        return false;
      }
      options.powerPort[0] = value.substr(0, first);
      options.powerPort[1] = value.substr(first + 1, second - first - 1);
      options.powerPort[2] = value.substr(second + 1);
    } else if (name == "--receiver") {
      options.receiver = value;
    } else if (name == "--power") {
      options.power = value;
    } else if (name == "--endpoint" && (args[0] == "check" || args[0] == "manual")) {
      options.endpoint = value;
    } else if (name == "--ca" && (args[0] == "check" || args[0] == "manual")) {
      options.ca = value;
    } else if (name == "--answer" && args[0] == "manual" && (value == "yes" || value == "no" || value == "none")) {
      // Repeated answers keep their order, because Manual hands them out one by one. Any word but
      // yes, no or none fails the condition and is reported as an unknown option.
      options.answers.push_back(value);
    } else if (name == "--retry" && args[0] == "manual") {
      options.retry = value;
    } else if (name == "--kind" && args[0] == "install") {
      bool known = false;
      for (const Kind& kind : KindTable()) known = known || value == kind.name;
      if (!known) {
        err << "unknown kind " << value << "\n";
        return false;
      }
      // A set, so naming a kind twice has the same effect as naming it once.
      options.kinds.insert(value);
    } else {
      err << "unknown option " << name << "\n";
      return false;
    }
  }
  return true;
}

// The program's parts over this machine: the repository of the device roots, every update
// switch on, the dummy power board (its GNSS power line on a port with --power), the placeholder
// system board, the GNSS board's device object with --receiver; the communication board and the
// UHF modem are not there.
class Session {
 public:
  // Fills the application environment first, then the device factories, then the application
  // manager made from both, and last the software manager that points to all of them. Several
  // callbacks capture `this`, so a Session must stay at its address; copying is deleted below.
  Session(const Options& options, std::ostream& out)
      : out_(out), repository_(&Repo::GetInternalRepositoryDirectory, &Repo::GetCardRepositoryDirectory) {
    applicationEnvironment_.repository = &repository_;
    applicationEnvironment_.settingOn = [](const char*) { return true; };
    // Settled once and captured by value, so the device kind cannot change during the run.
    const int kind = options.deviceKind > 0 ? options.deviceKind : GetDeviceKind();
    applicationEnvironment_.deviceKind = [kind]() { return kind; };
    if (!options.programVersion.empty()) {
      const std::wstring version = Util::Utf8ToWide(options.programVersion);
      applicationEnvironment_.programVersion = [version]() { return version; };
    }
    if (!options.key.empty()) applicationEnvironment_.trust.publicKeyFile = options.key;
    Kinds::DeviceApplications devices;
    // The version text is fetched from the power board inside the inner callback, so it is read
    // when asked for and not when the application is created.
    devices.powerBoard = [this]() {
      return std::make_shared<WQPowerBoardApplication>(applicationEnvironment_, [this]() {
        return Util::CVersion(Util::Utf8ToWide(powerBoard_.GetVersionText()));
      });
    };
    devices.windowsCE = [this]() { return std::make_shared<WQWindowsCEApplication>(applicationEnvironment_, nullptr); };
    // A failure here does not stop the constructor: the receiver's applications stay unset and the
    // rest is still built. The caller has to ask ReceiverFailed before using the Session.
    if (!options.receiver.empty()) AttachReceiver(options, devices);
    applications_ = std::make_unique<WQKP4ApplicationManager>(applicationEnvironment_, devices);

    WQKP4::SoftwareManager::SoftwareManagerEnvironment env;
    env.hub = &hub_;
    env.repository = &repository_;
    env.applications = applications_.get();
    // rfind with position 0 is a prefix test: ids under "Stng/Support/UpdateFirmware/" are on and
    // all others are off. This is narrower than the application environment above, which answers
    // true to every id.
    env.settingOn = [](const char* id) { return std::string(id).rfind("Stng/Support/UpdateFirmware/", 0) == 0; };
    // The callback holds its own copy, so it does not depend on how long the caller's Options
    // live.
    const Options copy = options;
    env.settingText = [copy](const char* id) {
      const std::string name(id);
      const std::string base = "Stng/Connection/PowerBoard/SerialPort/";
      if (name == base + "PortPrefix") return Util::Utf8ToWide(copy.powerPort[0]);
      if (name == base + "PortIndex") return Util::Utf8ToWide(copy.powerPort[1]);
      if (name == base + "Baudrate") return Util::Utf8ToWide(copy.powerPort[2]);
      if (name == Modules::UpdateSoftware::ManualStrategy::kRetryDownloadSettingId) return Util::Utf8ToWide(copy.retry);
      // An id that is not served above reads as empty text.
      return std::wstring();
    };
    env.getPowerState = [this](int output) { return powerBoard_.GetPowerState(output); };
    env.setPowerState = [this](int output, bool on, int mode) { powerBoard_.SetPowerState(output, on, mode); };
    // The program's board controller connects the receiver again on its timer; here the wait
    // for the receiver's ready state does it.
    env.receiverState = [this]() {
      // The result of the reconnection is ignored because the next line asks the adapter again.
      // Without a receiver there is nothing to wait for, and the state is 2 at once.
      if (adapter_ && !adapter_->IsConnected()) reconnect_();
      return !adapter_ || adapter_->IsConnected() ? 2 : 0;
    };
    env.storageCardPresent = []() { return Util::IsStorageDevicePresent(); };
    env.readFreeBytes = [](const std::wstring& folder, std::uint64_t& bytes) {
      DiskSpaceInfo info;
      // The negative test has to come before the cast: -1 as an unsigned 64-bit number would look
      // like an enormous amount of free space.
      if (!DiskSpaceInfo::Read(info, folder) || info.freeBytes < 0) return false;
      bytes = static_cast<std::uint64_t>(info.freeBytes);
      return true;
    };
    env.storageCardPath = []() { return Repo::GetCardRootDirectory().GetPath(); };
    // Copied after --key has been applied to the application environment, so both environments use
    // the same key file.
    env.trust = applicationEnvironment_.trust;
    software_ = std::make_unique<WQKP4SoftwareManager>(env);
  }

  ~Session() {
    // Runs before any member is destroyed, so the adapter and the managers still exist while the
    // receiver disconnects.
    if (receiver_) receiver_->Disconnect(false);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ReceiverFailed() const { return receiverFailed_; }
  WQKP4SoftwareManager& Software() { return *software_; }
  WQKP4ApplicationManager& Applications() { return *applications_; }
  Repo::KP4DomainModel& Repository() { return repository_; }
  CoreEventHub& Hub() { return hub_; }

 private:
  void AttachReceiver(const Options& options, Kinds::DeviceApplications& devices) {
    // Reached only with --receiver, so --power on its own opens nothing. The line is opened before
    // the receiver is first contacted, and a failure ends the set-up there.
    if (!options.power.empty()) {
      Communication::PortAddress address;
      powerLine_ = std::make_shared<Communication::PortConnection>();
      if (!Communication::ParsePortAddress(Util::Utf8ToWide(options.power), address) || !powerLine_->Open(address)) {
        out_ << "error " << options.power << ": cannot open\n";
        receiverFailed_ = true;
        return;
      }
      // The hook keeps its own shared reference, so the port stays open for as long as the hook
      // exists. Only device 1 writes to it; switching other outputs sends nothing.
      auto line = powerLine_;
      powerBoard_.GetDummyModel().SetPowerLineHook([line](int device, bool on, int) {
        if (device == 1) line->WriteString(on ? "power on\n" : "power off\n");
      });
    }
    receiver_ = WQRM::WQReceiver::Create();
    const std::string address = options.receiver;
    // Used for the first connection and kept for later ones, so it owns a copy of the address. The
    // detailed connection error goes to a discarded stream; the first attempt prints a shorter
    // line of its own.
    auto connect = [this, address]() {
      std::ostringstream ignored;
      return ConnectReceiverPort(*receiver_, address, WQRM::Command, ignored) && receiver_->StartWork();
    };
    if (!connect()) {
      out_ << "error " << address << ": no receiver\n";
      receiverFailed_ = true;
      return;
    }
    // Created only after the first connection succeeded, so a non-null adapter means that the
    // receiver has answered at least once and that `reconnect_` is about to be set.
    adapter_ = std::make_unique<ReceiverUpgradeAdapter>(*receiver_);
    // No board controller runs here: the tool connects the receiver again itself.
    adapter_->SetReconnect(connect);
    reconnect_ = connect;
    Firmware::ReceiverApplicationConfig config;
    config.receiver = [this]() -> Firmware::IUpgradeReceiver* { return adapter_.get(); };
    config.power = [this](bool on) { return SwitchGnssBoardPower(powerBoard_, on, Firmware::SystemFirmwareClock()); };
    config.available = [this]() { return adapter_->IsConnected(); };
    config.log = [this](const std::string& text) {
      std::lock_guard<std::mutex> guard(outLock_);
      out_ << "gnss " << text << "\n";
    };
    devices.receiver = Kinds::ReceiverApplications(config, []() { return 1; }, applicationEnvironment_);
  }

  // The order of the members is also their lifetime: destruction runs upwards from `software_`, so
  // the managers go before the application environment, power board, repository and hub they point
  // to, and the adapter goes before its receiver.
  std::ostream& out_;
  std::mutex outLock_;
  std::shared_ptr<Communication::PortConnection> powerLine_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
  std::unique_ptr<ReceiverUpgradeAdapter> adapter_;
  std::function<bool()> reconnect_;
  bool receiverFailed_ = false;
  CoreEventHub hub_;
  Repo::KP4DomainModel repository_;
  WQPowerBoard powerBoard_;
  Kinds::ApplicationEnvironment applicationEnvironment_;
  std::unique_ptr<WQKP4ApplicationManager> applications_;
  std::unique_ptr<WQKP4SoftwareManager> software_;
};

std::string Text(const boost::uuids::uuid& uuid) { return Util::WideToUtf8(Repo::UuidToText(uuid)); }

int Apps(Session& session, std::ostream& out) {
  for (const Kind& kind : KindTable()) {
    bool any = false;
    // A kind can have several ids, and each one that the manager knows gets its own line. The dash
    // stands for a kind with none of them.
    for (const wchar_t* id : kind.ids) {
      if (!session.Applications().GetApplication(Kinds::ParseUuid(id))) continue;
      out << kind.name << "\t" << Text(Kinds::ParseUuid(id)) << "\n";
      any = true;
    }
    if (!any) out << kind.name << "\t-\n";
  }
  return 0;
}

void PrintApplications(const WQKP4::SoftwareManager::ApplicationList& list, std::ostream& out) {
  for (const auto& application : list) {
    // Tab-separated: UUID, name, current version, then the version of every part. An application
    // without parts ends after its current version.
    out << Text(application->GetUUID()) << "\t" << application->GetName() << "\t"
        << Util::WideToUtf8(application->GetCurrentVersion().ToString());
    for (const auto& part : application->GetParts()) out << "\t" << Util::WideToUtf8(part.first.ToString());
    out << "\n";
  }
}

// The helper uses the Session's hub and repository by pointer, so it must not outlive the Session.
// Only the internet setting is on, and the endpoint address and CA file are replaced only when
// given.
ExtgSOAP::UpdateServiceHelper::Helper ServiceHelper(Session& session, const Options& options) {
  ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment service;
  service.hub = &session.Hub();
  service.repository = &session.Repository();
  service.machineId = [] { return std::string("yq-tool"); };
  service.settingOn = [](const char* id) { return std::string(id) == ExtgSOAP::UpdateServiceHelper::kInternetSettingId; };
  if (!options.endpoint.empty()) service.endpoint.address = options.endpoint;
  if (!options.ca.empty()) service.endpoint.caFile = options.ca;
  // Taken from the software manager, so a key given with --key also governs what the service
  // helper accepts.
  service.trust = session.Software().GetEnvironment().trust;
  return ExtgSOAP::UpdateServiceHelper::Helper(service);
}

// The strategy reports through callbacks that write into locals of this function, and those are
// read directly after Execute. This relies on the work being finished when Execute returns.
int Check(Session& session, const Options& options, std::ostream& out) {
  ExtgSOAP::UpdateServiceHelper::Helper helper = ServiceHelper(session, options);
  Modules::UpdateSoftware::StrategyEnvironment env;
  env.software = &session.Software();
  env.applyUpdateInfo = [&helper](const WQKP4::SoftwareManager::ApplicationList& installed) {
    return helper.ApplyUpdateInfo(installed);
  };
  // Stays 0 unless the strategy sets the update count parameter; other parameter ids are ignored.
  int updates = 0;
  env.setParameter = [&updates](int id, int value) {
    if (id == Modules::UpdateSoftware::kUpdateCountParameter) updates = value;
  };
  bool failed = false;
  Modules::UpdateSoftware::CheckForUpdateCallbacks callbacks;
  callbacks.OnErrors = [&out, &failed](const std::vector<std::string>& errors) {
    for (const auto& error : errors) out << "error " << error << "\n";
    failed = true;
  };
  Modules::UpdateSoftware::CheckForUpdateStrategy_v2(
      env, callbacks, [&out](const WQKP4::SoftwareManager::ApplicationList& list) { PrintApplications(list, out); })
      .Execute();
  // Printed after errors too, so the count alone does not show success; the exit code does.
  out << "updates " << updates << "\n";
  return failed ? 1 : 0;
}

int Install(Session& session, const Options& options, std::ostream& out) {
  CoreEventHub& hub = session.Hub();
  bool error = false;
  // The address of `out` serves as the subscriber key for all handlers here, which lets a single
  // DisconnectAll remove them. They are in place before InstallUpdates, so the first event is not
  // missed.
  hub.Subscribe<Ev::StartInstallAllEvent>(&out, [&out](const Ev::StartInstallAllEvent&) { out << "event start-all\n"; });
  hub.Subscribe<Ev::StartApplicationInstallEvent>(
      &out, [&out](const Ev::StartApplicationInstallEvent& e) { out << "event start " << Text(e.uuid) << "\n"; });
  hub.Subscribe<Ev::FinishApplicationInstallEvent>(&out, [&out](const Ev::FinishApplicationInstallEvent&) { out << "event finish\n"; });
  hub.Subscribe<Ev::InstallerNeededEvent>(&out, [&out](const Ev::InstallerNeededEvent&) { out << "event installer-needed\n"; });
  // The one event that affects the exit code. It sets a local by reference, so the handler must be
  // gone before this function returns.
  hub.Subscribe<Ev::ErrorInstallYQApplicationEvent>(&out, [&out, &error](const Ev::ErrorInstallYQApplicationEvent& e) {
    out << "event error " << Util::WideToUtf8(e.message) << "\n";
    error = true;
  });
  hub.Subscribe<Ev::FinishInstallAllEvent>(&out, [&out](const Ev::FinishInstallAllEvent& e) {
    out << "event finish-all " << (e.installerNeeded ? "installer" : "no-installer") << "\n";
  });
  WQKP4::SoftwareManager::ApplicationMap map;
  for (const auto& application : session.Software().GetApplications(true)) {
    // Without --kind everything is wanted; otherwise matching any one selected kind is enough, so
    // "--kind gnss --kind geodata" takes the applications of both.
    bool wanted = options.kinds.empty();
    for (const Kind& kind : KindTable())
      wanted = wanted || (options.kinds.count(kind.name) && kind.test(application->GetUUID()));
    if (wanted) map.emplace(Repo::UuidToText(application->GetUUID()), *application);
  }
  // Whether an installer was started is only printed. A run without one still exits with 0 as long
  // as no error event came.
  const bool started = session.Software().InstallUpdates(map) != 0;
  hub.DisconnectAll(&out);
  out << (started ? "installer started" : "installer not started") << "\n";
  return error ? 1 : 0;
}

// Execute's outcome is not examined, so the exit code is 0 whatever the printed list holds.
int Reset(Session& session, std::ostream& out) {
  Modules::UpdateSoftware::Strategies::ResetStrategy(session.Software(), [&out](const WQKP4::SoftwareManager::ApplicationList& list) {
    PrintApplications(list, out);
  }).Execute();
  return 0;
}

// The whole manual update through the update manager; each question is answered with the next
// --answer ("none": no answer, taken as no after the deadline).
int Manual(Session& session, const Options& options, std::ostream& out) {
  namespace UEv = WQKP4::UpdateManager::Events;
  // Declared ahead of the manager, since the download callback refers to it; being destroyed in
  // reverse order, the manager goes first.
  ExtgSOAP::UpdateServiceHelper::Helper helper = ServiceHelper(session, options);
  Modules::UpdateSoftware::StrategyEnvironment env;
  env.software = &session.Software();
  // Both conditions are fixed, so neither the power supply nor a running survey decides whether
  // the update goes ahead.
  env.powerSufficient = [] { return true; };
  env.surveyActive = [] { return false; };
  env.downloadApplications = [&helper](const WQKP4::SoftwareManager::ApplicationList& list, std::function<bool()> cancel,
                                       const Util::FileSystem::Directory& repository) {
    helper.DownloadApplications(list, std::move(cancel), repository);
  };
  env.setParameter = [](int, int) {};
  std::mutex lock;
  bool quit = false;
  // A request to quit is only recorded here and printed at the end, so the tool stays alive to
  // report the results.
  env.quit = [&] {
    std::lock_guard<std::mutex> guard(lock);
    quit = true;
  };
  // Kept short because a question that gets no reply holds the run until this deadline.
  env.answerTimeout = std::chrono::seconds(2);
  CoreEventHub& hub = session.Hub();
  std::size_t next = 0;
  hub.Subscribe<UEv::StopManualUpdateEvent>(&out, [&](const UEv::StopManualUpdateEvent& e) {
    // Codes 2, 4, 5 and everything from 200 up ask for a reply; other codes are printed as a stop
    // and use up no answer.
    const bool question = e.code == 2 || e.code == 4 || e.code == 5 || e.code >= 200;
    out << (question ? "question " : "stop ") << e.code << "\n";
    if (!question || next >= options.answers.size()) return;
    // The position advances before "none" is examined, so "none" uses up its turn. With "--answer
    // yes --answer none" the first question gets yes, the second is left open, and a third finds
    // the list exhausted and is left open too.
    const std::string answer = options.answers[next++];
    if (answer == "none") return;
    UEv::ContinueManualUpdateEvent reply;
    reply.answer = answer == "yes";
    hub.Publish(reply);
  });
  // Lets this thread sleep until the finish event arrives. A promise can be fulfilled only once,
  // so this counts on a single finish event in the run.
  std::promise<void> finished;
  hub.Subscribe<UEv::FinishManualUpdateEvent>(&out, [&finished](const UEv::FinishManualUpdateEvent&) { finished.set_value(); });
  Modules::UpdateSoftware::WQKP4UpdateManager manager(env);
  WQKP4::SoftwareManager::ApplicationMap map;
  for (const auto& application : session.Software().GetApplications(true))
    map.emplace(Repo::UuidToText(application->GetUUID()), *application);
  bool done = false;
  {
    // The update screens' model follows the run as the screens would; it leaves the manager first.
    UpdateNowModelSources sources;
    // The model gets the same hub and manager as the run, and it is created before the start so
    // that it can follow from the beginning.
    sources.hub = &hub;
    sources.updateManager = &manager;
    CKP4UpdateNowScreenModel model(sources);
    if (manager.StartManualUpdate(map, nullptr) != 0) return 1;
    // After ten minutes without a finish event `done` stays false and the exit code becomes 1, but
    // the manager is still closed and the model's state is printed.
    done = finished.get_future().wait_for(std::chrono::minutes(10)) == std::future_status::ready;
    manager.Close(std::chrono::seconds(10));
    // The model is itself the lockable object, and holding it keeps its percentage and records
    // steady while they are printed.
    std::lock_guard<CKP4UpdateNowScreenModel> guard(model);
    out << "model download " << model.downloadPercent << "%\n";
    for (const std::wstring& record : model.StateRecords()) out << Util::WideToUtf8(record);
  }
  hub.DisconnectAll(&out);
  if (quit) out << "quit requested\n";
  return done ? 0 : 1;
}

int RemoveInstalled(Session& session, std::ostream& out) {
  WQKP4::SoftwareManager::ApplicationMap map;
  for (const auto& application : session.Software().GetApplications(true))
    map.emplace(Repo::UuidToText(application->GetUUID()), *application);
  session.Software().RemoveInstalledVersions(map);
  // Listed from the repository and not from `map`, so the output shows what is left after the
  // removal.
  PrintApplications(session.Repository().GetApplications(), out);
  return 0;
}

}  // namespace

// Returns -1 for a command it does not know, which RunUpdateGroup takes as leave to try the next
// handler; all other results are exit codes.
int RunUpdateInstallCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string command = args.empty() ? std::string() : args[0];
  if (command != "apps" && command != "check" && command != "install" && command != "remove-installed" &&
      command != "reset" && command != "manual")
    return -1;
  Options options;
  if (!ParseOptions(args, options, err)) return 2;
  // Built only after the options are accepted, because the constructor may open the power line and
  // connect the receiver.
  Session session(options, out);
  if (session.ReceiverFailed()) return 1;
  if (command == "apps") return Apps(session, out);
  if (command == "check") return Check(session, options, out);
  if (command == "install") return Install(session, options, out);
  if (command == "reset") return Reset(session, out);
  if (command == "manual") return Manual(session, options, out);
  // The filter at the top leaves only remove-installed for this point. A new command has to be
  // added to that filter and dispatched above this line, or it would remove installed versions.
  return RemoveInstalled(session, out);
}

}  // namespace YqTool
