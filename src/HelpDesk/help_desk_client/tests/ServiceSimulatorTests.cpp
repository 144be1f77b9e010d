// The help-desk client against the simulator program on loopback: a message with two files
// recorded in order with their sizes and stored locally, faults, a stall inside the time-out,
// and https with a test certificate authority.

#include "CategoryLog.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"

#include "SpawnedPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using NSHelpDeskServiceClasses::CAttachment;
using NSHelpDeskServiceClasses::CConversation;
using NSHelpDeskServiceClasses::CMessage;

// The random number in the name keeps two runs at the same time from sharing a folder. For example
// "yq-helpdesk-sim" becomes "yq-helpdesk-sim-" plus a number under the system's temporary folder.
// Removing the folder is left to the caller.
fs::path UniqueDir(const char* what) {
  const fs::path dir = fs::temp_directory_path() / (std::string(what) + "-" + std::to_string(std::random_device()()));
  fs::create_directories(dir);
  return dir;
}

// A file that does not exist gives an empty list and no error, so the checks on the line count
// also catch a log that was not written.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The simulator program with its own log; killed with the object.
class Sim {
 public:
  // The extra arguments follow the log option, so a test can add a fault or the TLS files. The
  // port stays a member because Endpoint builds the address from it. The tests stop at once when
  // it is 0, since no request could then reach the simulator.
  explicit Sim(const fs::path& dir, std::vector<std::string> extra = {}) : log(dir / "requests.log") {
    std::vector<std::string> args = {HELPDESK_SERVICE_SIM, "--log", log.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    port = HelpDeskTest::SpawnAndReadPort(std::move(args), pid);
  }
  ~Sim() { HelpDeskTest::KillSpawned(pid); }
  std::string Endpoint(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/cgi-bin/wqgnss/cgi";
  }
  fs::path log;
  pid_t pid = -1;
  int port = 0;
};

// Collects event codes under a mutex, so events may arrive on another thread than the one waiting
// in Until. Each test declares its Codes before the client, so the client is destroyed first even
// when a failed ASSERT leaves the test before Unsubscribe.
class Codes : public CModuleEventListener {
 public:
  void doOnModuleEvent(const IModuleEvent& event) override {
    // Events of another module or code type fail the cast and are passed over, so the lists
    // compared in the tests hold this client's codes alone.
    const auto* typed =
        dynamic_cast<const CModuleEvent<kHelpDeskModuleType, HelpDeskServiceClient::Traits::TE_EventCode>*>(&event);
    if (typed == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex);
    codes.push_back(typed->GetEventCode());
    changed.notify_all();
  }
  // The codes up to the first of `ends`; empty after 20 s.
  std::vector<int> Until(std::initializer_list<int> ends) {
    std::unique_lock<std::mutex> lock(mutex);
    // Searches the whole list, not just its newest entry, so an end code that came before the wait
    // began, or that has others behind it, still ends the wait.
    auto ended = [&] {
      for (int code : codes)
        for (int end : ends)
          if (code == end) return true;
      return false;
    };
    changed.wait_for(lock, std::chrono::seconds(20), ended);
    std::vector<int> seen;
    // The swap empties the collection, so the next Until sees later events only. That is why one
    // listener can serve several requests in a test, each compared with its own short list.
    seen.swap(codes);
    return seen;
  }

