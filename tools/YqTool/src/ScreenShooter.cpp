#include "ScreenShooter.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Commands/ApplicationCommands.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GalleryBoard.h"
#include "GalleryNetwork.h"
#include "GalleryStorage.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "GuiKit/Loop/CGUI.h"
#include "Platform/AppRegistry/KP4AppRegistry.h"
#include "Platform/kp4_wince/AppStartup_Linux.h"
#include "Platform/kp4_wince/AppStrategyQX.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "Platform/kp4_wince/ProgramOptions.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyManager.h"
#include "ScreenFramework/Access/CScreensAccessPermission.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

extern char** environ;

namespace YqTool {

namespace {

namespace fs = std::filesystem;


// One picture to take: a screen in one state.
struct Target {
  int screenId = 0;
  ShootStates::State state;  // empty prepare: the first look
};

struct Plan {
  std::vector<Target> targets;
  std::vector<ScreenShot>* shots = nullptr;
  fs::path outFolder;
  std::size_t next = 0;
  std::set<int> failedScreens;  // not shown: their further states are not tried
  ShootHooks hooks;
  GalleryStorage* storage = nullptr;  // put in front of the program's records at the first turn
  std::chrono::steady_clock::time_point boardDeadline;
  std::chrono::steady_clock::time_point waitDeadline;  // of the screen being drawn
  std::chrono::steady_clock::time_point modeDeadline;  // of the extended mode's switch
  std::size_t modeSettledFor = SIZE_MAX;               // the target the switch was waited for
  // The solutions' times seen since the receiver's start mappers ran (the first may have been
  // measured before they did).
  std::set<std::int64_t> solutionsAfterMappers;
  // Set by a marker posted behind the mappers the start queued (null until it is posted).
  std::shared_ptr<std::atomic<bool>> queuedMappersRun;
  // RGBA of the "initial" picture of the screen being drawn (its states follow it).
  int firstLookScreen = 0;
  std::vector<unsigned char> firstLook;
};

// How long a screen's wait operation may hold its picture back.
constexpr std::chrono::seconds kWaitLimit{20};

bool IsWaiting() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  CKP4BaseScreen* screen = manager ? manager->GetCurrentScreen() : nullptr;
  if (!screen) return false;
  if (const ShootStates::Ready ready = ShootStates::ReadyFor(screen->GetScreenId()); ready && !ready(*screen)) return true;
  return screen->GetWaitState() != CKP4BaseScreen::kWaitIdle && screen->GetWaitState() != CKP4BaseScreen::kWaitCancelled;
}

bool ExtendedModeOn() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetSystemState().IsExtendedModeOn();
}

// The service screens are drawn in the extended mode, every other screen without it (the menus
// offer more entries in it): switched as a service user switches it, through its setting, whose
// mapper the settings model runs after the write.
constexpr char kExtendedModeSetting[] = "Stng/Temporary/System/ExtendedMode";
constexpr std::chrono::seconds kModeLimit{10};

// The screens that act on the devices directly (power, board ports, links, the log manager, the
// outside instruments), which the menus offer only in the extended mode.
bool WantsExtendedMode(int screenId) {
  static const std::set<int> service = {224, 222, 183, 211, 341, 342, 348, 351, 352, 411, 176};
  return service.count(screenId) > 0;
}

// A screen the access rules keep while a survey runs (one that an earlier screen's state started)
// is drawn with the survey stopped, as a user stops it before opening the screen. A state that
// made another survey type over a running survey leaves the rules blocking with no survey
// running (a user cannot change the type while surveying): they are set to the survey's real
// state. True when anything changed.
bool StopSurveyHoldingBack(int screenId) {
  ScreensAccess::CScreensAccessPermission* rules = ScreensAccess::GetScreensAccessPermission();
  std::vector<std::wstring> reasons;
  if (!rules || rules->IsAccessible(screenId, reasons)) return false;
  if (SURVEY::IsSurveyStarted()) SURVEY::StopAndEndSurvey();
  rules->SetState(ScreensAccess::SurveyIsStarted, SURVEY::IsSurveyStarted());
  return true;
}

