/*
 * Checks how a bound control and its setting keep each other up to date, and which screen a
 * BindingCommand opens for a setting. A test makes controls under the kit's root, binds them
 * through binder_, changes a setting with Write and calls kit_.Idle() so that the posted updates
 * reach the controls; what it expects before Idle matters as much as what it expects after. The
 * other direction needs no Idle: a control's own change is in the setting once the setter returns.
 * The editor tests place a screen in services_.preparedScreen, run a command and read
 * services_.switches to see what was opened.
 */
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>
#include <typeinfo>

#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconValueButtonControl.h"
#include "Controls/Buttons/CKP4ScaleButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CAbstractRadioButtonGroup.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Controls/Text/CKP4TextControl.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "ScreenFramework/Binders/ISettingEditorScreen.h"
#include "ScreenFramework/tests/ScreensTestKit.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingView.h"

namespace {

// The writing policies: the classes with a policy object write through the one virtual step,
// which only the slider's overrides; the others carry a plain policy without virtual operations.
static_assert(std::is_base_of_v<TBaseControlBinder<CKP4ValueButtonControl>,
                                TControl2SettingBinder<CKP4ValueButtonControl>>);
// These checks run at compile time, so a changed class hierarchy stops the build instead of
// failing a test.
static_assert(std::is_polymorphic_v<TBaseControlBinder<CKP4LabelControl>>);
static_assert(std::is_same_v<Binding::PolicyOf<CKP4ButtonControl>, TControl2SettingBinder<CKP4ButtonControl>>);
static_assert(
    std::is_same_v<Binding::PolicyOf<CKP4IconSliderControl>, TControl2SettingBinder<CKP4IconSliderControl>>);
static_assert(std::is_same_v<Binding::PolicyOf<CKP4CheckBoxControl>, Binding::PlainPolicy<CKP4CheckBoxControl>>);
// A single virtual member in the policy, even a virtual destructor, would make it polymorphic and
// break this line.
static_assert(!std::is_polymorphic_v<Binding::PolicyOf<CKP4IconValueButtonControl>>);
// BaseControlBinder derives from AbstractControlBinder, so this also shows that a binder made for
// a constant id fits into the registry's map.
static_assert(std::is_base_of_v<BaseControlBinder, TControlBinder<CKP4IconSliderControl, Settings::ConstStngObjId>>);

// The settings the tests share: the first two are used as on/off values, the device as a choice
// from a list and the volume as a number.
const std::string kDark = "Stng/Common/DisplayAudio/DarkBackgrounds";
const std::string kAnimation = "Stng/Common/DisplayAudio/ScreenAnimation";
const std::string kDevice = "Stng/Common/DisplayAudio/AudioDevice";
const std::string kVolume = "Stng/Common/DisplayAudio/AudioVolume";

// Runs a callable when the setting changes (on the changing thread).
class CallbackObserver : public Settings::IObjectObserver {
 public:
  // The callable is kept, so whatever it captures by reference must live until the observer is
  // unsubscribed.
  explicit CallbackObserver(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
  void OnChanged(Settings::ISettingObject*) override { onChange_(); }

 private:
  std::function<void()> onChange_;
};

class ControlBindersTest : public ScreensTest {
 protected:
  // Id 0 means that the control has no id yet; the registry then reserves one when the control is
  // bound. Tests that depend on a certain id pass their own.
  template <class T>
  T* Make(ObjectHandle_t id = 0) {
    return new T(&kit_.Root(), 300, 50, DefaultTemplates(), nullptr, id);
  }
  // Each of the value-button family shows the display text with its unit, follows a change when
  // the loop runs, and opens the setting's editor when pressed.
  template <class Button>
  void ExpectValueButtonBinding(Button* button, const std::string& id) {
    // The helper runs for several button classes; the trace names the class in a failure message.
    SCOPED_TRACE(typeid(Button).name());
    // The caller must pass a distance setting that holds 100, because the next check expects
    // "100.0 m": the value with one decimal and its unit.
    binder_->Bind(button, id);
    EXPECT_EQ(button->GetValueText().ToUtf8(), "100.0 m");
    Write(id, L"12.5");
    kit_.Idle();
    EXPECT_EQ(button->GetValueText().ToUtf8(), "12.5 m");
    // The command sits on the caption button inside the value button, not on the value button
    // itself.
    auto* opener = dynamic_cast<BindingCommand*>(button->GetCaptionButton()->GetCommand().get());
    // ASSERT leaves only this helper, not the calling test; the next line needs a non-null opener.
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->GetSettingId(), id);
    EXPECT_NE(dynamic_cast<ClickBehaviour*>(button->GetCaptionButton()->GetBehaviour()), nullptr);
  }
};

}  // namespace

