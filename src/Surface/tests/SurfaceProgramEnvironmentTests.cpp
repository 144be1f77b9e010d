#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Surface/SurfaceProgramEnvironment.h"

// A message raised before the 3D surface screen routes the engine's messages to the main window
// (a blade setting out of range found at start) is shown once the window is there, then in order
// with the later ones.
TEST(SurfaceProgramEnvironment, MessagesRaisedBeforeTheSinkAreShownWhenItIsSet) {
  SurfaceProgramEnvironment environment;
  environment.ShowMessage("first");
  environment.ShowMessage("second");
  std::vector<std::string> shown;
  environment.SetMessageSink([&shown](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
  environment.ShowMessage("third");
  EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(environment.TakeMessages().empty());
  environment.SetMessageSink(nullptr);
  environment.ShowMessage("kept");
  EXPECT_EQ(environment.TakeMessages(), std::vector<std::string>{"kept"});
}