// Whether what the gallery changed before showing the screen has come through: the extended mode
// as the screen wants it, and the access rules no longer holding it back for a survey stopped.
bool Settled(int screenId) {
  if (ExtendedModeOn() != WantsExtendedMode(screenId)) return false;
  const ScreensAccess::CScreensAccessPermission* rules = ScreensAccess::GetScreensAccessPermission();
  std::vector<std::wstring> reasons;
  return !rules || rules->IsAccessible(screenId, reasons) || SURVEY::IsSurveyStarted();
}

bool ReceiverHasPosition() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = receiver ? receiver->GetLastSolution() : nullptr;
  if (!solution || !solution->HasPosition()) return false;
  // The status bar's satellite count reads the tracked satellites of the epoch's record, which
  // may come an epoch after the first solution: the first screen of a copy would show "--".
  const boost::intrusive_ptr<WQRM::IEpoch> epoch = receiver->GetLastEpoch();
  boost::intrusive_ptr<WQRM::IEpochRecord> record;
  if (epoch) epoch->GetRecord(record);
  return record && record->HasFlags(16);
}

// The last solution's time of day in milliseconds; -1 without one.
std::int64_t LastSolutionTime() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQRM::WQReceiver* receiver = devices ? devices->GetReceiver() : nullptr;
  const boost::intrusive_ptr<WQRM::IEpochSolution> solution = receiver ? receiver->GetLastSolution() : nullptr;
  const SYSTEMTIME* time = solution ? solution->GetTime() : nullptr;
  if (!time) return -1;
  return ((std::int64_t{time->wHour} * 60 + time->wMinute) * 60 + time->wSecond) * 1000 + time->wMilliseconds;
}

// Each call a help screen makes to the help desk goes to the refusing port and counts as a
// request and a failure in the system state, which the software status shows ("SOAP_RQ",
// "SOAP_ER"). Set back before every screen, so that a screen shows the same counts whichever
// screens came before it in the copy's order.
void ResetHelpDeskCallCounts() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  if (!devices) return;
  constexpr int kRequestsParameter = 19, kFailedRequestsParameter = 20;
  for (const int id : {kRequestsParameter, kFailedRequestsParameter}) devices->GetSystemState().SetParameter(id, 0);
}

// The usage counters count the program's own run time; the usage screen shows them in hours. Set
// back before every screen, so that it reads the same whichever screens came before it.
void ResetUsageCounters() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  WQKP4Device* device = devices ? devices->GetDevice() : nullptr;
  if (!device) return;
  for (int index = 0; index < UsageCounters::kCount; ++index) device->GetUsageCounters().ResetUsage(index);
}

// Whether the antenna controller has read which antenna is plugged in. It does so on its own
// tick, after the receiver's start, and then runs the antenna height's mapper again for that
// antenna's phase centre: until then a height or a stake-out figure may read the other antenna's.
bool AntennaInputKnown() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetSystemState().antennaInput.load() != 0;
}

// Whether the receiver's start mappers have run, the plugged-in antenna is known, and two
// solutions came since: the positions the screens show are the pole tip's from then on, in every
// order of the gallery, however slowly the machine brought the program up.
bool ReceiverSettled(Plan& plan) {
  if (!ReceiverHasPosition() || SettingMappers::GetReceiverStartsApplied() == 0 || !AntennaInputKnown()) {
    plan.solutionsAfterMappers.clear();
    return false;
  }
  plan.solutionsAfterMappers.insert(LastSolutionTime());
  return plan.solutionsAfterMappers.size() >= 3;
}

// A command that only says it ran: posted to the quick tasks' queue, which runs in order, it runs
// once everything posted before it has.
class QueueMarker : public Util::AbstractCommand {
 public:
  explicit QueueMarker(std::shared_ptr<std::atomic<bool>> ran) : ran_(std::move(ran)) {}
  std::string GetName() const override { return "GalleryQueueMarker"; }
  void Execute() override { ran_->store(true); }

 private:
  std::shared_ptr<std::atomic<bool>> ran_;
};

// Whether the mappers the start queued (the program's and the receiver's start) have run: those
// that switch the communication board's modules take about a second each, and the screens that
// show what a later one applies (the LEDs pop-up's back LEDs) would read what stood before it in
// one order of the gallery and not in the other.
bool QueuedMappersRun(Plan& plan) {
  if (!plan.queuedMappersRun) {
    Util::CommandHandler* quickTasks = GetQuickTasksHandler();
    if (!quickTasks) return false;
    auto ran = std::make_shared<std::atomic<bool>>(false);
    if (!quickTasks->Post(boost::shared_ptr<Util::AbstractCommand>(new QueueMarker(ran)))) return false;
    plan.queuedMappersRun = ran;
  }
  return plan.queuedMappersRun->load();
}