TEST_F(ControlBindersTest, ACheckBoxFollowsAWorkerThreadOnlyWhenTheLoopRunsItsQueue) {
  Write(kDark, L"on");
  auto* box = Make<CKP4CheckBoxControl>(500);
  binder_->Bind(box, kDark);
  EXPECT_TRUE(box->IsChecked());
  // Bind shows the current value directly, so no update is waiting after it.
  EXPECT_FALSE(Pending());

  std::thread worker([] { Write(kDark, L"off"); });
  // Once joined, the worker has finished its write. The box still showing the old value then
  // proves that the worker's thread did not touch the control.
  worker.join();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_TRUE(Pending());
  kit_.Idle();
  EXPECT_FALSE(box->IsChecked());
}

TEST_F(ControlBindersTest, TheControlsOwnWriteIsNotEchoedButAnotherThreadsChangeMeanwhileIs) {
  auto* box = Make<CKP4CheckBoxControl>(501);
  binder_->Bind(box, kDark);
  box->SetChecked(true);  // tells the registry, which writes the setting
  EXPECT_EQ(Value(kDark), L"on");
  EXPECT_FALSE(Pending());

  // During the next write a worker changes the setting as well: that change must reach the box.
  TControlBinder<CKP4CheckBoxControl, Settings::ObjectId> binding;
  auto* other = Make<CKP4CheckBoxControl>(502);
  // Connected by hand and not through the registry, so the test can call the binding's two
  // handlers itself.
  binding.Connect(other, kAnimation);
  // This runs in the middle of the binding's write. The thread reports a change to the same
  // binding, and the join makes that report arrive before the write returns.
  CallbackObserver raceFromWorker([&binding] { std::thread([&binding] { binding.OnChanged(nullptr); }).join(); });
  Settings::GetSettingObjectModel()->GetObserverHandler()->Subscribe(kAnimation, &raceFromWorker);
  other->GetCheckMark()->SetSelected(true);
  binding.OnControlChanged(other);
  // The observer is a local variable, so its subscription has to end before the test does.
  Settings::GetSettingObjectModel()->GetObserverHandler()->UnsubscribeAll(&raceFromWorker);
  EXPECT_EQ(Value(kAnimation), L"on");
  // The box's own write queues nothing, as the first half of the test showed, so the waiting
  // update can only come from the worker's report.
  EXPECT_TRUE(Pending());
}

TEST_F(ControlBindersTest, TextsShowTheDisplayTextWithOrWithoutUnit) {
  const Settings::SettingObjectPtr length = Custom("Stng/Prototype/Distance", "length", L"100");
  const std::string id = length->GetId().Text();
  auto* label = Make<CKP4LabelControl>();
  auto* text = Make<CKP4TextControl>();
  auto* button = Make<CKP4ButtonControl>();
  binder_->Bind(label, id);
  binder_->Bind(text, id);
  binder_->Bind(button, id);
  EXPECT_EQ(label->GetLabel()->GetText().ToUtf8(), "100.0 m");
  // The text control leaves the unit out, where the label and the button show "100.0 m" for the
  // same setting.
  EXPECT_EQ(text->GetText().ToUtf8(), "100.0");
  EXPECT_EQ(button->GetCaption().ToUtf8(), "100.0 m");
  // Controls without an id got theirs from the manager's generator.
  EXPECT_NE(label->GetID(), 0);
  // The ids must differ because a posted update finds its control by id.
  EXPECT_NE(label->GetID(), text->GetID());
}

