// The application's own registration groups in the start-up's order, and the pushers' switches.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Core/Controllers/MainControllerServices.h"
#include "Core/Settings/SettingAccessors.h"
#include "ModelTestKit.h"
#include "Quillet/Quillet.h"
#include "Services/FtpPusher/FtpPusherLight.h"
#include "SettingMappers/ApplicationMappers.h"
#include "SettingMappers/MapperHooks.h"
#include "SettingMappers/MapperSupport.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Text/TextConversion.h"

namespace SettingMappers {
namespace {

struct Registration {
  std::string id;
  Settings::MapperAttributes attributes;
  std::string mapper;
};

class RecordingFactory : public Settings::Factory::ISettingMapperFactory {
 public:
  void Register(const char* const& id, const Settings::MapperAttributes& attributes,
                Settings::SettingMapperCreator creator) override {
    std::unique_ptr<Settings::SettingMapper> made(creator());
    registrations.push_back({id, attributes, made->GetName()});
  }
  std::vector<Registration> registrations;
};

TEST(ApplicationMappersTest, TwoGroupsInTheStartUpsOrder) {
  RecordingFactory factory;
  RegisterApplicationMappers(&factory);
  struct Expected { const char* id; const char* mapper; int group, runMask, queued; };
  const std::vector<Expected> expected = {
      {"Stng/Survey/Actions/ActionType", "ActionTypeMapper", 256, 1, 0},
      {"Stng/ActionScreen/KeepLastSurveyInformation", "KeepLastSurveyInformationMapper", 256, 3, 1},
      {"Stng/Common/System/IsScreenRedrawForced", "ForceScreenRedrawMapper", 128, 17, 0},
      {"Stng/Camera/UseMaxResolution", "UseCameraMaxResolutionMapper", 128, 17, 0},
      {"Stng/RemoteControl/Server/NetServerConnectionType", "NetServerConnectionTypeMapper", 128, 3, 1},
  };
  ASSERT_EQ(factory.registrations.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Registration& r = factory.registrations[i];
    EXPECT_EQ(r.id, expected[i].id);
    EXPECT_EQ(r.mapper, expected[i].mapper);
    EXPECT_EQ(r.attributes.group, expected[i].group) << r.id;
    EXPECT_EQ(r.attributes.runMask, expected[i].runMask) << r.id;
    EXPECT_EQ(r.attributes.queued, expected[i].queued) << r.id;
    EXPECT_EQ(r.attributes.order, 2) << r.id;
  }
  RegisterApplicationMappers(nullptr);  // nothing to register with: nothing happens
}

TEST(ApplicationMappersTest, TheSwitchesStartAndStopThePushersAndTheHooksGetTheirValues) {
  ResetLogOnce();
  YQService::FtpPusherLight light{YQService::FtpPushEnvironment{}};
  bool redraw = false;
  // The automation host as the main controller's check sees it.
  struct Host : Core::IRemoteControlHost {
    bool IsRemoteControlActive() override { return active; }
    std::string GetRemoteControlConnectionType() override { return type; }
    bool HasIpAddress() override { return true; }
    void SetRemoteControlEnabled(bool enabled) override {
      switches.push_back(enabled);
      active = enabled;
      type = enabled ? Util::WideToUtf8(Settings::GetValueTextById("Stng/RemoteControl/Server/NetServerConnectionType"))
                     : std::string();
    }
    bool active = false;
    std::string type;
    std::vector<bool> switches;
  } host;
  int surveyTypeRuns = 0;
  MapperHooks hooks;
  hooks.ftpPusherLight = [&] { return static_cast<YQService::FtpUploadQueue*>(&light); };
  hooks.setScreenRedrawForced = [&](bool on) { redraw = on; };
  hooks.applySurveyTypeSetting = [&] { ++surveyTypeRuns; };
  SetMapperHooks(hooks);
  SettingsTest::ManualQueue queue;
  Settings::SetupSettingsModel(
      &queue, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, {});

  // The mapper as the model would run it, over its setting holding `value`.
  std::string id;
  auto run = [&id](Settings::SettingMapperCreator creator, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreWithoutMapping);
    std::unique_ptr<Settings::SettingMapper> mapper(creator());
    mapper->AddSetting(Settings::GetObjectById(id));
    mapper->Execute();
  };
  std::map<std::string, Settings::SettingMapperCreator> creators;
  for (const ReceiverRegistration& r : FtpPusherRegistrations()) creators[r.mapper] = r.creator;
  ASSERT_EQ(creators.size(), 2u);
  id = "Stng/Share/Spectrum/UploadToFTPServer";
  run(creators["FtpPusherLightMapper"], L"on");
  EXPECT_TRUE(light.IsStarted());
  run(creators["FtpPusherLightMapper"], L"off");
  EXPECT_FALSE(light.IsStarted());
  // Without its pusher the raw-data switch does nothing.
  id = "Stng/Gnss/RecordData/FTPPusher";
  run(creators["FtpPusherMapper"], L"on");

  class Capture : public Settings::Factory::ISettingMapperFactory {
   public:
    void Register(const char* const& id, const Settings::MapperAttributes&, Settings::SettingMapperCreator creator) override {
      creators[id] = creator;
    }
    std::map<std::string, Settings::SettingMapperCreator> creators;
  } factory;
  RegisterApplicationMappers(&factory);
  auto runFor = [&](const char* setting, const std::wstring& value) {
    id = setting;
    run(factory.creators[setting], value);
  };
  runFor("Stng/Common/System/IsScreenRedrawForced", L"on");
  EXPECT_TRUE(redraw);
  // The connection type takes effect at once: dialled, dialled again for another type, dropped.
  Core::SetRemoteControlHost(&host);
  runFor("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
  runFor("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
  runFor("Stng/RemoteControl/Server/NetServerConnectionType", L"Serial");
  runFor("Stng/RemoteControl/Server/NetServerConnectionType", L"None");
  EXPECT_EQ(host.switches, (std::vector<bool>{true, true, false}));
  Core::SetRemoteControlHost(nullptr);
  EXPECT_EQ(host.type, "");
  runFor("Stng/Survey/Actions/ActionType", L"Stake Point");
  EXPECT_EQ(surveyTypeRuns, 1);
  // No survey manager and no device manager: logged once, nothing breaks.
  runFor("Stng/ActionScreen/KeepLastSurveyInformation", L"off");
  runFor("Stng/Camera/UseMaxResolution", L"on");
  SetMapperHooks({});
  Settings::CloseSettingsModel();
}

}  // namespace
}  // namespace SettingMappers
