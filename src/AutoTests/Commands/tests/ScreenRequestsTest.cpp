// The remote UI request commands and the readings on a real screen of the screen manager, run
// on the test's own GUI thread the way the kit's queue runs them.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <tuple>
#include <vector>

#include "AutoTests/Commands/RemoteRequestUiCommands.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "Commands/SwitchToScreen.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "Localization/TranslatedText.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Telvarin/RemoteCommandRequest.h"

// Most tests here call a command's Do() directly on the test thread and read the answer from the
// request or from GetValue(), with no queue and no waiting. The fixture first brings up one plain
// screen and hangs a few identified tiles on it, and the commands find these by identifier through
// the installed hooks. The last two tests need both sides of a wait: a second thread blocks in the
// request while the test thread plays the GUI thread by calling Step(). There the busy state must
// be installed as the current one before the request starts and removed before it goes out of
// scope.
bool TestScreensRegistered();

namespace ScreenRequestTests {

class Tile : public CGUIObject, public AutoTests::AutoTestIdentifiableBase {
 public:
  // The parent is passed on to the kit object and the callers keep no pointer, so the tests reach
  // a tile only by its identifier.
  Tile(CGUICompositeObject* parent, float x, const std::string& id) : CGUIObject(parent, x, 100, 40, 20, 0) {
    SetAutoTestId(id);
  }
};

// A table whose one column has an empty title: its content holds a zero byte.
class Table : public Tile {
 public:
  using Tile::Tile;
  AutoTests::PropertyMap GetAutoTestProperties() const override {
    AutoTests::PropertyMap properties = Tile::GetAutoTestProperties();
    // The length is given because the text would otherwise end at its zero byte: one byte long
    // instead of two.
    properties.emplace("Content", std::string("\x0A\x00", 2));
    return properties;
  }
};

class ScreenRequests : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // A fatal failure here leaves SetUp at once and the test body is not run.
    ASSERT_TRUE(TestScreensRegistered());
    ScreenWorldTest::SetUp();
    AutoTests::InstallAutoTestHooks();
    // The order matters: the switch is requested, its slide is run to the end, and only then is
    // there a current screen to serve as the tiles' parent.
    manager_->SwitchToScreen(kPlainA, nullptr, 0);
    RunSlide();
    ASSERT_NE(Current(), nullptr);
    new Tile(Current(), 10, "Tile:3");
    new Tile(Current(), 60, "Tile:12");
    new Tile(Current(), 110, "Tile:12");  // a second object under one id cannot be reached
    new Table(Current(), 160, "Table");
  }
  void TearDown() override {
    // The clicker is set through a static call and would outlast this fixture, so it is cleared
    // before the base takes its world down.
    AutoTests::RpcCommandHandlers::ClickAutoTestMethod::SetClicker(nullptr);
    ScreenWorldTest::TearDown();
  }
  template <class Command>
  Telvarin::RemoteCommandRequest Run(const std::string& name, const std::vector<std::string>& parameters) {
    Telvarin::RemoteCommandRequest request(name);
    for (const auto& p : parameters) request.AddParameter(p);
    // The command keeps the address of the local request. Do() has finished and the command is
    // released before the request goes, so the returned request carries the complete answer.
    SmartPtr::SharedPtr<Command> command(new Command(&request));
    command->Do();
    return request;
  }
  std::string ScreenAutoTestId() { return Current()->GetAutoTestId(); }
};

using namespace AutoTests::Commands;

TEST_F(ScreenRequests, IdentifiersAreListedOnceInByteOrder) {
  SmartPtr::SharedPtr<AutoTests::GetControlAutoTestIdsCommand> ids(new AutoTests::GetControlAutoTestIdsCommand);
  ids->Do();
  const auto list = ids->GetValue();
  // SetUp makes two objects with this identifier, yet the list names it once.
  EXPECT_EQ(std::count(list.begin(), list.end(), "Tile:12"), 1);
  const auto twelve = std::find(list.begin(), list.end(), "Tile:12");
  const auto three = std::find(list.begin(), list.end(), "Tile:3");
  ASSERT_NE(three, list.end());
  // Byte order, not numeric order: at the first difference '1' (0x31) comes before '3' (0x33), so
  // Tile:12 precedes Tile:3.
  EXPECT_LT(twelve, three);
  EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  EXPECT_NE(std::find(list.begin(), list.end(), ScreenAutoTestId()), list.end());
  SmartPtr::SharedPtr<AutoTests::GetCurrentScreenIdCommand> screen(new AutoTests::GetCurrentScreenIdCommand);
  screen->Do();
  EXPECT_EQ(screen->GetValue(), kPlainA);
}

