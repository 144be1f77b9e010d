/*
 * A check passes from the caller's thread to the handler's thread: a request is accepted only
 * while the handler is idle, then the worker runs the probe and publishes its result first as an
 * event and then as a parameter. The default probe splits a "host:port" text, resolves the host
 * and tries the resolved addresses in turn until one connects. The request code is the one value
 * handed between the two threads, so it is stored before the command is posted.
 */
#include "SoftwareUpdate/Service/InternetServiceClient.h"

#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Utils/Generic/CommandWithDelegate.h"
#include "Utils/Sockets/NetworkGuard.h"
#include "Utils/Text/TextConversion.h"

#include <boost/make_shared.hpp>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

const char* const kInternetProbeSettingId = "Stng/Support/UpdateFirmware/ProbeAddress";

namespace {

std::string ProbeAddressFromSettings() {
  // As the update service's address: the environment's target holds through a factory reset.
  const char* given = std::getenv("YQ_INTERNET_PROBE");
  // A variable that is set but empty counts as not set.
  const std::string fallback = given && *given ? std::string(given) : std::string(YQ_UPDATE_SERVICE_HOST_TEXT ":443");
  const Settings::SettingObjectPtr object = Settings::GetObjectById(kInternetProbeSettingId);
  if (!object || Settings::IsDummySettingObject(object.get())) return fallback;
  const std::string value = Util::WideToUtf8(object->GetValue());
  return value.empty() ? fallback : value;
}

bool ConnectOne(const addrinfo* entry, std::chrono::milliseconds deadline) {
  const int fd = ::socket(entry->ai_family, entry->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, entry->ai_protocol);
  if (fd < 0) return false;
  // The socket is non-blocking, so a connect normally fails at once with EINPROGRESS; errno has to
  // be read before another call can overwrite it.
  bool connected = Util::NetworkGuard::Connect(fd, entry->ai_addr, entry->ai_addrlen) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd wait{fd, POLLOUT, 0};
    // A refused connection also wakes poll, so a result of 1 only means that the attempt has
    // ended, and SO_ERROR tells how. A time-out (0) or a poll error (-1) leaves the result false.
    if (::poll(&wait, 1, static_cast<int>(deadline.count())) == 1) {
      int error = 0;
      socklen_t length = sizeof error;
      connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
  }
  ::close(fd);
  return connected;
}

}  // namespace

bool ProbeTcpConnect(const std::string& address, std::chrono::milliseconds deadline) {
  // "host:443" splits at index 4 into "host" and "443"; ":443", "host:" and a text without a colon
  // are refused before any lookup.
  const std::size_t colon = address.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == address.size()) return false;
  const std::string host = address.substr(0, colon);
  const std::string port = address.substr(colon + 1);
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_family = AF_UNSPEC;
  addrinfo* found = nullptr;
  if (Util::NetworkGuard::GetAddrInfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
  bool connected = false;
  for (const addrinfo* entry = found; entry != nullptr && !connected; entry = entry->ai_next)
    connected = ConnectOne(entry, deadline);
  ::freeaddrinfo(found);
  return connected;
}

InternetServiceClient::InternetServiceClient(SetParameter setParameter, Probe probe)
    : setParameter_(std::move(setParameter)),
      probe_(std::move(probe)),
      handler_(new Util::CommandHandler(kThreadName, kQueueLimit)) {
  // The address is read inside the lambda, so a changed setting takes effect at the next check.
  if (!probe_) probe_ = [] { return ProbeTcpConnect(ProbeAddressFromSettings(), std::chrono::milliseconds(5000)); };
}

// The handler goes first, while the probe and the callback that its commands use still exist.
InternetServiceClient::~InternetServiceClient() { handler_.reset(); }

int InternetServiceClient::RequestCheck(int code) {
  if (!handler_->IsIdle()) return 1;
  code_ = code;
  // Only this client posts here, and only to an idle queue, so the post cannot be refused.
  handler_->Post(boost::make_shared<Util::CommandWithDelegate>([this] { Process(); }));
  return 0;
}

// A code other than 0 is accepted and queued but produces neither event nor parameter.
void InternetServiceClient::Process() {
  if (code_ == 0) CheckConnection();
}

// A probe that throws counts as not reachable, so the event and the parameter still go out.
bool InternetServiceClient::IsInternetReachable() {
  try {
    return probe_ && probe_();
  } catch (...) {
    return false;
  }
}

void InternetServiceClient::CheckConnection() {
  const bool reachable = IsInternetReachable();
  // The two encodings are opposite: a reachable network gives event value 0 but parameter value 1.
  const ModuleEvent event(reachable ? 0 : 1);
  Emit(event);
  if (setParameter_) setParameter_(kReachableParameter, reachable ? 1 : 0);
}
