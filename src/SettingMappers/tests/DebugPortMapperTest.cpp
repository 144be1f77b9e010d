// The debug-port mapper opens the address its setting holds, a network address as well.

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
#include "Utils/Logging/Logger.h"

namespace SettingMappers {
namespace {

TEST(DebugPortMapperTest, AChangedAddressOpensANetworkPortAsTheStartUpDoes) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listener, 1), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

  ResetLogOnce();
  SettingsTest::ManualQueue queue;
  Settings::SetupSettingsModel(
      &queue, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, {});
  const std::string id = Settings::kDebugPortMapperId;
  Settings::SetValueTextById(id, L"tcp:127.0.0.1:" + std::to_wstring(ntohs(address.sin_port)),
                             Settings::kStoreWithoutMapping);
  Settings::SettingMapperCreator creator = nullptr;
  for (const ReceiverRegistration& r : SystemRegistrations(SystemGroup::CommonSystem))
    if (r.mapper == std::string("DebugLoggingAddressMapper")) creator = r.creator;
  ASSERT_NE(creator, nullptr);
  std::unique_ptr<Settings::SettingMapper> mapper(creator());
  mapper->AddSetting(Settings::GetObjectById(id));
  mapper->Execute();

  pollfd waiting{listener, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 30000), 1) << "the debug port connected";
  Util::Logger::Instance().SetPortSink(nullptr);
  Settings::CloseSettingsModel();
  ::close(listener);
}

}  // namespace
}  // namespace SettingMappers