TEST_F(ScreenRequests, PropertiesMethodsAndTheirErrors) {
  // The names are sorted and separated by CR LF, with none after the last.
  EXPECT_EQ(Run<GetControlPropertiesListCommand>("GetControlProperties", {"Tile:3"}).GetResult(),
            "BoundingRectAbs\r\nIsActive\r\nIsVisible\r\nType");
  EXPECT_EQ(Run<GetControlMethodNamesCommand>("GetControlMethodList", {"Tile:3"}).GetResult(), "ClickAtControlCenter()");
  const auto screenProperties = Run<GetControlPropertiesListCommand>("GetControlProperties", {ScreenAutoTestId()});
  EXPECT_EQ(screenProperties.GetResult(), "BoundingRectAbs\r\nId\r\nIsActive\r\nIsVisible\r\nTitle\r\nType");
  const auto id = Run<GetControlPropertyValueCommand>("GetControlPropertyValue", {ScreenAutoTestId(), "Id"});
  EXPECT_EQ(id.GetResult(), "Screen A");
  EXPECT_EQ(id.GetErrorCode(), 0);
  const auto all = Run<GetControlAllPropertyValues>("GetControlAllPropertyValues", {"Tile:3"});
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the rectangle's numbers open.
  EXPECT_EQ(all.GetResult().rfind("BoundingRectAbs : ", 0), 0u) << all.GetResult();

  EXPECT_EQ(Run<GetControlPropertyValueCommand>("GetControlPropertyValue", {"Table", "Content"}).GetResult(),
            std::string("\x0A\x00", 2))
      << "the answer carries its zero byte";

  // Tile:3 lists no Id in any spelling, so the first row is an absent property. The second differs
  // from an existing identifier only in the case of its first letter, and the missing control is
  // what gets reported. The third lacks the property name.
  const struct {
    std::vector<std::string> parameters;
    const char* answer;
  } refused[] = {
      {{"Tile:3", "id"}, "Can't find property"},
      {{"tile:3", "Id"}, "Can't find control"},
      {{"Tile:3"}, "Invalid parameters"},
  };
  for (const auto& c : refused) {
    const auto answer = Run<GetControlPropertyValueCommand>("GetControlPropertyValue", c.parameters);
    EXPECT_EQ(answer.GetResult(), c.answer);
    EXPECT_EQ(answer.GetErrorCode(), 1);
  }
  EXPECT_EQ(Run<GetControlPropertiesListCommand>("GetControlProperties", {"Tile:3", "x"}).GetResult(),
            "Invalid parameters");
}

TEST_F(ScreenRequests, MethodsRunByExactNameWithTheirOwnChecks) {
  EXPECT_EQ(Run<ExecuteControlMethodCommand>("ExecuteControlMethod", {"Tile:3", "clickatcontrolcenter"}).GetResult(),
            "Unknown method");
  // A control without a method name is already refused, whereas the extra "x" further down is
  // refused for a method that takes no parameters.
  EXPECT_EQ(Run<ExecuteControlMethodCommand>("ExecuteControlMethod", {"Tile:3"}).GetResult(), "Invalid parameters");
  const auto click = Run<ExecuteControlMethodCommand>("ExecuteControlMethod", {"Tile:3", "ClickAtControlCenter"});
  EXPECT_EQ(click.GetResult(), "Ok");
  EXPECT_EQ(click.GetErrorCode(), 0);
  EXPECT_EQ(Run<ExecuteControlMethodCommand>("ExecuteControlMethod", {"Tile:3", "ClickAtControlCenter", "x"}).GetResult(),
            "Invalid parameters");
  const auto view = Run<ExecuteControlMethodCommand>("ExecuteControlMethod", {ScreenAutoTestId(), "ViewAll"});
  EXPECT_EQ(view.GetErrorCode(), 0);
  // The leading CR LF pins the identifier to the start of a line; its properties follow on lines
  // of their own, indented by a tab.
  EXPECT_NE(view.GetResult().find("\r\nTile:12\r\n\tBoundingRectAbs : "), std::string::npos) << view.GetResult();
  EXPECT_NE(view.GetResult().find("\tId : Screen A"), std::string::npos);
}

TEST_F(ScreenRequests, ClicksAndReadingsByIdentifier) {
  SmartPtr::SharedPtr<AutoTests::ClickOnControlCommand> click(new AutoTests::ClickOnControlCommand("Tile:3"));
  click->Do();
  EXPECT_TRUE(click->WasClicked());
  SmartPtr::SharedPtr<AutoTests::ClickOnControlCommand> missing(new AutoTests::ClickOnControlCommand("Nothing"));
  missing->Do();
  EXPECT_FALSE(missing->WasClicked());
  // Three outcomes are told apart by text alone, since this command has no error code: the value,
  // a message for a property name in the wrong case, and an empty string for a control that isn't
  // there.
  const struct {
    const char* id;
    const char* property;
    const char* value;
  } reads[] = {{"Tile:3", "IsVisible", "True"}, {"Tile:3", "isvisible", "Invalid parameter name"}, {"Nothing", "IsVisible", ""}};
  for (const auto& r : reads) {
    SmartPtr::SharedPtr<AutoTests::ReadControlValueCommand> read(new AutoTests::ReadControlValueCommand(r.id, r.property));
    read->Do();
    EXPECT_EQ(read->GetValue(), r.value) << r.id << " " << r.property;
  }
}

