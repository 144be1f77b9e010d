// Custom settings made at run time, alone and tied to a screen model's property.

#include <stdexcept>

#include "Settings/Interfaces/ICustomProperty.h"
#include "Settings/Objects/CustomStngObject.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/tests/ModelTestKit.h"

namespace SettingsTest {
namespace {

// A property that counts its initialisations and can be told to fail some of them. It keeps one
// handler and its owner, so a later subscription replaces the earlier one.
class FakeProperty : public Settings::ICustomProperty {
 public:
  void SetFromSettingText(const std::wstring& text) override { Change(text); }
  void InitFromSettingText(const std::wstring& text) override {
    // Failures are used up first and are not counted: with failInits at 1, the first call throws
    // and leaves inits at 0, and the second raises it to 1.
    if (failInits > 0) {
      --failInits;
      throw std::runtime_error("not ready");
    }
    ++inits;
    // Just the first successful initialisation takes the text; a repeated one shows up in the
    // count and leaves the value alone.
    if (inits == 1) Change(text);
  }
  void GetSettingText(std::wstring& out) const override { out = value; }
  void SetEnabled(bool on) override {
    // The handler is not called without a change, as in Change; otherwise the setting and the
    // property could go on notifying each other.
    if (on == enabled) return;
    enabled = on;
    Raise();
  }
  bool IsEnabled() const override { return enabled; }
  void Subscribe(ChangeHandler handler, const void* owner) override {
    handler_ = handler;
    owner_ = owner;
  }
  void Unsubscribe(const void* owner) override {
    // A request from another owner leaves the current subscription in place.
    if (owner == owner_) handler_.clear();
  }
  // The screen model changes the value itself.
  void Change(const std::wstring& text) {
    if (text == value) return;
    value = text;
    Raise();
  }
  bool Subscribed() const { return !handler_.empty(); }

  std::wstring value;
  bool enabled = true;
  int inits = 0;
  int failInits = 0;

 private:
  void Raise() {
    if (handler_) handler_(0);
  }
  ChangeHandler handler_;
  const void* owner_ = nullptr;
};

class CustomSettingTest : public SettingsModelTest {
 protected:
  Settings::SettingObjectPtr Custom(const std::string& name) {
    return Settings::CreateCustomObject(model, name);
  }
  Settings::CustomStngObject* AsCustom(const Settings::SettingObjectPtr& object) {
    return dynamic_cast<Settings::CustomStngObject*>(object.get());
  }
};

// The first text written, 5, becomes both the default and the value; the second, 6, moves the
// value alone.
TEST_F(CustomSettingTest, FirstWriteBecomesTheDefault) {
  const Settings::SettingObjectPtr object = Custom("Count");
  EXPECT_EQ(object->GetFlags() & Settings::kCustomSetting, Settings::kCustomSetting);
  object->SetValue(L"5", Settings::kDeferChange);
  object->SetValue(L"6", Settings::kDeferChange);
  EXPECT_EQ(object->GetDefault(), L"5");
  EXPECT_EQ(object->GetValue(), L"6");
}

// Without the switch a write still reaches observers but leaves nothing pending; with it, the
// storing write is in the main file as soon as the call returns.
TEST_F(CustomSettingTest, StoredOnlyWithTheSaveCustomSwitch) {
  RecordingObserver observer;
  model->GetObserverHandler()->Subscribe("Stng/__Custom__/Kept", &observer);
  const Settings::SettingObjectPtr object = Custom("Kept");
  object->SetValue(L"a", Settings::kDeferChange);
  EXPECT_EQ(observer.Calls("Stng/__Custom__/Kept"), 1);
  EXPECT_FALSE(model->Work().HasPending());
  model->SetSaveCustom(true);
  object->SetValue(L"b", Settings::kStoreWithoutMapping);
  EXPECT_NE(MainFile().find("Stng/__Custom__/Kept=b"), std::string::npos);
  EXPECT_EQ(observer.Calls("Stng/__Custom__/Kept"), 2);
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

TEST_F(CustomSettingTest, PropertyAndSettingMirrorEachOther) {
  RecordingObserver observer;
  model->GetObserverHandler()->Subscribe("Stng/__Custom__/Mirror", &observer);
  const Settings::SettingObjectPtr object = Custom("Mirror");
  Settings::SetCustomDefault(object, L"init");
  FakeProperty property;
  Settings::AttachCustomProperty(object, &property);
  EXPECT_EQ(property.value, L"init");
  EXPECT_EQ(property.inits, 1);

  object->SetValue(L"from setting", Settings::kDeferChange);
  EXPECT_EQ(property.value, L"from setting");

  // Counted from here, so that the check shows one notification for one change on the screen, with
  // no echo back through the setting.
  const int before = observer.Calls("Stng/__Custom__/Mirror");
  property.Change(L"from screen");
  EXPECT_EQ(observer.Calls("Stng/__Custom__/Mirror"), before + 1);
  EXPECT_EQ(object->GetValue(), L"from screen");

  object->SetEnabled(false);
  EXPECT_FALSE(property.enabled);
  // A disabled setting still passes its writes on to the property.
  object->SetValue(L"still written", Settings::kDeferChange);
  EXPECT_EQ(property.value, L"still written");

  property.SetEnabled(true);  // the property enables itself: the state follows, the value stays
  EXPECT_TRUE(model->GetState()->IsEnabled("Stng/__Custom__/Mirror"));
  EXPECT_EQ(object->GetValue(), L"still written");

  FakeProperty second;
  // A text that differs from the default "init" lets the checks tell which side won. The text last
  // written through the first property is not carried over either.
  second.value = L"second's own";
  AsCustom(object)->AttachProperty(&second);
  EXPECT_FALSE(property.Subscribed());
  EXPECT_EQ(object->GetValue(), L"init");  // initialised from the setting on its first access
  EXPECT_EQ(second.value, L"init");
  EXPECT_EQ(second.inits, 1);
  // The property is a local that goes out of scope before the object handle does, so it is
  // detached first.
  AsCustom(object)->AttachProperty(nullptr);
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

TEST_F(CustomSettingTest, InitialisationThatThrewIsTriedAgainAtTheNextAccess) {
  const Settings::SettingObjectPtr object = Custom("Retried");
  Settings::SetCustomDefault(object, L"start");
  FakeProperty property;
  property.failInits = 1;
  AsCustom(object)->AttachProperty(&property);
  // The exception passes out through GetValue. The failed attempt must not count as done, or the
  // next read would not bring "start" to the property.
  EXPECT_THROW(object->GetValue(), std::runtime_error);
  EXPECT_EQ(object->GetValue(), L"start");
  EXPECT_EQ(property.value, L"start");
  EXPECT_EQ(property.inits, 1);
  AsCustom(object)->AttachProperty(nullptr);
}

}  // namespace
}  // namespace SettingsTest