TEST_F(ControlBindersTest, ScaleAndIconValueButtonsShowTheirSettingAndOpenItsEditor) {
  const Settings::SettingObjectPtr first = Custom("Stng/Prototype/Distance", "scaled", L"100");
  ExpectValueButtonBinding(Make<CKP4ScaleButtonControl>(), first->GetId().Text());
  // A second setting is needed: the helper leaves the first at 12.5 and expects to start from 100.
  const Settings::SettingObjectPtr second = Custom("Stng/Prototype/Distance", "iconed", L"100");
  ExpectValueButtonBinding(Make<CKP4IconValueButtonControl>(), second->GetId().Text());
}

TEST_F(ControlBindersTest, ADisabledSettingDisablesAndGreysItsControlUntilEnabledAgain) {
  const Settings::SettingObjectPtr dark = Settings::GetObjectById(kDark);
  // Disabled before the binding, so Bind itself must take the state over. The enabling further
  // down comes later and travels as a posted update, which needs Idle.
  dark->SetEnabled(false);
  auto* box = Make<CKP4CheckBoxControl>(503);
  binder_->Bind(box, kDark);
  EXPECT_TRUE(box->IsDisabled());
  EXPECT_TRUE(box->IsGrayedOut());
  dark->SetEnabled(true);
  kit_.Idle();
  EXPECT_FALSE(box->IsDisabled());
  EXPECT_FALSE(box->IsGrayedOut());
}

TEST_F(ControlBindersTest, AControlItsScreenGreyedStaysGreyedWhileOnlyTheValueChanges) {
  const Settings::SettingObjectPtr dark = Settings::GetObjectById(kDark);
  auto* box = Make<CKP4CheckBoxControl>(504);
  binder_->Bind(box, kDark);
  box->SetDisabled(true);  // the screen shows the value and lets nobody edit it there
  box->SetGrayedOut(true);
  // Writes the opposite of the present value, so that this is a real change whatever the setting
  // held before. An equal value would prove nothing.
  Write(kDark, Value(kDark) == L"on" ? L"off" : L"on");
  kit_.Idle();
  EXPECT_TRUE(box->IsDisabled()) << "a value change must not make the control editable";
  EXPECT_TRUE(box->IsGrayedOut());
  // The enabled state has to change for the binding to pass it on, so the setting is disabled
  // first and then enabled again. That change overrides what the screen set on the control.
  dark->SetEnabled(false);
  kit_.Idle();
  dark->SetEnabled(true);
  kit_.Idle();
  EXPECT_FALSE(box->IsDisabled()) << "the setting's own enabled state still reaches the control";
}

TEST_F(ControlBindersTest, ARadioButtonTurnedOffKeepsItsSelection) {
  auto* group = new CAbstractRadioButtonGroup(&kit_.Root(), 0, 0);
  auto* first = Make<CKP4RadioButtonControl>(510);
  auto* second = Make<CKP4RadioButtonControl>(511);
  first->SetGroup(group);
  second->SetGroup(group);
  Write(kDark, L"on");
  binder_->Bind(first, kDark);
  binder_->Bind(second, kAnimation);
  EXPECT_TRUE(first->IsSelected());
  Write(kDark, L"off");
  kit_.Idle();
  // "off" does not deselect a radio button, as that would leave the group without a selection. The
  // other button's "on" below moves it.
  EXPECT_TRUE(first->IsSelected());
  Write(kAnimation, L"on");
  kit_.Idle();
  EXPECT_TRUE(second->IsSelected());
  EXPECT_FALSE(first->IsSelected());
}

