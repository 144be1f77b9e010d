// The software update end to end: YQ on the simulated board asks the update service simulator,
// started by the test on loopback, for news. The service offers GeoData 2.0.0.0 over the installed
// 1.0.0.0 and a newer program part holding the installer stand-in as "Installer.exe". From Home
// through Support to "Update Software" the table offers both; "Update" and "Yes" to every question
// download both parts, unpack GeoData and start the installer, whose record holds its argv, and
// YQ ends for it. Started again over the same device, GeoData is current.
// The service's faults (a SOAP fault, a stall longer than the client's receive wait, a part whose
// bytes were changed on the wire) each show their status text on 388 and leave no file behind.

#include <gtest/gtest.h>

#include <sstream>

#include <set>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHome = 168;
constexpr int kSupport = 379;
constexpr int kUpdateNow = 388;
// The program's log line of the manual update's start.
constexpr char kManualUpdateStarted[] = "OnUpdateManager_StartManualUpdateEvent";
// Its log line once every question is answered and the downloads begin.
constexpr char kDownloadPassStarted[] = "OnUpdateManager_StartCancelModeEvent";

constexpr char kGeoData[] = "740d91f8-193d-4a4b-bed9-1ec14d34c1c5";
// The program's part goes under both editions' ids: the service offers only what the device asks.
constexpr const char* kProgramIds[] = {"386f740a-77d1-42b8-8376-6e72bdcd5151", "de7b4693-86d8-495e-a900-4c90efa3cb48"};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// update-service-sim over a folder of offers, its requests logged; ended by its process id.
class ServiceSimProcess {
 public:
  ~ServiceSimProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  // `faults` are further options of the simulator ("--fault NAME", "--stall-ms N").
  bool Start(const fs::path& offers, const fs::path& log, const fs::path& out, const std::vector<std::string>& faults) {
    std::vector<std::string> arguments = {E2E_UPDATE_SERVICE_SIM, "--root", offers.string(), "--log", log.string()};
    arguments.insert(arguments.end(), faults.begin(), faults.end());
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
      pid_ = -1;
      return false;
    }
    // The simulator prints its port once it listens.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
      const std::string text = ReadFile(out);
      if (text.rfind("PORT ", 0) == 0 && text.find('\n') != std::string::npos) {
        port_ = std::stoi(text.substr(5));
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi"; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class UpdateScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("yq-e2e-update-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
    ASSERT_EQ(Shell("cd " + Quoted(work_) +
                    " && openssl genpkey -algorithm ed25519 -out key.pem && openssl pkey -in key.pem -pubout -out key.pub"),
              0);
    WriteFile(work_ / "src" / "GeoData" / "version.txt", "2.0.0.0\n");
    WriteFile(work_ / "src" / "GeoData" / "Grids" / "grid.bin", std::string(40000, 'g'));
    ASSERT_EQ(Shell("cd " + Quoted(work_ / "src") + " && zip -qr ../GeoData.zip GeoData"), 0);
    Offer(kGeoData, "GeoData", "2.0.0.0", {{"GeoData.zip", ReadFile(work_ / "GeoData.zip")}});
    for (const char* id : kProgramIds)
      Offer(id, "Program", "99.0.0.0", {{"Installer.exe", ReadFile(E2E_INSTALLER_STAND_IN)}, {"YQ", "program"}});
    ASSERT_TRUE(service_.Start(work_ / "offers", ServiceLog(), work_ / "sim.out", SimulatorFaults()));
    // The stand-in records its argv and signals an event of this test's own.
    ::setenv("YQ_INSTALLER_RECORD", Record().c_str(), 1);
    ::setenv("YQ_INSTALLER_EVENT", ("/yq-e2e-update-" + std::to_string(::getpid())).c_str(), 1);
  }
  void TearDown() override {
    if (session_) session_->Stop();
    session_.reset();
    ::unsetenv("YQ_INSTALLER_RECORD");
    ::unsetenv("YQ_INSTALLER_EVENT");
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }

  virtual std::vector<std::string> SimulatorFaults() const { return {}; }

  static int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Offer(const std::string& uuid, const std::string& name, const std::string& version,
             const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path folder = work_ / "offers" / uuid / version;
    WriteFile(work_ / "offers" / uuid / "name.txt", name);
    for (const auto& file : files) WriteFile(folder / file.first, file.second);
    ASSERT_EQ(E2e::E2eSession::RunTool(work_, "update sign-part " + Quoted(work_ / "key.pem") + " " + Quoted(folder) +
                                                  " " + uuid + " " + version),
              0);
  }
  fs::path Record() const { return work_ / "installer-record.txt"; }
  fs::path ServiceLog() const { return work_ / "service.log"; }
  fs::path Saved() const { return work_ / "saved-volume"; }