// Turns of the loop between showing a screen and taking its picture: the first runs the
// commands the screen posted while it was built, the second draws what they changed.
constexpr int kSettleTurns = 2;

constexpr char kDrawsAsInitial[] = "draws as initial";

// The rows the status bar covers at the top (it shows live figures on every screen); 0 without one.
unsigned StatusBarRows() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  return manager ? static_cast<unsigned>(std::ceil(manager->GetStatusBarHeight())) : 0;
}

void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

// The driver runs on the GUI thread, one step per loop turn, and posts itself for the next.
class ShootStep : public CGUICommand {
 public:
  enum class Phase { Begin, Mode, Show, Capture };
  ShootStep(std::shared_ptr<Plan> plan, Phase phase, int turnsLeft = 0)
      : plan_(std::move(plan)), phase_(phase), turnsLeft_(turnsLeft) {}

  void Do() override {
    switch (phase_) {
      case Phase::Begin:
        if (plan_->storage) plan_->storage->Install();
        // The first turn runs the commands before it draws Home. The receiver screens come
        // first in id order: they wait for the board's first solution (bounded, so a board
        // that never answers still leaves a gallery).
        // The mappers of the receiver's start come after its first solution: until they ran,
        // the positions are the antenna's, not the pole tip's the program shows from then on.
        if (!ReceiverSettled(*plan_) || !QueuedMappersRun(*plan_)) {
          if (std::chrono::steady_clock::now() < plan_->boardDeadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Post(new ShootStep(plan_, Phase::Begin));
            return;
          }
          // Said, so that a check whose first pictures differ between runs names its cause.
          std::fprintf(stderr, "the board had not settled (position %d, start mappers %d, antenna input %d, "
                               "queued mappers %d); the first screens show what stood then\n",
                       ReceiverHasPosition() ? 1 : 0, SettingMappers::GetReceiverStartsApplied(),
                       AntennaInputKnown() ? 1 : 0, plan_->queuedMappersRun && plan_->queuedMappersRun->load() ? 1 : 0);
        }
        // The bar ticks once a second: the first screen would be drawn before its first tick
        // with the board's figures still unread ("--" satellites). One tick now, as its timer
        // gives it.
        if (CGUICompositeObject* bar = GetStatusBar()) bar->DoAnimate(eC_Value(1));
        Post(new ShootStep(plan_, Phase::Show));
        return;
      case Phase::Mode:
        // Until the mapper has applied the switch and the rules have seen the survey stop
        // (bounded: what never comes leaves the screen listed as refused).
        if (plan_->next < plan_->targets.size() && !Settled(plan_->targets[plan_->next].screenId) &&
            std::chrono::steady_clock::now() < plan_->modeDeadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          Post(new ShootStep(plan_, Phase::Mode));
          return;
        }
        plan_->modeSettledFor = plan_->next;
        Show();
        return;
      case Phase::Show:
        Show();
        return;
      case Phase::Capture:
        if (turnsLeft_ > 0) {
          Post(new ShootStep(plan_, Phase::Capture, turnsLeft_ - 1));
          return;
        }
        // A screen busy with its wait operation ("Filling map...") or still without the answer
        // it waits for is drawn once it is done, or as it stands when the work takes too long.
        if (IsWaiting() && std::chrono::steady_clock::now() < plan_->waitDeadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          Post(new ShootStep(plan_, Phase::Capture, 1));
          return;
        }
        Capture();
        Leave();
        ++plan_->next;
        Post(new ShootStep(plan_, Phase::Show));
        return;
    }
  }

 private:
  ScreenShot& Current() { return (*plan_->shots)[plan_->next]; }