TEST_F(ControlBindersTest, AControlGoneBeforeItsUpdateIsLeftAloneAndItsBindingEnds) {
  auto* box = Make<CKP4CheckBoxControl>(520);
  binder_->Bind(box, kDark);
  EXPECT_EQ(binder_->GetBindingCount(), 1u);
  Write(kDark, L"on");
  // The write has already queued an update for id 520, and the box goes before the loop delivers
  // it.
  delete box;
  // The end of the control reaches ForgetSubject, which erases the map entry and with it the
  // binding.
  EXPECT_EQ(binder_->GetBindingCount(), 0u);
  kit_.Idle();  // the posted update finds nobody
  Write(kDark, L"off");
  EXPECT_FALSE(Pending());  // unsubscribed
}

TEST_F(ControlBindersTest, AnUpdateUnderTheIdOfAnotherClassDoesNothing) {
  auto* box = Make<CKP4CheckBoxControl>(530);
  binder_->Bind(box, kDark);
  // The id passes from the box to a label after binding, so the update posted for 530 finds a
  // control of another class.
  box->SetID(531);
  auto* label = Make<CKP4LabelControl>(530);
  label->SetTextAndHint(eC_String("kept"), eC_String());
  Write(kDark, L"on");
  kit_.Idle();
  EXPECT_EQ(label->GetLabel()->GetText().ToUtf8(), "kept");
  // The box misses the update as well: the binding looks for the id the box had when it was bound,
  // not for 531.
  EXPECT_FALSE(box->IsChecked());
}

TEST_F(ControlBindersTest, TheFirstBindingOfAControlStays) {
  auto* box = Make<CKP4CheckBoxControl>(540);
  Write(kAnimation, L"on");
  binder_->Bind(box, kDark);
  binder_->Bind(box, kAnimation);  // shows its value once, then is gone
  // Checked by the second Bind, which shows the value of kAnimation before its binding is dropped;
  // the map's emplace keeps the entry that is there.
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(binder_->GetBindingCount(), 1u);
  box->SetChecked(false);
  EXPECT_EQ(Value(kDark), L"off");
  EXPECT_EQ(Value(kAnimation), L"on");
  Write(kAnimation, L"off");
  // The second binding's subscription ended with it, so this write queues no update.
  EXPECT_FALSE(Pending());
}

TEST_F(ControlBindersTest, ADisabledRegistryBindsNothingAndWritesNothing) {
  auto* bound = Make<CKP4CheckBoxControl>(550);
  binder_->Bind(bound, kDark);
  binder_->SetEnabled(false);
  auto* late = Make<CKP4CheckBoxControl>(551);
  binder_->Bind(late, kAnimation);
  EXPECT_FALSE(binder_->IsBound(late));
  bound->SetChecked(true);
  // Update returns early while the registry is off: the box is checked, yet the setting keeps its
  // value.
  EXPECT_EQ(Value(kDark), L"off");
  Write(kDark, L"on");  // setting changes still arrive
  kit_.Idle();
  EXPECT_TRUE(bound->IsChecked());
}

TEST_F(ControlBindersTest, TheNullIdBindsInertly) {
  auto* box = Make<CKP4CheckBoxControl>(560);
  binder_->Bind(box, Settings::kNullId);
  // The binding is entered although there is no setting behind it. The box's change below is
  // handed to it and leaves no update waiting.
  EXPECT_TRUE(binder_->IsBound(box));
  box->SetChecked(true);
  EXPECT_FALSE(Pending());
}

TEST_F(ControlBindersTest, AMultiValueButtonKeepsFollowingAfterManyChanges) {
  const Settings::SettingObjectPtr length = Custom("Stng/Prototype/Distance", "multi", L"1");
  auto* button = Make<CKP4MultiValueButton>(570);
  binder_->Bind(button, length->GetId().Text());
  for (int i = 2; i <= 7; ++i) {
    length->SetValue(std::to_wstring(i).c_str(), Settings::kDeferChange);
    kit_.Idle();
  }
  // Binding and six changes must leave one label. Adding a label per update would give seven, and
  // the assertion also guards the index below.
  ASSERT_EQ(button->GetValueLabels().size(), 1u);
  EXPECT_EQ(button->GetValueLabels()[0]->GetLabel()->GetText().ToUtf8(), "7.0 m");
}