// Labels are read through the host like any control, under the builder's name for them; of a
// label and a button under one name, the one made first (the earlier child) answers.
TEST_F(ScreenRequests, ALabelAnswersWhatItShowsAndTheEarlierChildKeepsASharedName) {
  ScreenBuilder& builder = Current()->GetBuilder();
  // The source text becomes the identifier and the shown text becomes the Text property: the first
  // label is found as "Satellites" and answers "Satelliten".
  const auto caption = [](const wchar_t* shown, const wchar_t* source) {
    return Localization::TranslatedText(shown, L"", L"Survey", source);
  };
  builder.AddLabel(caption(L"Satelliten", L"Satellites"));
  builder.AddLabel(caption(L"H\u00f6he", L"Height"));
  builder.AddButton(caption(L"H\u00f6he", L"Height"), 0);
  const auto read = [](const char* id, const char* property) {
    SmartPtr::SharedPtr<AutoTests::ReadControlValueCommand> command(new AutoTests::ReadControlValueCommand(id, property));
    command->Do();
    return command->GetValue();
  };
  EXPECT_EQ(read("Satellites", "Text"), "Satelliten");
  EXPECT_EQ(read("Satellites", "Type"), "class CKP4LabelControl");
  EXPECT_EQ(read("Height", "Type"), "class CKP4LabelControl");
  EXPECT_EQ(Run<GetControlPropertyValueCommand>("GetControlPropertyValue", {"Satellites", "Text"}).GetResult(),
            "Satelliten");
}

// A key sent right after a switch must reach the new screen: the answer to the switch waits until
// the slide has ended and the new screen is the active one.
TEST_F(ScreenRequests, TheAnswerToASlidingSwitchWaitsForItsEnd) {
  // Set before the switch is posted, so that the switch slides and can be caught halfway.
  settings_[ScreenManagerSettings::kScreenAnimation] = L"on";
  AutoTests::UiBusyState state;
  // A barrier reaches its state only while that is the current one; without this line the wait
  // would never be told that its barrier ran.
  AutoTests::SetCurrentBusyState(&state);
  auto answered = std::async(std::launch::async, [&state] {
    return state.RunAndWait(CGUICommandPtr(new ::Commands::SwitchToScreen(kPlainB, ScreenArgsPtr(), 1)));
  });
  // A zero wait only polls, so the test thread stays free to play the GUI thread.
  const auto ready = [&answered] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  // The GUI thread's turns without a timer tick: the switch starts, the queue empties and a
  // second barrier follows the one that found the slide under way.
  for (int turn = 0; turn < 20000 && state.GetPostedBarriers() < 2 && !ready(); ++turn) {
    Step();
    std::this_thread::yield();
  }
  ASSERT_TRUE(manager_->IsSwitching());
  EXPECT_GE(state.GetPostedBarriers(), 2u);
  EXPECT_FALSE(ready()) << "answered while the old screen was still sliding out";

  EXPECT_GT(RunSlide(), 0);
  // The slide's end alone does not answer the request: the GUI thread must still take turns to run
  // what the wait has queued.
  for (int turn = 0; turn < 20000 && !ready(); ++turn) {
    Step();
    std::this_thread::yield();
  }
  ASSERT_TRUE(ready());
  // True means the interface settled; an abandoned wait would give false.
  EXPECT_TRUE(answered.get());
  EXPECT_EQ(CurrentId(), kPlainB);
  // The state is a local, so the global pointer to it must be cleared before it goes.
  AutoTests::SetCurrentBusyState(nullptr);
}

// A screen busy for longer than half a minute holds the answer to a switch until it is idle; the
// answer is then "Ok" with code 0.
TEST_F(ScreenRequests, ASwitchWaitsOutALongBusyScreenAndAnswersOk) {
  AutoTests::UiBusyState state;
  AutoTests::SetCurrentBusyState(&state);
  // Busy from the start: the switch and its barrier can run, but the wait cannot pass until
  // SetIdle().
  state.SetBusy();
  Telvarin::RemoteCommandRequest request("SwitchToScreen");
  request.AddParameter("Screen B");
  auto answered = std::async(std::launch::async, [&request] { AutoTests::OnSwitchToScreen(&request); });
  const auto ready = [&answered] { return answered.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
  // The GUI thread runs its turns through the busy time: the switch itself runs at once.
  const auto held = std::chrono::steady_clock::now() + std::chrono::seconds(31);
  while (std::chrono::steady_clock::now() < held && !ready()) {
    Step();
    // A short sleep instead of a yield, as this loop goes on for 31 seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(CurrentId(), kPlainB);
  EXPECT_FALSE(ready()) << "answered while busy: " << request.GetResult();
  state.SetIdle();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!ready() && std::chrono::steady_clock::now() < deadline) {
    Step();
    std::this_thread::yield();
  }
  EXPECT_TRUE(ready());
  // The wait has no time limit of its own, so without this a failed test would hang in get()
  // instead of ending.
  if (!ready()) state.Abandon();
  // Joins the request's work, so the result and code below are read only after the other thread
  // has written them.
  answered.get();
  EXPECT_EQ(request.GetResult(), "Ok");
  EXPECT_EQ(request.GetErrorCode(), 0);
  AutoTests::SetCurrentBusyState(nullptr);
}

}  // namespace ScreenRequestTests
