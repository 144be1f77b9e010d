#include "Diagnostics/NetworkClients/KP4TestClientService.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQKP4PortManager.h"
#include "Diagnostics/Helpers/CKP4DataFileHelper.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/NetworkClients/KP4TestClient.h"
#include "Utils/Text/TextConversion.h"

namespace Diagnostics {
namespace NetworkClients {
namespace {

const char* const kIpSetting = "Stng/Communication/NetworkServices/test_client/settings/IPAddress";
const char* const kPortSetting = "Stng/Communication/NetworkServices/test_client/settings/TCPport";
const char* const kReceiverNameSetting = "Stng/Gnss/ReceiverName";

bool IsDecimal(const std::wstring& text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return false;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

// Reads the whole file, twice at most; false when it cannot be opened.
bool ReadFile(const std::wstring& path, std::string& content) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::ifstream in(Util::WideToUtf8(path), std::ios::binary);
    if (!in) continue;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
  return false;
}

WQKP4PortManager* ProgramPorts() {
  // Without a device manager (tools, tests) the client keeps its ports here.
  static auto* fallback = new WQKP4PortManager;  // a worker may still use it at exit
  WQKP4DeviceManager* manager = WQKP4DeviceManager::GetInstance();
  return manager ? &manager->GetPortManager() : fallback;
}

}  // namespace

KP4TestClientService& KP4TestClientService::Instance() {
  static auto* service = new KP4TestClientService(
      KP4TestClient::GetInstance(),
      Environment{&ProgramPorts, [](const std::string& id) { return Settings::GetObjectById(id)->GetValue(); },
                  &Helpers::CKP4DataFileHelper::GetDataFilePath, nullptr});
  return *service;
}

KP4TestClientService::KP4TestClientService(KP4TestClient& client, Environment environment)
    : client_(client), environment_(std::move(environment)) {}

KP4TestClientService::~KP4TestClientService() { Stop(); }

std::wstring KP4TestClientService::NormaliseIpv4(const std::wstring& address) {
  std::vector<std::wstring> octets;
  boost::split(octets, address, boost::is_any_of(L"."));
  if (octets.size() != 4) return address;
  std::wstring normal;
  for (const std::wstring& octet : octets) {
    if (!IsDecimal(octet, 3) || std::stoi(octet) > 255) return address;
    if (!normal.empty()) normal += L".";
    normal += std::to_wstring(std::stoi(octet));
  }
  return normal;
}

Communication::PortAddress KP4TestClientService::MakePortAddress(const std::wstring& address,
                                                                  const std::wstring& port) {
  const std::wstring joined = address + L":" + port;
  Communication::PortAddress config(L"TCPIP:" + joined);
  config.kind = Communication::PortKind::Tcp;
  config.displayText = L"test client socket at " + joined + L"[0]";
  config.host = NormaliseIpv4(address);
  config.tcpPort = IsDecimal(port, 5) ? std::stoi(port) : 0;
  // An unspecified host connects nowhere: the TCP port refuses an empty host.
  if (config.host == L"0.0.0.0") config.host.clear();
  config.deviceName = config.host + L":" + port;
  return config;
}

bool KP4TestClientService::Start() {
  Stop();
  auto started = std::make_shared<std::promise<void>>();
  std::future<void> done = started->get_future();
  if (!client_.StartWorker([this, started] { Run(started); })) return false;
  done.wait();
  if (client_.IsConnected()) return true;
  Stop();
  return false;
}

void KP4TestClientService::SetShowMessage(std::function<void(const std::wstring&)> show) {
  std::lock_guard<std::mutex> guard(messageLock_);
  environment_.showMessage = std::move(show);
}

bool KP4TestClientService::Stop() { return client_.StopWorker(); }

BasicPort* KP4TestClientService::OpenConnection() {
  std::lock_guard<std::mutex> guard(connectionLock_);
  const Communication::PortAddress address =
      MakePortAddress(environment_.setting(kIpSetting), environment_.setting(kPortSetting));
  WQKP4PortManager* ports = environment_.ports ? environment_.ports() : nullptr;
  BasicPort* port = ports ? ports->GetPort(address.name) : nullptr;
  port_ = nullptr;
  if (port) {
    if (port->IsOpen()) port->Close();
    ports->SetPortConfig(WQKP4PortManager::CCOMConfig(address), 0);
    if (port->Open() && port->IsOpen()) port_ = port;
  }
  // No socket is handed to Stop to shut down: the port closes its socket when the server goes
  // away while the worker keeps reading, and the number may by then name another socket. A
  // read returns within its time-out, well inside Stop's wait.
  client_.SetConnected(port_ != nullptr);
  return port_;
}

void KP4TestClientService::EndConnection() {
  std::lock_guard<std::mutex> guard(connectionLock_);
  // The port stays with the port manager; the next connection closes it before it opens.
  if (port_) port_->Close();
  port_ = nullptr;
  client_.SetConnected(false);
}

void KP4TestClientService::Run(const std::shared_ptr<std::promise<void>>& started) {
  BasicPort* port = nullptr;
  try {
    port = OpenConnection();
  } catch (...) {
    // Start is waiting for the attempt to be over, whatever its outcome.
  }
  started->set_value();
  try {
    // Bytes of a port read beyond the read size wait for the next pass, as they would in the
    // port had the read asked for no more.
    std::string unread;
    while (port && client_.IsConnected() && !client_.IsStopRequested()) {
      if (unread.empty()) {
        std::vector<unsigned char> bytes;
        port->Read(bytes, kReadTimeoutMs);
        unread.assign(bytes.begin(), bytes.end());
      }
      if (unread.empty()) continue;
      const std::size_t size = std::min(unread.size(), kReadSize);
      const std::string received = unread.substr(0, size);
      unread.erase(0, size);
      const Decision decision = Decide(received);
      if (decision == Decision::End) break;
      if (decision == Decision::Unknown) std::this_thread::sleep_for(std::chrono::milliseconds(kUnknownPauseMs));
    }
  } catch (...) {
    // An exception ends the connection the same way a request to close does.
  }
  EndConnection();
}

KP4TestClientService::Decision KP4TestClientService::Decide(const std::string& received) {
  // The received text up to its first zero byte is the request; the text of one read is one
  // request, whatever line ends it holds.
  const std::string text = received.substr(0, received.find('\0'));
  if (text.find("\r\n") == std::string::npos) return Decision::Dropped;
  if (text.find("S/N?") != std::string::npos) {
    client_.NotifyRequestReceived(text);
    Write(Util::WideToUtf8(environment_.setting(kReceiverNameSetting)) + "\r\n");
    client_.NotifyRequestCompleted(std::string());
  } else if (text.find("Ping?") != std::string::npos) {
    client_.NotifyRequestReceived(text);
    Write("OK\r\n");
    client_.NotifyRequestCompleted(std::string());
  } else if (text.find("TestData?") != std::string::npos) {
    client_.NotifyRequestReceived(text);
    SendTestData(text);
  } else if (text.find("CloseConnection?") != std::string::npos) {
    return Decision::End;
  } else {
    return Decision::Unknown;
  }
  return Decision::Answered;
}

void KP4TestClientService::SendTestData(const std::string& request) {
  std::string content;
  if (!ReadFile(environment_.dataFilePath(), content)) {
    std::function<void(const std::wstring&)> show;
    {
      std::lock_guard<std::mutex> guard(messageLock_);
      show = environment_.showMessage;
    }
    if (show) show(L"Can not open the test data file.");
    client_.NotifyRequestCompleted(request);
    return;
  }
  // The file is UTF-8 already: its bytes go out as they are, each line ended by CR LF.
  std::vector<std::string> lines;
  boost::split(lines, content, boost::is_any_of("\n"));
  for (const std::string& line : lines) Write(line + "\r\n");
  Write(kEndOfData);
  client_.NotifyRequestCompleted(std::string());
}

void KP4TestClientService::Write(const std::string& text) {
  std::lock_guard<std::mutex> guard(connectionLock_);
  if (port_) port_->Write(text.data(), static_cast<int>(text.size()));
}

}  // namespace NetworkClients
}  // namespace Diagnostics