  void Show() {
    for (; plan_->next < plan_->targets.size(); ++plan_->next) {
      const Target& target = plan_->targets[plan_->next];
      if (plan_->failedScreens.count(target.screenId)) {
        Current().error = "the screen could not be shown";
        continue;
      }
      if (plan_->modeSettledFor != plan_->next) {
        const bool extended = WantsExtendedMode(target.screenId);
        bool changed = false;
        if (ExtendedModeOn() != extended) {
          Settings::SetValueTextById(kExtendedModeSetting, extended ? L"on" : L"off", Settings::kStoreAndMap);
          changed = true;
        }
        if (StopSurveyHoldingBack(target.screenId)) changed = true;
        if (changed) {
          plan_->modeDeadline = std::chrono::steady_clock::now() + kModeLimit;
          Post(new ShootStep(plan_, Phase::Mode));
          return;
        }
      }
      CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
      if (!manager) {
        Current().error = "no screen manager";
        continue;
      }
      ResetHelpDeskCallCounts();
      ResetUsageCounters();
      if (ShootStates::Arrange arrange = ShootStates::ArrangeFor(target.screenId)) {
        try {
          arrange();
        } catch (const std::exception& error) {
          Current().error = std::string("the screen's arrangement failed: ") + error.what();
          continue;
        }
      }
      try {
        if (ShootStates::Open open = ShootStates::OpenFor(target.screenId)) {
          // Opened from Home, as from its value button there: the screen is made anew for each
          // picture, on what its opener hands it.
          manager->SwitchToScreen(CKP4ScreenManager::kHomeScreenId, nullptr, 0);
          open();
        } else {
          manager->SwitchToScreen(target.screenId, nullptr, 0);
        }
      } catch (const std::exception& error) {
        Current().error = std::string("the screen's opener failed: ") + error.what();
        plan_->failedScreens.insert(target.screenId);
        continue;
      }
      CKP4BaseScreen* screen = manager->GetCurrentScreen();
      if (!screen || screen->GetScreenId() != target.screenId) {
        const std::string& report = KP4ScreensFactory::Instance()->GetLastCreationError();
        // Which screen stands instead tells a refusal (Home or the screen before) from a message
        // that came up on its own at that moment.
        const std::string shown = screen ? "screen " + std::to_string(screen->GetScreenId()) + " stayed" : "no screen";
        Current().error =
            report.empty() ? "the switch did not show the screen (" + shown + "; refused by the access rules?)" : report;
        plan_->failedScreens.insert(target.screenId);
        continue;
      }
      if (target.state.prepare) {
        try {
          target.state.prepare(*screen);
        } catch (const std::exception& error) {
          Current().error = std::string("the state's preparation failed: ") + error.what();
          continue;
        }
      }
      plan_->waitDeadline = std::chrono::steady_clock::now() + kWaitLimit;
      Post(new ShootStep(plan_, Phase::Capture, kSettleTurns));
      return;
    }
    Post(new Commands::ExitCommand());
  }

  // After the screen's last picture: what its opener left is undone before the next screen.
  void Leave() {
    const std::size_t at = plan_->next;
    const int screenId = plan_->targets[at].screenId;
    if (at + 1 < plan_->targets.size() && plan_->targets[at + 1].screenId == screenId) return;
    if (const ShootStates::Leave leave = ShootStates::LeaveFor(screenId)) {
      try {
        leave();
      } catch (const std::exception&) {
        // the next screens are drawn as they come
      }
    }
  }

  void Capture() {
    ScreenShot& shot = Current();
    const ShootHooks& hooks = plan_->hooks;
    if (hooks.beforeDraw) hooks.beforeDraw(shot);
    if (CGUI* root = CGUI::GetInstance()) {
      root->InvalidateArea();
      root->Redraw();
    }
    CxImage image;
    if (!KitScreenshot::Capture(image)) {
      shot.error = "the frame could not be read";
      return;
    }
    if (hooks.writePictures) {
      const std::string file = std::to_string(shot.screenId) + "-" + shot.state + ".png";
      if (!image.Save((plan_->outFolder / file).string(), CxImage::FORMAT_PNG)) {
        shot.error = "the picture could not be written";
        return;
      }
      shot.file = file;
    }
    uint8_t* rgba = nullptr;
    int32_t size = 0;
    if (!image.Encode2RGBA(rgba, size)) return;
    std::vector<unsigned char> pixels(rgba, rgba + size);
    CxImage::FreeMemory(rgba);
    if (IsBlankFrame(pixels)) shot.error = "blank frame: every pixel has one colour";
    if (hooks.inspect) hooks.inspect(shot, pixels, image.GetWidth(), image.GetHeight());
    if (shot.state == ShootStates::kInitialState) {
      plan_->firstLookScreen = shot.screenId;
      plan_->firstLook = std::move(pixels);
      return;
    }
    if (shot.error.empty() && plan_->firstLookScreen == shot.screenId &&
        DrawsAlike(plan_->firstLook, pixels, image.GetWidth(), StatusBarRows())) {
      // The state adds nothing to the gallery: its picture goes, its row says why.
      std::error_code ignored;
      if (!shot.file.empty()) fs::remove(plan_->outFolder / shot.file, ignored);
      shot.file.clear();
      shot.note = kDrawsAsInitial;
    }
  }

