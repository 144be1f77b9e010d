// The catalogue library loaded into the real settings model over a temporary data folder, the way
// the program starts its settings.

#include "Quillet/Quillet.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/Commands/CommandHandler.h"

namespace SettingsTest {
namespace {

class CatalogueEndToEndTest : public TestSupport::TempRootsTest {
 protected:
  // The base sets up first; the data folder is then set before the roots are reloaded and the
  // paths reset, so that the model opens its files there. The command handler must exist before
  // the model, which is given a plain pointer to it.
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory,
        [this](Settings::Factory::ISettingMapperFactory* factory) { mapperFactory = factory; });
  }
  // Undone in reverse: the model is closed while the command handler it was given still exists,
  // and the base comes last.
  void TearDown() override {
    Settings::CloseSettingsModel();
    quickTasks.reset();
    TempRootsTest::TearDown();
  }

  std::unique_ptr<Util::CommandHandler> quickTasks;
  Settings::Factory::ISettingMapperFactory* mapperFactory = nullptr;
};

TEST_F(CatalogueEndToEndTest, DefaultsReadBackAsTheCatalogueWritesThem) {
  ASSERT_TRUE(Settings::GetSettingObjectModel());
  // The callback given at setup has received the same factory that the model hands out.
  EXPECT_EQ(mapperFactory, Settings::GetSettingObjectModel()->GetMapperFactory());
  // The two Distance rows belong together: the parent holds the name of the choice, and the child
  // with that name reads "on".
  const struct {
    const char* id;
    const wchar_t* value;
  } cases[] = {
      {"Stng/Setup/SetupName", L"SUR"},
      {"Stng/Units/Distance", L"LENGTH_METRIC"},
      {"Stng/Units/Distance/LENGTH_METRIC", L"on"},
      {"Stng/Antenna/internal/L1offset/Deg10", L"+7.2"},
      {"Stng/Common/CurrentSetting/Fn", L"F2"},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(Settings::GetObjectById(testCase.id)->GetValue(), testCase.value) << testCase.id;
  EXPECT_TRUE(Settings::IsDummySettingObject(Settings::GetObjectById("Stng/Not/In/The/Catalogue").get()));
}

// One edit is a choice given as text, the other a number given as a double. The second is
// deferred, so the commit has to come before the file is read.
TEST_F(CatalogueEndToEndTest, WritesAreStoredAndTheCatalogueViewsAreServed) {
  Settings::SetValueTextById("Stng/Units/Distance", L"LENGTH_US_FEET", Settings::kStoreWithoutMapping);
  Settings::SetValueByKey("Stng/Antenna/internal/L1offset/Deg10", 0.5, Settings::kDeferChange);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  const std::string stored = Read("data/KP4Settings.ini");
  EXPECT_NE(stored.find("Stng/Units/Distance=LENGTH_US_FEET"), std::string::npos);
  EXPECT_NE(stored.find("Stng/Antenna/internal/L1offset/Deg10=0.5"), std::string::npos);
  // Writing the parent's choice has also switched the child of that name to "on", without a write
  // to the child.
  EXPECT_EQ(Settings::GetObjectById("Stng/Units/Distance/LENGTH_US_FEET")->GetValue(), L"on");

  Settings::ISettingViewModel* views = Settings::GetSettingViewModel();
  const Settings::SettingViewPtr choices = views->GetView("Stng/Units/Distance", Settings::kChoiceListView);
  ASSERT_TRUE(choices);
  EXPECT_EQ(choices->GetKind(), Settings::kChoiceListView);
  // The second request yields the same object, which shows that the first one was cached.
  EXPECT_EQ(views->GetView("Stng/Units/Distance", Settings::kChoiceListView), choices);
  // A mask of -1 accepts a view of any kind.
  EXPECT_TRUE(views->FindView("Stng/Setup/SetupName", -1));
  const Settings::SettingViewPtr groups =
      views->GetView("Stng/Common/CurrentSetting/Fn", Settings::kChoiceListView);
  ASSERT_TRUE(groups);
  EXPECT_EQ(groups->GetItemCount(), 5);
}

}  // namespace
}  // namespace SettingsTest
