/*
 * Compares what `fn summary` prints in a process of its own with the pairs the report builder
 * collects in the test process, both over the same data folder. The tool writes the settings
 * first; the test process then sets up its own settings model over them and closes it again. Both
 * sides find the folder through environment variables, so the fixture has to keep these in step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "Quillet/Quillet.h"
#include "Screens/FnSummary/SummaryBuilder.h"
#include "Settings/Model/SettingsAccess.h"
#include "ToolProcess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

class FnGroupTest : public YqToolTest::ToolProcessTest {
 protected:
  // Put before the command, the assignments hold for that one process and leave the test's own
  // environment alone.
  std::string Environment() const {
    return "YQ_DEVICE_ROOT='" + root.string() + "' YQ_DATA_DIR='" + (root / "data").string() + "' ";
  }
  int Tool(const std::string& arguments, std::string* out = nullptr) const {
    return Run(Environment() + "'" YQ_TOOL_PROGRAM "' " + arguments, out);
  }
  // What the help-desk device report carries over the same data folder, as the tool prints it.
  std::string ReportPairs() const {
    ::setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root / "data").c_str(), 1);
    // The roots and paths are read again only after the variables are set, or the model would open
    // at the earlier ones.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    std::ostringstream text;
    {
      // Declared before the model is set up and destroyed after it is closed, since the model is
      // given a pointer to it.
      Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
      Settings::SetupSettingsModel(
          &quickTasks, [](const wchar_t* source, const wchar_t*) { return new Dll::TString<wchar_t>(source); },
          &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
      for (const auto& pair : FnScreen::CollectReportPairs()) text << pair.first << "\t" << pair.second << "\n";
      Settings::CloseSettingsModel();
    }
    // Puts the process back for later tests, whose folders differ.
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    return text.str();
  }
};

}  // namespace

TEST_F(FnGroupTest, TheSummaryOfAGroupIsWhatTheHelpDeskReportCarries) {
  // The group in use is "F2"; the name typed there is not that of "F1".
  std::string out;
  ASSERT_EQ(Tool("keyboard type Stng/Gnss/ReceiverName 'Rover Two'"), 0);
  ASSERT_EQ(Tool("fn summary --group F2 --mask 1", &out), 0);
  // rfind with position 0 checks the start of the text only.
  EXPECT_EQ(out.rfind("Name\tRover Two\n", 0), 0u) << out;

  std::string first;
  ASSERT_EQ(Tool("fn summary --group F1", &first), 0);
  EXPECT_EQ(first.rfind("Name\tMy Receiver\n", 0), 0u) << first;
  EXPECT_EQ(first, ReportPairs());
  ASSERT_EQ(Tool("fn summary", &out), 0);
  EXPECT_EQ(out, first) << "F1 and all columns by default";

  // A mask of no columns is valid and prints nothing, while 8 is refused below.
  ASSERT_EQ(Tool("fn summary --mask 0", &out), 0);
  EXPECT_EQ(out, "");
  for (const char* bad : {"fn summary --group F6", "fn summary --mask 8", "fn summary --mask", "fn list", "fn"})
    EXPECT_EQ(Tool(bad), 2) << bad;
}