TEST_F(ControlBindersTest, ACheckedAdvancedCheckBoxLendsItsButtonCommandUntilUnchecked) {
  auto* box = Make<CKP4AdvancedCheckboxButtonControl>(580);
  const CGUICommandPtr command(new BindingCommand);
  box->GetButtonControl()->SetCommand(command);
  binder_->Bind(box, kDark);
  EXPECT_EQ(box->GetButtonControl()->GetCommand().get(), command.get());
  Write(kDark, L"on");
  kit_.Idle();
  EXPECT_TRUE(box->IsChecked());
  // While the box is checked its binding holds the command and the button has none.
  EXPECT_FALSE(box->GetButtonControl()->GetCommand());
  // A further update while checked (here from the enabled state) must not lose the lent command.
  const Settings::SettingObjectPtr dark = Settings::GetObjectById(kDark);
  dark->SetEnabled(false);
  kit_.Idle();
  dark->SetEnabled(true);
  kit_.Idle();
  EXPECT_FALSE(box->GetButtonControl()->GetCommand());
  Write(kDark, L"off");
  kit_.Idle();
  // The same command object comes back. If an update made while the box was checked had saved the
  // button's empty command over the lent one, null would return here.
  EXPECT_EQ(box->GetButtonControl()->GetCommand().get(), command.get());
}

// Every update sets the check mark again, so whoever watches the check box hears each one, also
// one that brings the value it shows already.
TEST_F(ControlBindersTest, EveryUpdateOfAnAdvancedCheckBoxTellsTheCheckMarksObservers) {
  struct Counter : KP4Observer {
    int heard = 0;
    void Update(CGUIObject*) override { ++heard; }
  } counter;
  auto* box = Make<CKP4AdvancedCheckboxButtonControl>(585);
  binder_->Bind(box, kDark);
  box->GetCheckMark()->Attach(&counter);
  Write(kDark, L"on");
  kit_.Idle();
  // One update must set the mark exactly once, as a second setting would be counted too.
  EXPECT_EQ(counter.heard, 1);
  const Settings::SettingObjectPtr dark = Settings::GetObjectById(kDark);
  dark->SetEnabled(false);  // an update with the value unchanged
  kit_.Idle();
  EXPECT_EQ(counter.heard, 2);
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(Value(kDark), L"on") << "the equal value written back changes nothing";
  box->GetCheckMark()->Detach(&counter);
}

TEST_F(ControlBindersTest, BoundButtonsOpenTheEditorUnlessTheyHaveACommand) {
  auto* plain = Make<CKP4ButtonControl>(590);
  auto* own = Make<CKP4ButtonControl>(591);
  const CGUICommandPtr command(new BindingCommand);
  own->SetCommand(command);
  binder_->Bind(plain, kVolume);
  binder_->Bind(own, kVolume);
  auto* opener = dynamic_cast<BindingCommand*>(plain->GetCommand().get());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->GetSettingId(), kVolume);
  EXPECT_EQ(own->GetCommand().get(), command.get());
  EXPECT_NE(dynamic_cast<ClickBehaviour*>(plain->GetInnerButton()->GetBehaviour()), nullptr);
  // The click behaviour is given to both buttons, also to the one that kept its own command.
  EXPECT_NE(dynamic_cast<ClickBehaviour*>(own->GetInnerButton()->GetBehaviour()), nullptr);
}

