/*
 * Connects a forked simulator with an environment that commands and helpers can use directly. The
 * simulator reports its port on standard output, and Url turns that into the address a test puts
 * into its endpoint. SetUp prepares keys, model and short time-outs, and MakeOffer writes signed
 * folders below Offers(), which tests pass to the simulator as its root.
 */
#pragma once
// A device of its own per test (from the repository tests), an update-service simulator process
// on loopback serving a folder of offers, and signing keys made at test time.

#include "RepositoryFixture.h"

#include "SoftwareUpdate/Repository/DeviceRoots.h"
#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PackageSignature.h"
#include "SoftwareUpdate/Service/UpdateServiceEnvironment.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace ServiceTest {

namespace fs = std::filesystem;
namespace App = WQDom::DomainModelNS::ApplicationNS;

constexpr const char* kUuid = "6f1c2b3a-0000-4000-8000-00000000abcd";

// update-service-sim started with the given arguments; killed and waited for when
// the object goes.
class SimProcess {
 public:
  // Returns only after the child has printed its port line or closed its output, so a test can
  // connect at once. If the pipe, the fork or the program fails, the port stays 0.
  explicit SimProcess(const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv;
      static std::string program = UPDATE_SERVICE_SIM;
      argv.push_back(&program[0]);
      // execv wants writable char pointers, so the arguments are copied into strings that live
      // until the call.
      std::vector<std::string> copy = arguments;
      for (std::string& argument : copy) argv.push_back(&argument[0]);
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      // Reached only if execv fails. _exit keeps the child from running the exit handlers it
      // inherited from the test process.
      _exit(127);
    }
    // The parent must drop its write end, or fgets would never see the end of the output of a
    // child that died early.
    close(out[1]);
    FILE* read = fdopen(out[0], "r");
    char line[64] = {0};
    if (read && std::fgets(line, sizeof line, read)) std::sscanf(line, "PORT %d", &port_);
    if (read) std::fclose(read);
  }
  ~SimProcess() {
    // The test matters after a failed fork: kill with -1 would signal every process the user may
    // signal.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
  }
  int Port() const { return port_; }
  std::string Url(const std::string& scheme = "http", const std::string& host = "127.0.0.1") const {
    return scheme + "://" + host + ":" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi";
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

class ServiceFixture : public RepositoryTest::DeviceFixture {
 protected:
  void SetUp() override {
    DeviceFixture::SetUp();
    ASSERT_EQ(Shell("openssl genpkey -algorithm ed25519 -out '" + Key() + "'"), 0);
    ASSERT_EQ(Shell("openssl pkey -in '" + Key() + "' -pubout -out '" + PublicKey() + "'"), 0);
    model = std::make_unique<App::KP4DomainModel>(&App::GetInternalRepositoryDirectory, &App::GetCardRepositoryDirectory);
    // The environment holds a plain pointer to the model. The model is declared first, so it is
    // destroyed last.
    environment.repository = model.get();
    environment.machineId = [] { return std::string("SN-0042"); };
    environment.trust.publicKeyFile = PublicKey();
    environment.endpoint.timeouts.connectSeconds = 5;
    environment.endpoint.timeouts.sendSeconds = 5;
    environment.endpoint.timeouts.receiveSeconds = 5;
    environment.endpoint.receiveWaitMs = 2000;
  }

  std::string Key() const { return (root / "signer.pem").string(); }
  std::string PublicKey() const { return (root / "signer.pub").string(); }
  fs::path Offers() const { return root / "offers"; }
  fs::path OfferFolder(const std::string& version, const std::string& uuid = kUuid) const {
    return Offers() / uuid / version;
  }

  // A signed offer of two files (one in a sub-folder).
  void MakeOffer(const std::string& version, const std::string& uuid = kUuid, std::size_t size = 70000) {
    std::string payload(size, '\0');
    // The bytes run 7, 138, 18 and so on (2 * 131 + 7 = 269, less 251), repeating after 251, so a
    // lost or shifted block shows up in a comparison.
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<char>((i * 131 + 7) % 251);
    Write(OfferFolder(version, uuid) / "firmware.bin", payload);
    Write(OfferFolder(version, uuid) / "docs" / "notes.txt", "release notes " + version + "\n");
    Write(Offers() / uuid / "name.txt", "Board firmware\n");
    // Signing comes after both files are written. name.txt lies beside the version folder and so
    // outside what is signed.
    ASSERT_TRUE(App::PackageSignature::SignFolder(Key(), OfferFolder(version, uuid).string(), uuid,
                                                  Util::CVersion(std::wstring(version.begin(), version.end()))));
  }

  std::unique_ptr<App::KP4DomainModel> model;
  ExtgSOAP::UpdateServiceHelper::UpdateServiceEnvironment environment;
};

}  // namespace ServiceTest
