// The calculator end to end: Home's "Calculator" tile opens screen 18, keys tapped by their ids
// give the results on the displays, and "Clear" ends an error; the automation's "EnterString"
// types through the keyboard editor state and "EnteredText" reads the display from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "E2eSession/E2eSession.h"

namespace {

constexpr int kHome = 168;
constexpr int kCalculator = 18;

class ToolsScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = std::make_unique<E2e::E2eSession>();
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  std::string Text(const std::string& control) {
    const E2e::CommandResult value = Run("GetControlPropertyValue(\"" + control + "\", \"Text\")");
    return value.Ok() ? value.text : std::string();
  }
  void TapKeys(const std::initializer_list<const char*> keys) {
    for (const char* key : keys) ASSERT_TRUE(session_->Tap(key).Ok()) << key;
  }

  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(ToolsScenario, TheCalculatorFromHomeShowsTheResultsOfTappedKeys) {
  ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kHome);
  ASSERT_TRUE(session_->Tap("Calculator").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), kCalculator);
  TapKeys({"2", "+", "3", "="});
  EXPECT_EQ(Text("Value3Display"), "5");
  TapKeys({"=", "Value3Display"});
  EXPECT_EQ(Text("Value3Display"), "8") << "a second = repeats the addition";
  EXPECT_EQ(Text("Memory"), "8") << "tapping the result stores it";
  TapKeys({"Triangle", "3", "=", "4", "=", "5", "="});
  EXPECT_EQ(Text("Value2Display"), "12");
  EXPECT_EQ(Text("Value3Display"), "6");
  TapKeys({"Clear", "5", "/", "0", "=", "Clear", "9", "0", "sin"});
  EXPECT_EQ(Text("Value3Display"), "1");
  session_->Shot("18-e2e-sin");

  const std::string screen = "\"" + session_->CurrentScreenObject() + "\"";
  ASSERT_TRUE(Run("ExecuteControlMethod(" + screen + ", \"EnterString\", \"C12*3=\")").Ok());
  EXPECT_EQ(Run("GetControlPropertyValue(" + screen + ", \"EnteredText\")").text, "36");
  EXPECT_EQ(Text("Value3Display"), "36");
  // An error is the calculation's outcome: the text is typed, and the error is the value.
  ASSERT_TRUE(Run("ExecuteControlMethod(" + screen + ", \"EnterString\", \"C1/0=\")").Ok());
  EXPECT_EQ(Run("GetControlPropertyValue(" + screen + ", \"EnteredText\")").text,
            "Error: Can't divide by zero.");
  EXPECT_EQ(session_->CurrentScreenId(), kCalculator) << "accepting leaves the calculator shown";
}

}  // namespace