TEST_F(ControlBindersTest, TheEditorScreenFollowsTheSettingsViews) {
  const Settings::SettingObjectPtr edited = Custom("Stng/Prototype/Distance", "edited", L"1");
  Settings::GetOrCreateView(Settings::GetSettingViewModel(), edited, Settings::kEditorScreenView, 0)
      ->SetEditorScreenId(55);
  // Each row holds a setting, whether a callback is set, and the screen expected. The volume
  // appears twice: with a callback it goes to the list editor, screen 29, and without one it
  // resolves to 0, which leaves it to the keyboard. A screen id in the setting's own editor view,
  // here 55, is taken as it is.
  const struct {
    const char* name;
    std::string id;
    bool callback;
    int screen;
  } cases[] = {
      {"item list", kDevice, false, 29},
      {"callback", kVolume, true, 29},
      {"editor view", edited->GetId().Text(), false, 55},
      {"keyboard", kVolume, false, 0},
  };
  for (const auto& c : cases) {
    BindingCommand command;
    command.SetSettingId(c.id);
    if (c.callback) command.SetCallback([](CKP4ValueButtonControl*, const std::wstring&) {});
    command.ResolveEditorScreen();
    EXPECT_EQ(command.GetScreenId(), c.screen) << c.name;
  }
}

namespace {

// A minimal editor that records what BindingCommand hands to it. It needs all three bases: the
// composite object to be a screen, the subject to be bound in the registry, and the interface to
// be recognised as an editor.
class EditorScreen : public CGUICompositeObject, public KP4Subject, public ISettingEditorScreen {
 public:
  explicit EditorScreen(CGUICompositeObject* parent) : CGUICompositeObject(parent, 0, 0, 800, 480) {}
  void SetCallback(const ButtonCallback& callback) override { hasCallback = static_cast<bool>(callback); }
  void SetFollowUpCommand(const CGUICommandPtr& command) override { followUp = command; }
  void SetSetting(const Settings::SettingObjectPtr& value, const Settings::SettingViewPtr& list) override {
    setting = value;
    view = list;
  }
  void BuildChoices() override { ++rebuilds; }

  bool hasCallback = false;
  CGUICommandPtr followUp;
  Settings::SettingObjectPtr setting;
  Settings::SettingViewPtr view;
  int rebuilds = 0;
};

}  // namespace

TEST_F(ControlBindersTest, TheListEditorIsPreparedAndBound) {
  auto* editor = new EditorScreen(&kit_.Root());
  services_.preparedScreen = editor;
  // Disabled before the editor opens, so the greyed screen at the end shows that the screen
  // binding mirrors the setting's state.
  Settings::GetObjectById(kDevice)->SetEnabled(false);
  BindingCommand command;
  command.SetSettingId(kDevice);
  command.Do();
  // ASSERT, because the lines below read the first entry.
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(services_.switches[0].screenId, 29);
  EXPECT_EQ(services_.switches[0].mode, 1);
  EXPECT_EQ(editor->rebuilds, 1);
  ASSERT_TRUE(editor->setting);
  EXPECT_EQ(editor->setting->GetId().Text(), kDevice);
  EXPECT_TRUE(binder_->IsBound(editor));
  EXPECT_TRUE(editor->IsGrayedOut());
}

TEST_F(ControlBindersTest, WithTheRegistryOffTheListEditorStillShowsItsChoicesButIsNotBound) {
  auto* editor = new EditorScreen(&kit_.Root());
  services_.preparedScreen = editor;
  binder_->SetEnabled(false);
  BindingCommand command;
  command.SetSettingId(kDevice);
  command.Do();
  // Only the opening runs with the registry off. Switching it on again does not make up for the
  // binding that was left out.
  binder_->SetEnabled(true);
  ASSERT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(editor->rebuilds, 1) << "an editor opened with nothing to choose from would leave the user stuck";
  ASSERT_TRUE(editor->setting);
  EXPECT_EQ(editor->setting->GetId().Text(), kDevice);
  EXPECT_FALSE(binder_->IsBound(editor));
}