 private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> codes;
};

class SimTest : public ::testing::Test {
 protected:
  // The registry keeps a function that reads dir through this, and asks it each time a thread's
  // database is first made. dir is declared before registry and so is ready first. Every test gets
  // its own data folder and thus its own database file.
  SimTest()
      : dir(UniqueDir("yq-helpdesk-sim")),
        registry([this] { return (dir / "data").wstring(); }, fs::path(YQ_TEST_HELPDESK_TEMPLATE).wstring()) {
    fs::create_directories(dir / "data");
  }
  ~SimTest() override {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test program.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  // Two seconds for each phase keep the fault tests quick and stay far below the 8000 ms stall
  // used further down.
  ExtgSOAP::Timeouts Short() const {
    ExtgSOAP::Timeouts t;
    t.connectSeconds = t.sendSeconds = t.receiveSeconds = 2;
    return t;
  }
  fs::path dir;
  WQDomHelpDesk::HelpDeskDataBaseRegistry registry;
};

TEST_F(SimTest, AMessageWithTwoFilesIsRecordedInOrderAndStored) {
  Sim sim(dir);
  ASSERT_NE(sim.port, 0);
  // The sizes differ, 1000 and 70000 bytes, so the log fields checked below cannot match if the
  // two files change places.
  std::ofstream(dir / "a.jpg", std::ios::binary) << std::string(1000, 'a');
  std::ofstream(dir / "b.wav", std::ios::binary) << std::string(70000, 'b');
  std::vector<CAttachment> files(2);
  files[0].path = (dir / "a.jpg").string();
  files[0].name = "a.jpg";
  files[1].path = (dir / "b.wav").string();
  files[1].name = "b.wav";
  files[1].type = NSHelpDeskServiceClasses::kUserAudio;
  Codes codes;
  HelpDeskServiceClient client(sim.Endpoint(), "SYS-9", registry, Short(), [] {});
  client.Subscribe(&codes);
  CMessage message;
  message.text = "hello";
  message.type = "Customer";
  ASSERT_EQ(0, client.CreateMessage(CConversation{"0", "", "", ""}, message, files));
  // In these tests a message request ends with 13, 14 or 15. Waiting for any of the three lets a
  // failed request show its code at once instead of using up the 20 seconds.
  std::vector<int> seen = codes.Until({13, 14, 15});
  EXPECT_EQ(seen.back(), 15);
  // An end event does not by itself show that the handler has finished the command. Waiting for
  // idle first keeps the result of the next request from depending on timing.
  client.GetCommandHandler().WaitIdle();
  ASSERT_EQ(0, client.GetConversation(CConversation()));
  EXPECT_EQ(codes.Until({5, 6, 7}).back(), 7);
  client.GetCommandHandler().WaitIdle();
  client.Unsubscribe(&codes);

  const auto lines = Lines(sim.log);
  ASSERT_EQ(lines.size(), 2u);
  std::istringstream fields(lines[0]);
  std::vector<std::string> f;
  // The log line is split at tabs into f[0] to f[8]. getline yields no field after a final tab,
  // but the last one here still holds "receivername=", so the count is 9.
  for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
  ASSERT_EQ(f.size(), 9u) << lines[0];
  EXPECT_EQ(f[0], "CreateMessage");
  EXPECT_EQ(f[1], "machineid=SYS-9");
  EXPECT_EQ(f[3], "text=hello");
  EXPECT_EQ(f[4], "attachments=2");
  EXPECT_NE(f[5].find("|*/*|1000|a.jpg|1000"), std::string::npos) << f[5];
  EXPECT_NE(f[6].find("|*/*|70000|b.wav|70000"), std::string::npos) << f[6];
  EXPECT_EQ(f[8], "receivername=");  // no device state source: no receiver name
  // rfind with position 0 can match at the start of the line only, so a result of 0 means "begins
  // with". Whatever follows the conversation id is left open.
  EXPECT_EQ(lines[1].rfind("GetConversation\tmachineid=SYS-9\tconversationid=0", 0), 0u);

  // The returned message is in the local database.
  std::vector<CMessage> stored;
  // A second object reads through the same registry, and so from the same data folder. The message
  // it finds must therefore have come from the database file and not from the client's memory.
  NSHelpDeskServiceClasses::HelpDeskWebOperations local(sim.Endpoint(), "SYS-9", registry);
  local.ReadMessagesFromDB(stored);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].messageId, "m1");
  EXPECT_EQ(stored[0].text, "hello");
}

TEST_F(SimTest, FaultsEndInTheRequestsErrorOrRefusalEvent) {
  // Each row pairs a fault given to the simulator with the code that must end the request:
  // "access_is_denied" gives 14, the other three give 13.
  const struct {
    const char* fault;
    int last;
  } cases[] = {{"soap-fault", 13}, {"access_is_denied", 14}, {"nil-body", 13}, {"close", 13}};
  for (const auto& c : cases) {
    Sim sim(dir, {"--fault", c.fault});
    ASSERT_NE(sim.port, 0);
    Codes codes;
    HelpDeskServiceClient client(sim.Endpoint(), "SYS-9", registry, Short(), [] {});
    client.Subscribe(&codes);
    ASSERT_EQ(0, client.CreateMessage(CConversation{"0", "", "", ""}, CMessage()));
    // The whole list is compared, so exactly 12 and then the end code must come. A repeated or
    // additional event up to that point fails the case, and c.fault names it.
    EXPECT_EQ(codes.Until({13, 14, 15}), (std::vector<int>{12, c.last})) << c.fault;
    client.GetCommandHandler().WaitIdle();
    client.Unsubscribe(&codes);
  }
}