  // A session whose update service is the simulator, the installed GeoData 1.0.0.0 or, with a
  // saved volume, the device's storage as an earlier session left it.
  void StartSession(bool fromSaved, const std::vector<std::string>& moreSettings = {}) {
    E2e::SessionOptions options;
    options.settings = {"Stng/Support/UpdateFirmware/ServiceAddress=" + service_.Address(),
                        "Stng/Support/UpdateFirmware/PackageKey=" + (work_ / "key.pub").string(),
                        "Stng/Support/UpdateFirmware/GeoData=on", "Stng/Support/UpdateFirmware/YQApplication=on"};
    options.settings.insert(options.settings.end(), moreSettings.begin(), moreSettings.end());
    const fs::path saved = Saved();
    options.prepareRoot = [fromSaved, saved](const fs::path& root) {
      const fs::path volume = root / "Mounted Volume";
      if (!fromSaved) {
        WriteFile(volume / "GeoData" / "version.txt", "1.0.0.0\n");
        return true;
      }
      std::error_code error;
      fs::copy(saved, volume, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
      return !error;
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  // Home, Support, "Update Software": the screen checks at once.
  void OpenUpdateNow() {
    // The update level the screen is built with comes from the receiver-name mapper, which runs
    // after the mappers that switch the communication board's modules (about a second each at the
    // board's 600 baud): a screen opened before it has no level's buttons.
    ASSERT_TRUE(session_->WaitForTrace("Post execute HiddenModeSwitchMapper", 60000)) << session_->TraceTail();
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
    ASSERT_TRUE(session_->Tap("Support").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSupport);
    // "Update Software" is the support screen's first button and has the focus; its caption names
    // no control for remote control.
    ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kUpdateNow);
  }
  static std::size_t Occurrences(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
  }
  // A question box is up: it is the current screen's control "MessageBox".
  bool QuestionShown() { return session_->Value("MessageBox", "IsVisible") == "True"; }
  // Answers the question boxes that are up with "Yes": "No" has the focus, "Yes" is to its right.
  void AnswerQuestionsYes(std::size_t& answered) {
    for (int boxes = 0; boxes < 16 && QuestionShown(); ++boxes) {
      ++answered;
      (void)session_->Run("PressHardwareKey(RIGHT)");
      (void)session_->Run("PressHardwareKey(ACTION)");
    }
  }
  // Taps "Update" until the manual update starts (the button turns usable once the check has
  // listed the offers).
  bool StartManualUpdate() {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
      if (!session_->Tap("Update").Ok()) return false;
      if (session_->WaitForTrace(kManualUpdateStarted, 200)) return true;
    }
    return false;
  }
  std::string TrailOfTrace() const {
    const std::string trace = session_->Trace();
    return trace.substr(trace.size() > 6000 ? trace.size() - 6000 : 0);
  }

  fs::path work_;
  ServiceSimProcess service_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(UpdateScenario, UpdateDownloadsBothPartsInstallsGeoDataAndHandsOverToTheInstaller) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  // The table control names itself to no remote command: the offer is seen in the service's log
  // and the picture, and "Update" turns usable once the check has listed it.
  session_->Shot("388-e2e-checking");
  ASSERT_TRUE(StartManualUpdate()) << TrailOfTrace();
  EXPECT_NE(ReadFile(ServiceLog()).find("GetUpdateInfo"), std::string::npos) << ReadFile(ServiceLog());
  // Every question ("ready to start", and without a storage card the backup's) is answered "Yes"
  // once its box is up. The installer's start ends YQ.
  std::size_t answered = 0;
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  while (session_->ProgramRunning() && Clock::now() < deadline) {
    if (QuestionShown()) {
      if (answered == 0) session_->Shot("388-e2e-question");
      AnswerQuestionsYes(answered);
      continue;
    }
    if (!session_->Run("?").Ok()) break;  // the program is ending
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_GE(answered, 1u) << TrailOfTrace();
  const std::string trace = session_->Trace();
  // The link closes before the program's end; on a busy machine its tear-down takes a while.
  EXPECT_TRUE(session_->WaitForProgramEnd(60000)) << "YQ did not end for the installer";
  EXPECT_EQ(session_->Stop(), 0) << "YQ ends for the installer";
  EXPECT_NE(session_->Trace().find("=========================  Quit Application  ========================="),
            std::string::npos)
      << TrailOfTrace();
  const std::string log = ReadFile(ServiceLog());
  EXPECT_NE(log.find(std::string("DownloadUpdate")), std::string::npos) << log;
  EXPECT_NE(log.find(std::string(kGeoData) + "@2.0.0.0"), std::string::npos) << log;
  EXPECT_NE(log.find("@99.0.0.0"), std::string::npos) << log;
  // Every file's checksum is checked: each package file once, none refused.
  for (const char* file : {"GeoData.zip", "Installer.exe"})
    EXPECT_TRUE(std::regex_search(trace, std::regex(std::string("MD5:[^\n]*") + file))) << file;
  EXPECT_EQ(trace.find("Error: MD5Sum is incorrect"), std::string::npos);

  const fs::path volume = session_->DeviceRoot() / "Mounted Volume";
  EXPECT_EQ(ReadFile(volume / "GeoData" / "version.txt"), "2.0.0.0\n");
  EXPECT_EQ(ReadFile(volume / "GeoData" / "Grids" / "grid.bin"), std::string(40000, 'g'));
  const std::string record = ReadFile(Record());
  EXPECT_NE(record.find("Installer.exe\n"), std::string::npos) << record;
  EXPECT_NE(record.find("/PPID\n"), std::string::npos) << record;
  EXPECT_EQ(record.substr(record.size() >= 3 ? record.size() - 3 : 0), "--\n") << record;

  // Started again over the same storage: GeoData is current, the program still offers its part
  // (the stand-in replaced no binary).
  // Only what the update left is kept: the settings name this session's port and the trace is its own.
  for (const char* kept : {"GeoData", "YQ Data/UpdateService"}) {
    std::error_code error;
    fs::create_directories(Saved() / kept, error);
    fs::copy(volume / kept, Saved() / kept, fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << kept << ": " << error.message();
  }
  session_.reset();
  ASSERT_NO_FATAL_FAILURE(StartSession(true));
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  // The second check asks again; the picture shows GeoData current.
  const auto askDeadline = Clock::now() + std::chrono::seconds(60);
  while (Occurrences(ReadFile(ServiceLog()), "GetUpdateInfo") < 2 && Clock::now() < askDeadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_GE(Occurrences(ReadFile(ServiceLog()), "GetUpdateInfo"), 2u);
  // Of the two offers only the program's is left: GeoData is current.
  EXPECT_TRUE(session_->WaitForTrace("Str11 update is available", 30000)) << TrailOfTrace();
  session_->Shot("388-e2e-after");
}

// Every check ends with the repository's clean-up: a file in the repository folder that the
// database does not vouch for is deleted, the database itself stays.
TEST_F(UpdateScenario, TheCheckDeletesWhatTheRepositoryDoesNotVouchFor) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  const fs::path repository = session_->DeviceRoot() / "Mounted Volume" / "YQ Data" / "UpdateService";
  ASSERT_TRUE(fs::exists(repository / "Application.db3"));
  const std::size_t before = Occurrences(session_->Trace(), "NAND-root:");
  WriteFile(repository / "stray" / "left-over.bin", "a download nobody recorded");
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (Occurrences(session_->Trace(), "NAND-root:") <= before && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_GT(Occurrences(session_->Trace(), "NAND-root:"), before) << TrailOfTrace();
  EXPECT_FALSE(fs::exists(repository / "stray" / "left-over.bin"));
  EXPECT_TRUE(fs::exists(repository / "Application.db3"));
}

// A device without the hidden-mode marker is at the ordinary update level: "Reset" and "Settings",
// and no choice of software.
TEST_F(UpdateScenario, AnOrdinaryDeviceOffersResetAndTheSettingsButNoChoiceOfSoftware) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  // The screen has the level's buttons and no other.
  for (const char* shown : {"Reset", "Settings"}) EXPECT_EQ(session_->Value(shown, "IsVisible"), "True") << shown;
  EXPECT_FALSE(session_->Run("GetControlPropertyValue(\"Select Software\", \"IsVisible\")").Ok());
  session_->Shot("388-e2e-level-1");
}

// The program ended while the update's first question is up: nobody can answer it once the screens
// have closed, so the shutdown answers it "no" after the update manager's bound and the program
// ends well within the session's own bound, having downloaded and installed nothing.
TEST_F(UpdateScenario, EndingTheProgramWithAnUpdateQuestionOpenEndsItAndInstallsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartSession(false));
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  ASSERT_TRUE(StartManualUpdate()) << TrailOfTrace();
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (!QuestionShown() && session_->ProgramRunning() && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(QuestionShown()) << TrailOfTrace();
  const auto stopping = Clock::now();
  EXPECT_EQ(session_->Stop(), 0) << "the open question held the shutdown";
  std::printf("[ ended with a question open ] %.1f s\n",
              std::chrono::duration<double>(Clock::now() - stopping).count());
  EXPECT_EQ(Occurrences(ReadFile(ServiceLog()), "DownloadUpdate"), 0u) << ReadFile(ServiceLog());
  EXPECT_FALSE(fs::exists(Record())) << ReadFile(Record());
  EXPECT_EQ(ReadFile(session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "version.txt"), "1.0.0.0\n");
}

// The service's faults as 388 shows them; none of them leaves a file of an offer on the device.
struct ServiceFault {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> settings;
  bool update;            // the fault shows only once "Update" downloads the parts
  const char* status;     // 388's status text, shown after the check (or after "Update")
  int boundSeconds;       // by when
  const char* traceLine;  // a further line the fault leaves in the trace, or empty
  int downloads;          // the service's download requests by then, or 0 for any number
};

void PrintTo(const ServiceFault& fault, std::ostream* out) { *out << fault.name; }

class UpdateFaultScenario : public UpdateScenario, public ::testing::WithParamInterface<ServiceFault> {
 protected:
  std::vector<std::string> SimulatorFaults() const override { return GetParam().options; }
};

TEST_P(UpdateFaultScenario, ShowsTheFaultAndInstallsNothing) {
  const ServiceFault& fault = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartSession(false, fault.settings));
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  if (fault.update) {
    ASSERT_TRUE(StartManualUpdate()) << TrailOfTrace();
  }
  const auto started = Clock::now();
  // Every refresh logs the status label as it stands: after "Update" a status counts only once the
  // download pass has begun. Between the questions the label still shows the check's text ("2
  // updates are available."), and a walk that took that for the result left with a question open.
  const std::string shown = std::string("Str1") + fault.status + "\n";
  std::size_t answered = 0;
  bool seen = false;
  while (Clock::now() < started + std::chrono::seconds(fault.boundSeconds) && session_->ProgramRunning()) {
    AnswerQuestionsYes(answered);
    const std::string trace = session_->Trace();
    const std::size_t from = fault.update ? trace.find(kDownloadPassStarted) : 0;
    seen = from != std::string::npos && trace.find(shown, from) != std::string::npos;
    if (seen) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(seen) << fault.status << " within " << fault.boundSeconds << " s\n" << TrailOfTrace();
  session_->Shot(std::string("388-e2e-") + fault.name);
  if (*fault.traceLine) {
    EXPECT_NE(session_->Trace().find(fault.traceLine), std::string::npos) << TrailOfTrace();
  }
  if (fault.downloads > 0) {
    EXPECT_EQ(Occurrences(ReadFile(ServiceLog()), "DownloadUpdate"), static_cast<std::size_t>(fault.downloads))
        << ReadFile(ServiceLog());
  }
  EXPECT_TRUE(session_->ProgramRunning()) << "no installer was started";
  EXPECT_EQ(session_->Stop(), 0);

  EXPECT_FALSE(fs::exists(Record())) << ReadFile(Record());
  EXPECT_EQ(ReadFile(session_->DeviceRoot() / "Mounted Volume" / "GeoData" / "version.txt"), "1.0.0.0\n");
  // Neither a part's file nor anything unpacked from it is left anywhere on the device.
  std::error_code error;
  for (fs::recursive_directory_iterator it(session_->DeviceRoot(), error), end; it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    EXPECT_TRUE(name != "GeoData.zip" && name != "Installer.exe" && name != "grid.bin") << it->path();
  }
}

// The receive wait of a service call is 10 s: a service that stalls for 60 s is given up well before.
INSTANTIATE_TEST_SUITE_P(
    Faults, UpdateFaultScenario,
    ::testing::Values(
        ServiceFault{"soap-fault", {"--fault", "soap-fault"}, {}, false, "No Connection!", 60, "", 0},
        ServiceFault{"stall", {"--fault", "stall", "--stall-ms", "60000"}, {}, false, "No Connection!", 30, "", 0},
        // Retried without bound by default: the refusal stays shown while the download goes on.
        // Each pass reads the versions again, the communication board's at its 600 baud among them.
        ServiceFault{"corrupt", {"--fault", "corrupt"}, {}, true, "Connection interrupted!", 120,
                     "Error: MD5Sum is incorrect", 0},
        // One pass, one request for each offer: the update ends with both still to take.
        ServiceFault{"corrupt-one-pass",
                     {"--fault", "corrupt"},
                     {"Stng/Support/UpdateFirmware/RetryDownload=2"},
                     true,
                     "2 updates are available.",
                     60,
                     "Error: MD5Sum is incorrect",
                     2}),
    [](const ::testing::TestParamInfo<ServiceFault>& info) {
      std::string name = info.param.name;
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

}  // namespace
