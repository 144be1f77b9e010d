#include "SoftwareUpdate/UpdateServiceMessages/UpdateServiceProxy.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace cppUpdateServiceNS;

// The recording peer: records the raw request and answers a canned HTTP body.
class RecordingPeer {
 public:
  RecordingPeer(const fs::path& folder, const std::string& answer) : folder_(folder) {
    fs::create_directories(folder);
    std::ofstream(folder / "answer.xml", std::ios::binary) << answer;
    Start("python3 '" UPDATE_RECORDING_PEER "' '" + folder.string() + "' '" + (folder / "answer.xml").string() + "'");
  }
  // Any peer program that prints "PORT <n>" and records request-1.bin in the folder.
  RecordingPeer(const fs::path& folder, const char*, const std::string& commandLine) : folder_(folder) {
    fs::create_directories(folder);
    Start(commandLine);
  }
  void Start(const std::string& commandLine) {
    const std::string command = commandLine + " & echo $!";
    pipe_ = popen(command.c_str(), "r");
    char line[64] = {0};
    if (pipe_ && std::fgets(line, sizeof line, pipe_)) pid_ = std::atoi(line);
    if (pipe_ && std::fgets(line, sizeof line, pipe_)) std::sscanf(line, "PORT %d", &port_);
  }
  ~RecordingPeer() {
    if (pid_ > 0) std::system(("kill " + std::to_string(pid_)).c_str());
    if (pipe_) pclose(pipe_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi"; }
  std::string Request() const {
    std::ifstream in(folder_ / "request-1.bin", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  fs::path folder_;
  FILE* pipe_ = nullptr;
  int pid_ = 0;
  int port_ = 0;
};

std::string Envelope(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:u=\"http://update.kelvo.example/schemas/soap/UpdateService\"><SOAP-ENV:Body>" +
         body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class WireTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = fs::temp_directory_path() / ("yq-upd-wire-" + std::to_string(std::random_device()())); }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(WireTest, GetUpdateInfoRequestMatchesTheSchemaAndTheAnswerIsRead) {
  RecordingPeer peer(folder,
                     Envelope("<u:UpdateInfoResponse><u:UpdateInfoResponseBODY><u:AuthStatus>access_is_denied"
                              "</u:AuthStatus><u:UpdateInfoResponsePart UUID=\"x\"><u:ApplicationStatus>noupdate"
                              "</u:ApplicationStatus></u:UpdateInfoResponsePart><u:Unexpected/>"
                              "<u:UpdateInfoResponsePart UUID=\"y\"/></u:UpdateInfoResponseBODY>"
                              "</u:UpdateInfoResponse>"));
  ExtgSOAP::UpdateServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
  auto* request = soap_new__xUpdateServiceNS2__UpdateInfoRequest(proxy.soap);
  request->UpdateInfoRequestBODY = soap_new_xUpdateServiceNS2__UpdateInfoRequestBODY(proxy.soap);
  request->UpdateInfoRequestBODY->Credential = soap_new_xUpdateServiceNS2__Credential(proxy.soap);
  request->UpdateInfoRequestBODY->Credential->machineid = "SN<1>";
  request->UpdateInfoRequestBODY->Credential->mode = xUpdateServiceNS2__mode__prerelease;
  auto* part = soap_new_xUpdateServiceNS2__UpdateInfoRequestPart(proxy.soap);
  part->UUID = "6f1c2b3a-0000-4000-8000-00000000abcd";
  request->UpdateInfoRequestBODY->UpdateInfoRequestPart.push_back(part);
  auto* response = soap_new__xUpdateServiceNS2__UpdateInfoResponse(proxy.soap);
  ASSERT_EQ(proxy.GetUpdateInfo(request, response), SOAP_OK);
  ASSERT_TRUE(response->UpdateInfoResponseBODY);
  EXPECT_EQ(response->UpdateInfoResponseBODY->AuthStatus, 2);
  ASSERT_EQ(response->UpdateInfoResponseBODY->UpdateInfoResponsePart.size(), 2u);
  EXPECT_EQ(response->UpdateInfoResponseBODY->UpdateInfoResponsePart[0]->ApplicationStatus, 1);
  EXPECT_EQ(response->UpdateInfoResponseBODY->UpdateInfoResponsePart[1]->ApplicationStatus, 0);

  const std::string raw = peer.Request();
  EXPECT_NE(raw.find("SOAPAction: \"http://update.kelvo.example/UpdateService?action=GetUpdateInfo\""),
            std::string::npos);
  EXPECT_NE(raw.find("<xUpdateServiceNS2:machineid>SN&lt;1&gt;</xUpdateServiceNS2:machineid>"), std::string::npos);
  EXPECT_NE(raw.find("<xUpdateServiceNS2:mode>prerelease</xUpdateServiceNS2:mode>"), std::string::npos);
  EXPECT_EQ(raw.find("xsi:type"), std::string::npos);
  EXPECT_EQ(raw.find("<xUpdateServiceNS2:Version"), std::string::npos);
  // The request element alone, against the schema the stub compiler wrote.
  std::ofstream(folder / "request.xml", std::ios::binary) << raw.substr(raw.find("\r\n\r\n") + 4);
  const std::string extract =
      "python3 -c \"import sys, xml.etree.ElementTree as E; "
      "e = E.parse(sys.argv[1]).getroot().find('.//{*}UpdateInfoRequest'); "
      "open(sys.argv[2], 'wb').write(E.tostring(e))\" '" +
      (folder / "request.xml").string() + "' '" + (folder / "element.xml").string() + "'";
  ASSERT_EQ(std::system(extract.c_str()), 0);
  const std::string validate = "xmllint --noout --schema '" UPDATE_SCHEMA_DIR "/xUpdateServiceNS2.xsd' '" +
                               (folder / "element.xml").string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(validate.c_str()), 0);
}

// How the service's status words read: a missing or empty status keeps its default, the table's
// words are matched exactly, letter case included, and any other number is taken as it is (a
// status the strategies then name as none of theirs). Empty text inside the element, a word
// outside the table and a number with more after it fail the whole answer.
TEST_F(WireTest, StatusWordsReadAsTheServiceMeansThem) {
  struct Case {
    const char* auth;
    const char* partStatus;
    int result;
    int authValue;
    int partValue;
  };
  const Case cases[] = {
      {"", "", SOAP_OK, 0, 0},
      {"<u:AuthStatus/>", "", SOAP_OK, 0, 0},
      {"", "<u:ApplicationStatus/>", SOAP_OK, 0, 0},
      {"<u:AuthStatus></u:AuthStatus>", "", SOAP_TYPE, 0, 0},
      {"<u:AuthStatus>access_is_denied</u:AuthStatus>", "<u:ApplicationStatus>unknownapplication</u:ApplicationStatus>",
       SOAP_OK, 2, 2},
      {"<u:AuthStatus>1</u:AuthStatus>", "<u:ApplicationStatus>1</u:ApplicationStatus>", SOAP_OK, 1, 1},
      {"<u:AuthStatus>7</u:AuthStatus>", "", SOAP_OK, 7, 0},
      {"", "<u:ApplicationStatus>9</u:ApplicationStatus>", SOAP_OK, 0, 9},
      {"", "<u:ApplicationStatus>1x</u:ApplicationStatus>", SOAP_TYPE, 0, 0},
      {"<u:AuthStatus>Successful</u:AuthStatus>", "", SOAP_TYPE, 0, 0},
      {"<u:AuthStatus>successful</u:AuthStatus>", "<u:ApplicationStatus>later</u:ApplicationStatus>", SOAP_TYPE, 0, 0},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(index);
    RecordingPeer peer(folder / std::to_string(index++),
                       Envelope(std::string("<u:UpdateInfoResponse><u:UpdateInfoResponseBODY>") + c.auth +
                                "<u:UpdateInfoResponsePart UUID=\"x\">" + c.partStatus +
                                "</u:UpdateInfoResponsePart></u:UpdateInfoResponseBODY></u:UpdateInfoResponse>"));
    ExtgSOAP::UpdateServiceProxy proxy;
    ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
    auto* request = soap_new__xUpdateServiceNS2__UpdateInfoRequest(proxy.soap);
    auto* response = soap_new__xUpdateServiceNS2__UpdateInfoResponse(proxy.soap);
    ASSERT_EQ(proxy.GetUpdateInfo(request, response), c.result);
    if (c.result != SOAP_OK) continue;
    ASSERT_TRUE(response->UpdateInfoResponseBODY);
    EXPECT_EQ(static_cast<int>(response->UpdateInfoResponseBODY->AuthStatus), c.authValue);
    ASSERT_EQ(response->UpdateInfoResponseBODY->UpdateInfoResponsePart.size(), 1u);
    EXPECT_EQ(static_cast<int>(response->UpdateInfoResponseBODY->UpdateInfoResponsePart[0]->ApplicationStatus),
              c.partValue);
  }
}

// An unknown child inside the answer is skipped; an element after the answer that no type of the
// service names fails the whole read.
TEST_F(WireTest, AnElementAfterTheAnswerThatNoTypeNamesFailsTheRead) {
  const std::string answer = "<u:UpdateInfoResponse><u:extra><u:a>1</u:a></u:extra><u:UpdateInfoResponseBODY>"
                             "<u:AuthStatus>access_is_denied</u:AuthStatus></u:UpdateInfoResponseBODY>"
                             "</u:UpdateInfoResponse>";
  for (const bool trailing : {false, true}) {
    SCOPED_TRACE(trailing);
    RecordingPeer peer(folder / (trailing ? "trailing" : "alone"), Envelope(answer + (trailing ? "<u:other/>" : "")));
    ExtgSOAP::UpdateServiceProxy proxy;
    ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
    auto* request = soap_new__xUpdateServiceNS2__UpdateInfoRequest(proxy.soap);
    auto* response = soap_new__xUpdateServiceNS2__UpdateInfoResponse(proxy.soap);
    const int result = proxy.GetUpdateInfo(request, response);
    if (trailing) {
      EXPECT_NE(result, SOAP_OK);
      continue;
    }
    ASSERT_EQ(result, SOAP_OK);
    ASSERT_TRUE(response->UpdateInfoResponseBODY);
    EXPECT_EQ(static_cast<int>(response->UpdateInfoResponseBODY->AuthStatus), 2);
  }
}

TEST_F(WireTest, ServerFaultIsAnsweredWithItsClassAndTexts) {
  RecordingPeer peer(folder, Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>down"
                                      "</faultstring><detail>later</detail></SOAP-ENV:Fault>"));
  ExtgSOAP::UpdateServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
  auto* request = soap_new__xUpdateServiceNS2__UpdateInfoRequest(proxy.soap);
  auto* response = soap_new__xUpdateServiceNS2__UpdateInfoResponse(proxy.soap);
  EXPECT_EQ(proxy.GetUpdateInfo(request, response), SOAP_SVR_FAULT);
  EXPECT_EQ(proxy.FaultString(), "down");
  EXPECT_EQ(proxy.FaultDetail(), "later");
  // A null body pointer goes out as a nil element.
  EXPECT_NE(peer.Request().find("<xUpdateServiceNS2:UpdateInfoRequestBODY xsi:nil=\"true\"/>"), std::string::npos);
}

// The download's answer elements stand straight in the Body: an empty Body is no answer and fails
// the call with SOAP_NO_TAG, rather than a success that carries nothing.
TEST_F(WireTest, AnEmptyBodyFailsTheDownload) {
  RecordingPeer peer(folder / "empty", Envelope(""));
  ExtgSOAP::UpdateServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
  proxy.SetDownloadFolder(folder.string());
  auto* request = soap_new__xUpdateServiceNS2__DownloadUpdateRequest(proxy.soap);
  __xUpdateServiceNS1__DownloadUpdateResponse response{};
  EXPECT_EQ(proxy.DownloadUpdateWithAttachments(request, response), SOAP_NO_TAG);
  EXPECT_EQ(response.xUpdateServiceNS2__DownloadUpdateResponse, nullptr);
}

TEST_F(WireTest, HandBuiltDimeAttachmentsAreStreamedIntoTheFolder) {
  fs::create_directories(folder / "files");
  std::ofstream(folder / "one.bin", std::ios::binary) << std::string(70001, 'x');
  std::ofstream(folder / "two.bin", std::ios::binary) << "second\n";
  std::ofstream(folder / "envelope.xml", std::ios::binary)
      << Envelope("<u:DownloadUpdateResponse><u:DownloadUpdateResponseBODY><u:AuthStatus>successful</u:AuthStatus>"
                  "</u:DownloadUpdateResponseBODY></u:DownloadUpdateResponse><u:DownloadUpdateResponseFile>"
                  "<u:file href=\"one\"/><u:file href=\"two\"/></u:DownloadUpdateResponseFile>");
  RecordingPeer peer(folder / "peer", "dime",
                     "python3 '" UPDATE_DIME_PEER "' '" + (folder / "peer").string() + "' '" +
                         (folder / "envelope.xml").string() + "' one='" + (folder / "one.bin").string() + "' two='" +
                         (folder / "two.bin").string() + "'");
  ExtgSOAP::UpdateServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
  proxy.SetDownloadFolder((folder / "files").string());
  auto* request = soap_new__xUpdateServiceNS2__DownloadUpdateRequest(proxy.soap);
  __xUpdateServiceNS1__DownloadUpdateResponse response{};
  ASSERT_EQ(proxy.DownloadUpdateWithAttachments(request, response), SOAP_OK);
  ASSERT_TRUE(response.xUpdateServiceNS2__DownloadUpdateResponse);
  for (const char* name : {"one", "two"}) {
    const std::string compare = "cmp '" + (folder / "files" / name).string() + "' '" + (folder / (std::string(name) + ".bin")).string() + "'";
    EXPECT_EQ(std::system(compare.c_str()), 0) << name;
  }
  EXPECT_NE(peer.Request().find("SOAPAction: \"http://update.kelvo.example/UpdateService?action=DownloadUpdate\""),
            std::string::npos);
}

TEST_F(WireTest, HandBuiltDimeWithAnIdOutOfTheFolderIsRefused) {
  fs::create_directories(folder / "files");
  std::ofstream(folder / "one.bin", std::ios::binary) << "payload";
  std::ofstream(folder / "envelope.xml", std::ios::binary)
      << Envelope("<u:DownloadUpdateResponse/><u:DownloadUpdateResponseFile><u:file href=\"../x\"/>"
                  "</u:DownloadUpdateResponseFile>");
  RecordingPeer peer(folder / "peer", "dime",
                     "python3 '" UPDATE_DIME_PEER "' '" + (folder / "peer").string() + "' '" +
                         (folder / "envelope.xml").string() + "' ../x='" + (folder / "one.bin").string() + "'");
  ExtgSOAP::UpdateServiceProxy proxy;
  ASSERT_TRUE(proxy.SetEndpoint(peer.Url()));
  proxy.SetDownloadFolder((folder / "files").string());
  auto* request = soap_new__xUpdateServiceNS2__DownloadUpdateRequest(proxy.soap);
  __xUpdateServiceNS1__DownloadUpdateResponse response{};
  EXPECT_NE(proxy.DownloadUpdateWithAttachments(request, response), SOAP_OK);
  EXPECT_TRUE(fs::is_empty(folder / "files"));
  EXPECT_FALSE(fs::exists(folder / "x"));
}

TEST(AttachmentIdTest, OnlyPlainNamesAreFilesOfTheFolder) {
  const struct {
    const char* id;
    bool safe;
  } cases[] = {{"att-1", true}, {"a.b", true}, {"", false},   {".", false},  {"..", false},
               {"...", false},  {"../x", false}, {"a/b", false}, {"a\\b", false}, {"c:x", false}};
  for (const auto& item : cases) EXPECT_EQ(ExtgSOAP::UpdateServiceProxy::IsSafeAttachmentId(item.id), item.safe) << item.id;
}

// The sink writes the file the folder names under the id, whatever that entry is: a link there
// is written through.
TEST_F(WireTest, AnAttachmentIsWrittenThroughALinkInTheFolder) {
  fs::create_directories(folder / "files");
  fs::create_symlink(folder / "target.bin", folder / "files" / "att");
  ExtgSOAP::UpdateServiceProxy proxy;
  proxy.SetDownloadFolder((folder / "files").string());
  void* handle = proxy.Open("att", "application/octet-stream", nullptr);
  ASSERT_NE(handle, nullptr) << proxy.GetAttachmentError();
  EXPECT_EQ(proxy.Write(handle, "payload", 7), 0);
  proxy.Close(handle);
  std::ifstream in(folder / "target.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "payload");
}

// A write the system interrupts before it takes a byte ends the attachment with that error at
// once: -1, the error number in the context, no other try.
TEST_F(WireTest, AnInterruptedWriteFailsTheAttachmentWithItsError) {
  fs::create_directories(folder);
  const fs::path fifo = folder / "att";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ExtgSOAP::UpdateServiceProxy proxy;
  proxy.SetDownloadFolder(folder.string());
  void* handle = proxy.Open("att", "application/octet-stream", nullptr);
  ASSERT_NE(handle, nullptr) << proxy.GetAttachmentError();
  // A full pipe: the sink's next write waits until a signal interrupts it.
  const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(filler, 0);
  const char block[4096] = {};
  while (::write(filler, block, sizeof block) > 0) {
  }
  while (::write(filler, block, 1) > 0) {
  }
  struct sigaction interrupt {};
  struct sigaction previous {};
  interrupt.sa_handler = [](int) {};
  sigemptyset(&interrupt.sa_mask);
  interrupt.sa_flags = 0;  // no restart: the waiting write returns EINTR
  ASSERT_EQ(::sigaction(SIGUSR1, &interrupt, &previous), 0);
  std::atomic<bool> done{false};
  int result = 0;
  std::thread writer([&] {
    result = proxy.Write(handle, "x", 1);
    done = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    ::pthread_kill(writer.native_handle(), SIGUSR1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A sink that tried again would wait for room: make it, so the test ends either way.
  char drained[4096];
  while (!done) {
    if (::read(reader, drained, sizeof drained) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  writer.join();
  ::sigaction(SIGUSR1, &previous, nullptr);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(proxy.GetAttachmentError(), EINTR);
  EXPECT_EQ(proxy.soap->errnum, EINTR);
  EXPECT_NE(proxy.soap->error, SOAP_OK);
  proxy.Close(handle);
  ::close(filler);
  ::close(reader);
}

TEST(EndpointTest, OnlyHttpAndHttpsAreTaken) {
  ExtgSOAP::UpdateServiceProxy proxy;
  EXPECT_FALSE(proxy.SetEndpoint("ftp://example/x"));
  EXPECT_TRUE(proxy.GetEndpoint().empty());
  EXPECT_TRUE(proxy.SetEndpoint("http://127.0.0.1:9/cgi-bin/wqgnss/cgi"));
  EXPECT_EQ(std::string(proxy.soap_endpoint), "http://127.0.0.1:9/cgi-bin/wqgnss/cgi");
}

}  // namespace