// A failed message is the one web request whose fault is written down, in the default category.
TEST_F(SimTest, TheFaultOfAFailedMessageIsLoggedInTheDefaultCategory) {
  Sim sim(dir, {"--fault", "soap-fault"});
  ASSERT_NE(sim.port, 0);
  HelpDeskServiceClient client(sim.Endpoint(), "SYS-9", registry, Short(), [] {});
  HelpDeskTest::CategoryLog lines(Util::LogDefault);
  ASSERT_EQ(0, client.CreateMessage(CConversation{"0", "", "", ""}, CMessage()));
  // There is no listener here, so waiting for idle is what ensures the command has run before the
  // captured text is searched.
  client.GetCommandHandler().WaitIdle();
  EXPECT_NE(lines.Text().find("simulated fault"), std::string::npos) << lines.Text();
}

TEST_F(SimTest, AStalledServiceFailsWithinTheTimeOutAndTheNextRequestIsAdmitted) {
  // The stall of 8 seconds is longer than both the 2 second time-out and the 6 second limit
  // checked below. Ending in time therefore shows that the client gave up by itself and did not
  // wait for the answer.
  Sim sim(dir, {"--fault", "stall", "--stall-ms", "8000"});
  ASSERT_NE(sim.port, 0);
  Codes codes;
  HelpDeskServiceClient client(sim.Endpoint(), "SYS-9", registry, Short(), [] {});
  client.Subscribe(&codes);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(0, client.GetConversations());
  EXPECT_EQ(codes.Until({1, 2, 3}), (std::vector<int>{0, 1}));
  client.GetCommandHandler().WaitIdle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
  // A result of 0 shows the failed request no longer blocks the handler. This read ends with the
  // single code 28.
  EXPECT_EQ(0, client.ReadMessagesFromDB());
  EXPECT_EQ(codes.Until({28}), (std::vector<int>{28}));
  client.GetCommandHandler().WaitIdle();
  client.Unsubscribe(&codes);
}

TEST_F(SimTest, HttpsWithATestCertificateAuthority) {
  const fs::path key = dir / "key.pem", certificate = dir / "cert.pem";
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
                              "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                              key.string() + "' -out '" + certificate.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "openssl cannot make a test certificate";
  Sim sim(dir, {"--tls", certificate.string(), key.string()});
  ASSERT_NE(sim.port, 0);
  Codes codes;
  HelpDeskServiceClient client(sim.Endpoint("https"), "SYS-9", registry, Short(), [] {});
  client.Subscribe(&codes);
  // Not trusted by the system's bundle: refused.
  ASSERT_EQ(0, client.GetConversations());
  EXPECT_EQ(codes.Until({1, 2, 3}), (std::vector<int>{0, 1}));
  client.GetCommandHandler().WaitIdle();
  client.SetCaBundle(certificate.string());
  ASSERT_EQ(0, client.GetConversations());
  // The same request to the same simulator now ends with 3 instead of 1. The bundle set in between
  // is the one thing that changed.
  EXPECT_EQ(codes.Until({1, 2, 3}), (std::vector<int>{0, 3}));
  client.GetCommandHandler().WaitIdle();
  client.Unsubscribe(&codes);
  // Two requests were made but one is logged: the refused connection broke off before a request
  // was recorded.
  EXPECT_EQ(Lines(sim.log).size(), 1u);
}

}  // namespace

TEST_F(SimTest, TheMachineIdIsAskedForEveryRequestOnceKnown) {
  Sim sim(dir);
  ASSERT_NE(sim.port, 0);
  Codes codes;
  std::mutex idLock;
  std::string serial;  // the receiver's serial number is learnt after start-up
  HelpDeskServiceClient client(sim.Endpoint(), "SYS-9", registry, Short(), [] {});
  // The source may be called from another thread, so it takes the lock that also guards the change
  // below. Both captured variables are declared before the client and so outlive it.
  client.SetMachineIdSource([&] {
    std::lock_guard<std::mutex> guard(idLock);
    return serial;
  });
  client.Subscribe(&codes);
  ASSERT_EQ(0, client.GetConversations());
  // The codes are dropped here; the call serves to wait for the end and to empty the list for the
  // second request.
  codes.Until({1, 2, 3});
  client.GetCommandHandler().WaitIdle();
  {
    std::lock_guard<std::mutex> guard(idLock);
    serial = "KP4-77";
  }
  ASSERT_EQ(0, client.GetConversations());
  codes.Until({1, 2, 3});
  client.GetCommandHandler().WaitIdle();
  client.Unsubscribe(&codes);

  const auto lines = Lines(sim.log);
  ASSERT_EQ(lines.size(), 2u);
  // While the source returns an empty text the client sends the id it was built with, SYS-9. After
  // the serial is set, the same client sends KP4-77 without being made anew.
  EXPECT_EQ(lines[0].rfind("GetConversationList\tmachineid=SYS-9", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("GetConversationList\tmachineid=KP4-77", 0), 0u) << lines[1];
}
