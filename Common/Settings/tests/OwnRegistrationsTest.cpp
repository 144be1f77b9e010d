// The program's own settings: the current settings group and its five items.

#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Registrations/SettingObjectFactoryFiller.h"
#include "Settings/Views/SettingViewModel.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace SettingsTest {
namespace {

class OwnRegistrationsTest : public SettingsModelTest {
 protected:
  void SetUp() override {
    SettingsModelTest::SetUp();
    views = new Settings::SettingViewModel(Settings::SettingsTranslator());
    Settings::SettingObjectFactoryFiller filler(model->GetObjectFactory(), views->GetViewFactory());
  }
  void TearDown() override {
    Dll::ReleaseObject(views);
    SettingsModelTest::TearDown();
  }
  Settings::SettingViewModel* views = nullptr;
};

TEST_F(OwnRegistrationsTest, CurrentGroupSettingReadsAndSwitchesTheModelsGroup) {
  RecordingObserver observer;
  model->GetObserverHandler()->Subscribe(Settings::kCurrentGroupSettingId, &observer);
  const Settings::SettingObjectPtr group = Object(Settings::kCurrentGroupSettingId);
  EXPECT_EQ(group->GetValue(), L"F2");
  EXPECT_EQ(group->GetDefault(), L"F2");
  group->SetValue(L"F4", Settings::kDeferChange);
  EXPECT_EQ(model->GetCurrentGroup(), L"F4");
  EXPECT_EQ(group->GetValue(), L"F4");
  EXPECT_EQ(Value("Stng/Common/CurrentSetting/Fn/F4"), L"on");
  EXPECT_EQ(Value("Stng/Common/CurrentSetting/Fn/F2"), L"off");
  // The setting is common and stores nothing: its readers ask the model, nobody is told.
  EXPECT_EQ(observer.Calls(Settings::kCurrentGroupSettingId), 0);
  group->SetValue(L"F4", Settings::kDeferChange);
  EXPECT_EQ(model->GetCurrentGroup(), L"F4");

  {
    TestSupport::DefaultLogCapture log;
    for (const wchar_t* refused : {L"", L"F6", L"GROUP", L"Common"}) group->SetValue(refused, 0);
    EXPECT_EQ(model->GetCurrentGroup(), L"F4");
    // One line for each refusal, the model's.
    const std::string text = log.Text();
    EXPECT_EQ(text.find("Settings group refused: F6"), text.rfind("Settings group refused: F6")) << text;
    EXPECT_NE(text.find("Settings group refused: Common"), std::string::npos) << text;
  }
  Set("Stng/Common/CurrentSetting/Fn/F1", L"on", Settings::kDeferChange);
  EXPECT_EQ(model->GetCurrentGroup(), L"F1");
  EXPECT_EQ(MainFile().find("CurrentSetting"), std::string::npos);
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

// The update service's own settings are its address and the Internet probe's; https takes the
// system's CA store, so there is no CA-file setting.
TEST_F(OwnRegistrationsTest, TheUpdateServiceSettingsAreTheAddressAndTheProbe) {
  for (const char* id : {"Stng/Support/UpdateFirmware/ServiceAddress", "Stng/Support/UpdateFirmware/ProbeAddress"}) {
    const Settings::SettingObjectPtr object = Object(id);
    ASSERT_TRUE(object) << id;
    EXPECT_FALSE(Settings::IsDummySettingObject(object.get())) << id;
    EXPECT_EQ(object->GetValue(), L"") << id;
  }
  const Settings::SettingObjectPtr caFile = Object("Stng/Support/UpdateFirmware/ServiceCaFile");
  EXPECT_TRUE(!caFile || Settings::IsDummySettingObject(caFile.get()));
}

TEST_F(OwnRegistrationsTest, ChoiceListListsTheFiveGroupsInOrder) {
  const Settings::SettingViewPtr list =
      views->GetView(Settings::kCurrentGroupSettingId, Settings::kChoiceListView);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetItemCount(), 5);
  const wchar_t* const groups[] = {L"F1", L"F2", L"F3", L"F4", L"F5"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(list->GetItem(i)->GetName(), groups[i]);
  const Settings::SettingViewPtr item = views->FindView("Stng/Common/CurrentSetting/Fn/F3", -1);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->GetKind(), Settings::kItemView);
  EXPECT_EQ(item->GetItemCount(), 0);
}

// No switch lets an unsigned update part through: only the key is a setting.
TEST_F(OwnRegistrationsTest, UpdatePackageKeyHasItsDefaultAndNoSwitchTurnsTheCheckOff) {
  EXPECT_EQ(Value(Settings::kUpdatePackageKeySettingId), L"update-key.pem");
  ASSERT_TRUE(views->FindView(Settings::kUpdatePackageKeySettingId, -1));
  EXPECT_TRUE(Settings::IsDummySettingObject(Object("Stng/Support/UpdateFirmware/AllowUnsigned").get()));
}

// The plain-FTP switches are the program's own and set in the settings file only: stored, "off"
// until set, and without a view.
TEST_F(OwnRegistrationsTest, PlainFtpSwitchesAreStoredWithoutAView) {
  for (const char* id : {Settings::kFtpPusherAllowPlainFtpSettingId, Settings::kSpectrumAllowPlainFtpSettingId}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Value(id), L"off");
    Set(id, L"on", Settings::kStoreWithoutMapping);
    EXPECT_EQ(Value(id), L"on");
    EXPECT_FALSE(views->FindView(id, -1));
  }
  EXPECT_NE(MainFile().find("AllowPlainFtp"), std::string::npos);
}

}  // namespace
}  // namespace SettingsTest
