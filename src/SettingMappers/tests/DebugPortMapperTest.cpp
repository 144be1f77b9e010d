// The debug-port mapper opens the address its setting holds, a network address as well, and
// drops one that does not open without a word, as the start-up does.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "ModelTestKit.h"
#include "Quillet/Quillet.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/SystemMappers.h"
#include "Settings/Mappers/MapperIds.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace SettingMappers {
namespace {

class DebugPortMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLogOnce();
    Settings::SetupSettingsModel(
        &queue_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, {});
  }
  void TearDown() override {
    Util::Logger::Instance().SetPortSink(nullptr);
    Settings::CloseSettingsModel();
  }
  // A loopback listener (left listening when `listen`, else closed again: nothing answers there).
  static int Listener(bool listen, int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(socket, 1) != 0) ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return -1;
    port = ntohs(address.sin_port);
    if (listen) return socket;
    ::close(socket);
    return 0;
  }
  // The mapper as the model runs it, over the setting holding `address`.
  static void RunWith(const std::wstring& address) {
    const std::string id = Settings::kDebugPortMapperId;
    Settings::SetValueTextById(id, address, Settings::kStoreWithoutMapping);
    Settings::SettingMapperCreator creator = nullptr;
    for (const ReceiverRegistration& r : SystemRegistrations(SystemGroup::CommonSystem))
      if (r.mapper == std::string("DebugLoggingAddressMapper")) creator = r.creator;
    ASSERT_NE(creator, nullptr);
    std::unique_ptr<Settings::SettingMapper> mapper(creator());
    mapper->AddSetting(Settings::GetObjectById(id));
    mapper->Execute();
  }
  SettingsTest::ManualQueue queue_;
};

TEST_F(DebugPortMapperTest, AChangedAddressOpensANetworkPortAsTheStartUpDoes) {
  int port = 0;
  const int listener = Listener(true, port);
  ASSERT_GT(listener, 0);
  RunWith(L"tcp:127.0.0.1:" + std::to_wstring(port));
  pollfd waiting{listener, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 30000), 1) << "the debug port connected";
  ::close(listener);
}

TEST_F(DebugPortMapperTest, AnAddressThatDoesNotOpenIsDroppedUnreported) {
  int port = 0;
  ASSERT_EQ(Listener(false, port), 0);
  TestSupport::LogCapture log;
  RunWith(L"tcp:127.0.0.1:" + std::to_wstring(port));
  Util::Log("still the debugger output");
  EXPECT_EQ(log.Text().find(L"DebugLoggingAddressMapper"), std::wstring::npos);
  EXPECT_NE(log.Text().find(L"still the debugger output"), std::wstring::npos) << "no port took the log";
}

}  // namespace
}  // namespace SettingMappers
