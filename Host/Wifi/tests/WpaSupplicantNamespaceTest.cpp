// The wpa_supplicant backend against the real wpa_supplicant (wired driver) on a veth pair in a
// network namespace of its own: the network-list commands and the status. Needs root and
// `ip netns`; skipped with the reason otherwise.

#include "Wifi/Psk.h"
#include "Wifi/WifiCodes.h"
#include "Wifi/WpaSupplicantService.h"

#include "PskNetwork.h"
#include "Support/WaitFor.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Host::Wifi;

namespace {

// Gives the command's exit code, or -1 when it did not exit normally, so callers need only compare
// with 0. The output is thrown away.
int Shell(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Owns a temporary folder, a network namespace and the supplicant running in it. Start() may stop
// at any step: the destructor undoes just what was reached, going by pid_ and made_.
class NamespaceSupplicant {
 public:
  NamespaceSupplicant() {
    static std::atomic<int> next{0};
    // The process id keeps parallel test runs apart and the counter keeps objects of one run
    // apart: the first in process 812 is "yqwifi812n0".
    name_ = "yqwifi" + std::to_string(::getpid()) + "n" + std::to_string(next.fetch_add(1));
    char pattern[] = "/tmp/yq-wpa-real-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  ~NamespaceSupplicant() {
    // pid_ stays -1 until the fork, and kill(-1) would signal every process root may reach.
    // Waiting for the child ends its use of the namespace and folder before both are removed.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
    if (made_) Shell("ip netns del " + name_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // Empty on success, else why it cannot run here.
  std::string Start() {
    if (::geteuid() != 0) return "needs root (network namespaces)";
    if (::access("/usr/sbin/wpa_supplicant", X_OK) != 0) return "wpa_supplicant (wpasupplicant) is not installed";
    if (Shell("ip netns add " + name_) != 0) return "ip netns add failed here";
    // Set as soon as the namespace exists, so a failure in a later step still gets it deleted.
    made_ = true;
    const std::string in = "ip netns exec " + name_ + " ";
    if (Shell(in + "ip link add yqw0 type veth peer name yqw1") != 0 || Shell(in + "ip link set yqw0 up") != 0 ||
        Shell(in + "ip link set yqw1 up") != 0)
      return "cannot make a veth pair in the namespace";
    const std::string control = folder_ + "/control";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child reads it.
    std::ofstream(folder_ + "/wpa.conf") << "ctrl_interface=" << control << "\nap_scan=0\n";
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
      }
      // Without -B the supplicant stays in the foreground, and `ip netns exec` replaces itself
      // with it, so pid_ is the supplicant's own process.
      const std::string config = folder_ + "/wpa.conf";
      ::execlp("ip", "ip", "netns", "exec", name_.c_str(), "wpa_supplicant", "-D", "wired", "-i", "yqw0", "-c",
               config.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The socket is a path in the file system, which a network namespace does not hide, so the
    // test can reach it from outside.
    if (!TestSupport::WaitFor([&] { return std::filesystem::exists(control + "/yqw0"); }, 20000))
      return "wpa_supplicant did not open its control socket";
    return {};
  }
  std::string Control() const { return folder_ + "/control"; }

 private:
  std::string name_;
  std::string folder_;
  bool made_ = false;
  pid_t pid_ = -1;
};

}  // namespace

TEST(WpaSupplicantNamespaceTest, NetworkListAndStatusOnARealSupplicant) {
  NamespaceSupplicant supplicant;
  const std::string why = supplicant.Start();
  if (!why.empty()) GTEST_SKIP() << why;
  WpaSupplicantService service(supplicant.Control(), std::chrono::milliseconds(5000));

  std::vector<std::string> names;
  ASSERT_TRUE(service.ListInterfaces(names));
  EXPECT_EQ(names, std::vector<std::string>{"yqw0"});
  std::vector<std::string> ssids;
  ASSERT_TRUE(service.QueryPreferred("yqw0", ssids));
  EXPECT_TRUE(ssids.empty());

  PskBytes psk{};
  // The quotes inside the SSID check that it survives the way to the supplicant and back
  // unchanged.
  ASSERT_TRUE(DerivePsk("office-pass", "Office \"1\"", psk));
  const PreferredNetwork office = WifiTest::PskNetwork("Office \"1\"", psk);
  ASSERT_TRUE(service.AddPreferredFirst("yqw0", office));
  PreferredNetwork open;
  open.ssid = "Cafe";
  ASSERT_TRUE(ParseBssid("02:00:00:00:00:02", open.bssid));
  open.hasBssid = true;
  ASSERT_TRUE(service.AddPreferredFirst("yqw0", open));
  ASSERT_TRUE(service.QueryPreferred("yqw0", ssids));
  // The list keeps the order of adding, although "Cafe" has the higher priority.
  EXPECT_EQ(ssids, (std::vector<std::string>{"Office \"1\"", "Cafe"}));
  std::string reply;
  // Network ids count from 0, so "Office" is 0 and "Cafe" is 1.
  ASSERT_TRUE(service.Command("yqw0", "GET_NETWORK 1 priority", reply));
  EXPECT_EQ(reply, "2") << "the network added last goes first";
  ASSERT_TRUE(service.Command("yqw0", "GET_NETWORK 1 bssid", reply));
  EXPECT_EQ(reply, "02:00:00:00:00:02");

  Association association;
  EXPECT_TRUE(service.QueryAssociation("yqw0", association));
  EXPECT_TRUE(service.Enable("yqw0"));
  ASSERT_TRUE(service.ClearPreferred("yqw0"));
  // ssids still holds two names here, so the query must also replace old content.
  ASSERT_TRUE(service.QueryPreferred("yqw0", ssids));
  EXPECT_TRUE(ssids.empty());
}