TEST_F(ControlBindersTest, AScreenThatIsNoEditorIsStillSwitchedToButNotBound) {
  // This one could serve as an editor but is not the prepared screen; its rebuild count of 0 shows
  // that the command deals with the prepared screen alone.
  auto* other = new EditorScreen(&kit_.Root());
  auto* plain = new CGUICompositeObject(&kit_.Root(), 0, 0, 10, 10);
  services_.preparedScreen = plain;
  BindingCommand command(29, kDevice);
  command.Do();
  EXPECT_EQ(services_.switches.size(), 1u);
  EXPECT_EQ(binder_->GetBindingCount(), 0u);
  EXPECT_EQ(other->rebuilds, 0);
}

TEST_F(ControlBindersTest, TheKeyboardOpensOnlyWhenItCanEditTheSetting) {
  const Settings::SettingObjectPtr edited = Custom("Stng/Prototype/Distance", "typed", L"1");
  int prepared = 0;
  // The preparer is static, so it serves every BindingCommand, and it captures a local by
  // reference. It must be taken away before the test ends.
  BindingCommand::SetKeyboardPreparer([&prepared](const Settings::SettingObjectPtr&, const Settings::SettingViewPtr&,
                                                  const CGUICommandPtr&, const std::shared_ptr<void>&) {
    ++prepared;
    return true;
  });
  BindingCommand command;
  command.SetSettingId(edited->GetId().Text());
  command.Do();
  BindingCommand::SetKeyboardPreparer(nullptr);
  EXPECT_EQ(prepared, 1);
  ASSERT_EQ(services_.switches.size(), 1u);
  // The setting has no list and no editor screen of its own, so the command goes to the keyboard's
  // screen after the preparer has answered true.
  EXPECT_EQ(services_.switches[0].screenId, 174);
  // Without a keyboard nothing opens.
  BindingCommand again;
  again.SetSettingId(edited->GetId().Text());
  again.Do();
  // Still the one switch of the first command.
  EXPECT_EQ(services_.switches.size(), 1u);
}

TEST_F(ControlBindersTest, TheIconSliderFollowsDecimalValuesAndWritesItsOwn) {
  Write(kVolume, L"40");
  auto* slider = new CKP4IconSliderControl(&kit_.Root(), 300, 50, 600);
  binder_->Bind(slider, kVolume);
  EXPECT_EQ(slider->GetValue(), 40);
  // The text is read as the kit reads an integer: its leading digits, 0 without any.
  const struct {
    const wchar_t* text;
    int shown;
  } texts[] = {{L"60.5", 60}, {L"loud", 0}, {L"30", 30}};
  // The last text, 30, shows that the slider goes on following after a text that is no number.
  for (const auto& t : texts) {
    Write(kVolume, t.text);
    kit_.Idle();
    EXPECT_EQ(slider->GetValue(), t.shown) << eC_String(t.text).ToUtf8();
  }
  slider->SetValue(70);
  EXPECT_EQ(Value(kVolume), L"70");
  // A slider named by a constant id follows and writes the same setting.
  auto* twin = new CKP4IconSliderControl(&kit_.Root(), 300, 50, 603);
  // The same id text as kVolume, given through the other Bind overload.
  binder_->Bind(twin, Settings::ConstStngObjId("Stng/Common/DisplayAudio/AudioVolume"));
  EXPECT_EQ(twin->GetValue(), 70);
  twin->SetValue(50);
  EXPECT_EQ(Value(kVolume), L"50");
  kit_.Idle();
  // The twin's write is an ordinary setting change for the first slider and so needs the loop run
  // above.
  EXPECT_EQ(slider->GetValue(), 50);
  auto* value = Make<CKP4ValueButtonControl>(601);
  EXPECT_EQ(binder_->BindValueEditor(value, kVolume), 1);
  EXPECT_EQ(value->GetValueText().ToUtf8(), "50");
  // Nothing to bind, or a binder switched off: 0.
  EXPECT_EQ(binder_->BindValueEditor(nullptr, kVolume), 0);
  binder_->SetEnabled(false);
  EXPECT_EQ(binder_->BindValueEditor(Make<CKP4ValueButtonControl>(602), kVolume), 0);
  binder_->SetEnabled(true);
}