  std::shared_ptr<Plan> plan_;
  Phase phase_;
  int turnsLeft_;
};

// Runs this tool with the arguments; its exit code (-1 when it could not run).
int RunSelf(const std::string& toolPath, const std::vector<std::string>& arguments) {
  std::vector<std::string> all{toolPath};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, toolPath.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The temporary device root of one gallery run, removed with the object.
class GalleryRoot {
 public:
  GalleryRoot() {
    std::string pattern = (fs::temp_directory_path() / "yq-screens-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~GalleryRoot() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

fs::path ShooterProgramFolder() {
  const char* set = std::getenv("YQ_PROGRAM_DIR");
  return set && *set ? fs::path(set) : fs::path(YQ_TOOL_PROGRAM_TREE);
}

bool DrawsAlike(const std::vector<unsigned char>& first, const std::vector<unsigned char>& second, unsigned width,
                unsigned skippedRows) {
  if (first.size() != second.size() || first.empty() || width == 0) return false;
  const std::size_t from = std::min(first.size(), std::size_t{4} * width * skippedRows);
  return std::equal(first.begin() + static_cast<std::ptrdiff_t>(from), first.end(),
                    second.begin() + static_cast<std::ptrdiff_t>(from));
}

bool IsBlankFrame(const std::vector<unsigned char>& rgba) {
  if (rgba.size() < 4) return true;
  for (std::size_t at = 4; at + 3 < rgba.size(); at += 4)
    if (rgba[at] != rgba[0] || rgba[at + 1] != rgba[1] || rgba[at + 2] != rgba[2] || rgba[at + 3] != rgba[3]) return false;
  return true;
}

std::vector<ScreenShot> ShootScreens(const std::vector<int>& ids, const fs::path& outFolder, const std::string& toolPath,
                                     std::string& startError, const ShootHooks& hooks) {
  AppStartup::RegisterStandInScreens();
  const auto& registrations = KP4ScreensFactory::Instance()->GetRegistrations();
  auto plan = std::make_shared<Plan>();
  std::vector<ScreenShot> shots;
  plan->shots = &shots;
  plan->outFolder = outFolder;
  plan->hooks = hooks;
  std::vector<int> order;
  for (const auto& [id, registration] : registrations)
    if (ids.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) order.push_back(id);
  if (hooks.reversed) std::reverse(order.begin(), order.end());
  for (const int id : order) {
    const auto& registration = registrations.at(id);
    std::vector<ShootStates::State> states{{id, ShootStates::kInitialState, {}}};
    for (ShootStates::State& state : ShootStates::ForScreen(id)) states.push_back(std::move(state));
    for (ShootStates::State& state : states) {
      shots.push_back({id, registration.title.ToUtf8(), state.name, {}, {}, {}});
      plan->targets.push_back({id, std::move(state)});
    }
  }
  for (const int id : ids)
    if (!registrations.count(id)) shots.push_back({id, {}, ShootStates::kInitialState, {}, "no screen is registered under this id", {}});
  if (plan->targets.empty()) return shots;

  const GalleryRoot root;
  if (root.Path().empty()) {
    startError = "no temporary device root";
    return {};
  }
  const fs::path data = root.Path() / "Mounted Volume" / "YQ Data";
  fs::create_directories(data);
  // A storage card in its slot, so the screens that show the card's size and free space have one.
  fs::create_directories(root.Path() / "Storage Card");
  if (hooks.writePictures) fs::create_directories(outFolder);
  // The services the program would reach outside the machine get a loopback port that refuses.
  const RefusingLoopbackPort nowhere;
  if (!nowhere.Port()) {
    startError = "no loopback port for the program's services";
    return {};
  }
  const std::string serviceUrl = nowhere.Url("/cgi-bin/wqgnss/cgi");
  {
    // The whole run is logged into the root's trace; screens show at once (the screen animation
    // is off by default).
    // The network services' NTRIP client is off (its default address, 0.0.0.0, reads "SOCKET
    // FAILED" on every screen that shows the link), and pointed at the refusing port should a
    // state switch it on.
    const std::string port = std::to_string(nowhere.Port());
    // The operator's own entries, which a new device shows as "Unknown" until they are typed in.
    const std::string values = "Stng/Common/System/Debug=on\nStng/Common/System/Organization=Gallery Survey"
                               "\nStng/Common/System/Division=Field Crew\nStng/Common/System/Operator=A. Surveyor"
                               "\nStng/Support/UpdateFirmware/ServiceAddress=" + serviceUrl +
                               "\nStng/Support/UpdateFirmware/ProbeAddress=127.0.0.1:" + port +
                               "\nStng/Vrs/NetworkServices/ntrip_client/settings/IPAddress=127.000.000.001"
                               "\nStng/Vrs/NetworkServices/ntrip_client/settings/TCPport=" + port +
                               "\nStng/Vrs/NetworkServices/ntrip_client/isEnabled=off\n";
    std::ofstream ini(data / "KP4Settings.ini");
    ini << "[Common]\n" << values << "[GROUP]\nCUR_GROUP=F2\n[F2]\n" << values;
  }
  ::setenv("YQ_HELPDESK_ENDPOINT", serviceUrl.c_str(), 1);
  const fs::path program = ShooterProgramFolder();
  ::setenv("YQ_DEVICE_ROOT", root.Path().c_str(), 1);
  ::setenv("YQ_PROGRAM_DIR", program.c_str(), 1);
  ::setenv("YQ_HEADLESS", "1", 1);
  // Anything else that would leave the machine ends the run with its reason.
  ::setenv("YQ_LOOPBACK_ONLY", "1", 0);
  for (const char* name : {"DISPLAY", "YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_DATA_DIR", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
  // The catalogues the build generated, in the device root where the program looks for them.
  std::error_code copyFailed;
  if (fs::is_directory(YQ_TOOL_GEODATA_DIR)) {
    ::unsetenv("YQ_GEODATA_DIR");
    fs::copy(YQ_TOOL_GEODATA_DIR, root.Path() / "Mounted Volume" / "GeoData", fs::copy_options::recursive, copyFailed);
  }
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  // The board the receiver screens read, on a scenario that stands still.
  GalleryBoard board;
  if (!board.Start(YQ_TOOL_GALLERY_BOARD, startError)) return {};
  // A real map with its database, made by the program's map commands: a few points around
  // where the board stands, so the map and the stake-out screens show them beside the rover.
  // Sorted by name they go round counter-clockwise, the ring the CoGo tasks over the layer's
  // points take.
  const GalleryPosition at = board.Position();
  constexpr double kStep = 0.0002;  // about 20 m
  const struct {
    const char* name;
    double north, east, up;
  } points[] = {{"P1", 0, 0, 0}, {"P2", 0, kStep, 0.4}, {"P3", kStep, kStep, 0.8}, {"P4", kStep, 0, -0.3}};
  for (const auto& point : points) {
    const auto text = [](double value) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.7f", value);
      return std::string(buffer);
    };
    if (RunSelf(toolPath, {"maps", "--data", data.string(), "add-point", "Gallery", point.name,
                           text(at.latitudeDeg + point.north), text(at.longitudeDeg + point.east),
                           text(at.heightM + point.up)}) != 0) {
      startError = "the gallery's map could not be made";
      return {};
    }
  }
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();

  // The storage card's, the flash's and the memory's figures the same in every run.
  GalleryStorage storage;
  plan->storage = &storage;
  CGUICommandHandler::Instance().RemoveAllCommands();
  plan->boardDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  Post(new ShootStep(plan, ShootStep::Phase::Begin));
  AppStrategyQX strategy;
  AppStartup::AppStartup_Linux startup;
  const int result = AppStartup::RunProgram(L"", &strategy, &startup);
  if (result != 0 && plan->next < plan->targets.size())
    startError = "the program ended with " + std::to_string(result) + " before every screen was drawn";
  // What the program did not get to.
  for (std::size_t at = plan->next; at < plan->targets.size(); ++at)
    if (shots[at].file.empty() && shots[at].error.empty()) shots[at].error = "not drawn: the program ended first";
  return shots;
}

}  // namespace YqTool
