// The software update from an update folder on the device's own storage, with the Internet
// switched off: the folder named by "Stng/Support/UpdateFirmware/RepositoryRootDirectory" below
// "\Mounted Volume" holds a "package.xml" describing GeoData 2.0.0.0 and the signed part's files.
// From Home through Support to "Update Software" the check finds it; "Update" and "Yes" to every
// question copy the files into the repository and unpack GeoData over the installed 1.0.0.0.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kHome = 168;
constexpr int kSupport = 379;
constexpr int kUpdateNow = 388;
constexpr char kManualUpdateStarted[] = "OnUpdateManager_StartManualUpdateEvent";
constexpr char kGeoData[] = "740d91f8-193d-4a4b-bed9-1ec14d34c1c5";
constexpr char kFolderSetting[] = "Updates/KP4";

// A missing file reads as an empty string, so a polling loop can compare contents before the file
// exists.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of its statement, so the contents are on disk before a
// following shell command reads them.
void WriteFile(const fs::path& path, const std::string& contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// Single quotes keep spaces in a path together for the shell; the path itself must not contain
// one.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Returns the exit code, or -1 when the command could not be opened or did not exit normally.
// Output is appended to what out already holds, and is read to its end even when nobody wants it,
// so the command can finish writing.
int Shell(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe))
    if (out) *out += buffer;
  const int status = ::pclose(pipe);
  // The wait status packs the exit code: on Linux an exit with 3 arrives as 768 and is unpacked to
  // 3.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keeps the 32 hex digits that md5sum prints before the file name; if md5sum fails the result is
// empty.
std::string Md5(const fs::path& file) {
  std::string sum;
  Shell("md5sum " + Quoted(file) + " | cut -c1-32", &sum);
  while (!sum.empty() && (sum.back() == '\n' || sum.back() == '\r')) sum.pop_back();
  return sum;
}

class ExternalUpdateFolderScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps simultaneous runs apart, and the removal clears anything left under the
    // same id.
    work_ = fs::temp_directory_path() / ("yq-e2e-extupdate-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
    // A fresh key pair for each run: the private half signs the part below, and the public half
    // reaches the program through the PackageKey setting.
    ASSERT_EQ(Shell("cd " + Quoted(work_) +
                    " && openssl genpkey -algorithm ed25519 -out key.pem 2>/dev/null && openssl pkey -in key.pem "
                    "-pubout -out key.pub 2>/dev/null"),
              0);
    WriteFile(work_ / "src" / "GeoData" / "version.txt", "2.0.0.0\n");
    WriteFile(work_ / "src" / "GeoData" / "Grids" / "grid.bin", std::string(40000, 'g'));
    const fs::path part = Package();
    fs::create_directories(part);
    // Zipping from inside src makes the entries start at "GeoData/" without the work folder's
    // path. The zip has to exist before the part folder is signed.
    ASSERT_EQ(Shell("cd " + Quoted(work_ / "src") + " && zip -qr " + Quoted(part / "GeoData.zip") + " GeoData"), 0);
    ASSERT_EQ(E2e::E2eSession::RunTool(work_, "update sign-part " + Quoted(work_ / "key.pem") + " " + Quoted(part) +
                                                  " " + kGeoData + " 2.0.0.0"),
              0);
    // The description lists the part's files with their digests; it is not one of them.
    std::string files;
    // package.sig is expected from the signing step; file_size throws if either file is absent,
    // which fails the set-up here.
    for (const char* name : {"GeoData.zip", "package.sig"})
      files += "<p:ApplicationPartFile PublicFilePath=\"" + std::string(name) + "\" MD5=\"" + Md5(part / name) +
               "\" Size=\"" + std::to_string(fs::file_size(part / name)) + "\"/>";
    WriteFile(part / "package.xml",
              "<?xml version=\"1.0\"?>\n<p:Application xmlns:p=\"http://update.kelvo.example/schemas/soap/"
              "UpdateService\" UUID=\"" +
                  std::string(kGeoData) +
                  "\"><p:ApplicationName Name=\"GeoData\"/><p:ApplicationPart Size=\"50000\" "
                  "UnpackedSize=\"50000\"><p:Version><p:Major>2</p:Major><p:Minor>0</p:Minor><p:Maintanence>0</"
                  "p:Maintanence><p:Build>0</p:Build></p:Version>" +
                  files + "</p:ApplicationPart></p:Application>\n");
  }
  // The session stops before the work folder goes, because its PackageKey setting points into that
  // folder. The error code overload keeps a failed removal from throwing.
  void TearDown() override {
    if (session_) session_->Stop();
    session_.reset();
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }

  fs::path Package() const { return work_ / "package"; }

  void StartSession() {
    E2e::SessionOptions options;
    options.settings = {"Stng/Support/UpdateFirmware/Internet=off",
                        "Stng/Support/UpdateFirmware/ExternalFileSystem=on",
                        std::string("Stng/Support/UpdateFirmware/RepositoryRootDirectory=") + kFolderSetting,
                        "Stng/Support/UpdateFirmware/PackageKey=" + (work_ / "key.pub").string(),
                        "Stng/Support/UpdateFirmware/GeoData=on", "Stng/Support/UpdateFirmware/YQApplication=off"};
    const fs::path package = Package();
    options.prepareRoot = [package](const fs::path& root) {
      const fs::path volume = root / "Mounted Volume";
      WriteFile(volume / "GeoData" / "version.txt", "1.0.0.0\n");
      std::error_code error;
      fs::create_directories(volume / kFolderSetting / "GeoData", error);
      // The target folder already exists, so the package's contents land directly in
      // Updates/KP4/GeoData, with no extra folder level. The call sets error afresh, so a folder
      // that could not be created shows up as a failed copy.
      fs::copy(package, volume / kFolderSetting / "GeoData", fs::copy_options::recursive, error);
      return !error;
    };
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void OpenUpdateNow() {
    ASSERT_TRUE(session_->Run("PressHardwareKey(HOME)").Ok());
    // The screen id is read once after each step, without polling, so each command must have taken
    // effect by the time it returns.
    ASSERT_EQ(session_->CurrentScreenId(), kHome);
    ASSERT_TRUE(session_->Tap("Support").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kSupport);
    // "Update Software" is the support screen's first button and has the focus.
    ASSERT_TRUE(session_->Run("PressHardwareKey(ACTION)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), kUpdateNow);
  }
  bool QuestionShown() { return session_->Value("MessageBox", "IsVisible") == "True"; }
  // Taps "Update" until the manual update starts (usable once the check has listed the offer).
  bool StartManualUpdate() {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
      // A refused tap ends the attempt at once; a tap that is accepted but starts nothing is
      // repeated until the deadline.
      if (!session_->Tap("Update").Ok()) return false;
      if (session_->WaitForTrace(kManualUpdateStarted, 200)) return true;
    }
    return false;
  }
  std::string TrailOfTrace() const {
    const std::string trace = session_->Trace();
    // Keeps the last 6000 characters: a trace of 10000 starts at 4000, a shorter one at 0. The
    // size test comes first because the unsigned subtraction would wrap.
    return trace.substr(trace.size() > 6000 ? trace.size() - 6000 : 0);
  }

  fs::path work_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ExternalUpdateFolderScenario, TheFolderOnTheVolumeIsCopiedAndGeoDataInstalledFromIt) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ASSERT_NO_FATAL_FAILURE(OpenUpdateNow());
  ASSERT_TRUE(StartManualUpdate()) << TrailOfTrace();
  const fs::path volume = session_->DeviceRoot() / "Mounted Volume";
  // Every question is answered "Yes" ("No" has the focus, "Yes" is to its right) until the
  // unpacked GeoData is there.
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  // version.txt is the sign of completion. While it is missing or partly written it merely
  // differs, so the loop goes on; after a timeout the check below reports the failure.
  while (ReadFile(volume / "GeoData" / "version.txt") != "2.0.0.0\n" && Clock::now() < deadline) {
    if (QuestionShown()) {
      (void)session_->Run("PressHardwareKey(RIGHT)");
      (void)session_->Run("PressHardwareKey(ACTION)");
      // Looks again without the pause, since another question may follow directly.
      continue;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(ReadFile(volume / "GeoData" / "version.txt"), "2.0.0.0\n") << TrailOfTrace();
  // Compared inside EXPECT_TRUE so that a mismatch does not print 40000 characters.
  EXPECT_TRUE(ReadFile(volume / "GeoData" / "Grids" / "grid.bin") == std::string(40000, 'g'));
  // The repository files a part under its UUID and then its version.
  const fs::path stored = volume / "YQ Data" / "UpdateService" / kGeoData / "2.0.0.0";
  EXPECT_TRUE(ReadFile(stored / "GeoData.zip") == ReadFile(Package() / "GeoData.zip")) << "the copy in the repository";
  const std::string trace = session_->Trace();
  EXPECT_EQ(trace.find("Can not copy file"), std::string::npos) << TrailOfTrace();
  // Shows that the zip was taken from the configured folder: the trace must contain
  // "/Updates/KP4/GeoData/GeoData.zip>>".
  EXPECT_NE(trace.find("/" + std::string(kFolderSetting) + "/GeoData/GeoData.zip>>"), std::string::npos)
      << TrailOfTrace();
}

}  // namespace
