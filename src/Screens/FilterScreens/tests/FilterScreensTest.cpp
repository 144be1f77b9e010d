// "Points to Show" and "Code Filter" in a screen world over the real settings model with the
// catalogue: the rows a list's choice gives, the code filter a button opens, and the greying of
// conditions switched off and attributes without a name.

#include <gtest/gtest.h>

#include <filesystem>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/FilterScreens/CodeFilterScreen.h"
#include "Screens/FilterScreens/FilterModelAccess.h"
#include "Screens/FilterScreens/ShapesFilterScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

bool ShapesFilterScreenRegistered();
bool CodeFilterScreenRegistered();

namespace FilterScreens {
namespace {

class FilterScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-filters-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(ShapesFilterScreenRegistered() && CodeFilterScreenRegistered());
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
  }
  void TearDown() override {
    ScreenWorldTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  ShapesFilterScreen* Shapes() { return dynamic_cast<ShapesFilterScreen*>(Current()); }
  CodeFilterScreen* Codes() { return dynamic_cast<CodeFilterScreen*>(Current()); }
  void Open(bool codeFilters) {
    GetShapesFilterModel().SetFilter(L"Points to Show", L"All Maps", L"Current Map (below layers)", codeFilters);
    manager_->SwitchToScreen(ShapesFilterScreen::kScreenId, nullptr, 1);
    RunSlide();
    RunUntilIdle();
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

TEST_F(FilterScreensTest, CodeFiltersAreOfferedOnlyWhenAskedAndAButtonOpensItsFilter) {
  Open(false);
  ASSERT_NE(Shapes(), nullptr);
  EXPECT_EQ(Shapes()->GetTitle().ToWide(), L"Points to Show");
  EXPECT_NE(Shapes()->GetFirstRadio(), nullptr);
  EXPECT_EQ(Shapes()->GetCodeFiltersLabel(), nullptr);
  EXPECT_EQ(Shapes()->GetCodeFilterButton(0), nullptr);
  EXPECT_EQ(Shapes()->GetObjectButton(), nullptr);
  Open(true);
  ASSERT_NE(Shapes(), nullptr);
  ASSERT_NE(Shapes()->GetCodeFiltersLabel(), nullptr);
  EXPECT_EQ(Shapes()->GetCodeFiltersLabel()->GetStoredTextStyle().GetHorAlignment(), AL_CENTER);
  EXPECT_EQ(Shapes()->GetCodeFilterButton(2)->GetCaption().ToWide(), L"Code Filter 3");
  EXPECT_NE(Shapes()->GetObjectButton(), nullptr);
  // A code-filter button leaves half a gap and its check box of one button height in half a row.
  const auto& metrics = Shapes()->GetBuilder().GetGrid().Metrics();
  EXPECT_FLOAT_EQ(Shapes()->GetCodeFilterButton(0)->GetWidth(),
                  metrics.GetButtonWidthHalf() - metrics.GetButtonHeight() - metrics.GetHorizontalGap() * 0.5f);

  // The filter model lives for the whole run and is bound to this settings model, so the code
  // filter is checked in the same world.
  SCREEN_MODEL::ShapesFilterModel& model = GetShapesFilterModel();
  Settings::SetValueTextById(model._codeFilters[2]._codeNameFilteringCondition.GetSettingId(), L"EQUAL", 2);
  Settings::SetValueTextById(model._codeFilters[2]._codeAttrNames[0].GetSettingId(), L"Height", 2);
  Settings::SetValueTextById(model._codeFilters[2]._codeAttrConditions[0].GetSettingId(), L"LIKE", 2);
  Open(true);
  ASSERT_NE(Shapes(), nullptr);
  CGUICommandHandler::Instance().AddCommand(Shapes()->GetCodeFilterButton(2)->GetCommand());
  RunUntilIdle();
  RunSlide();
  RunUntilIdle();
  ASSERT_NE(Codes(), nullptr);
  EXPECT_EQ(Codes()->GetCodeFilterIndex(), 2);
  EXPECT_FALSE(Codes()->GetValueButton(0)->IsGrayedOut()) << "the name's condition is on";
  EXPECT_TRUE(Codes()->GetValueButton(1)->IsGrayedOut()) << "the number's condition is OFF";
  EXPECT_EQ(Codes()->GetAttributeName(0)->GetCaption().ToWide(), L"Height");
  EXPECT_FALSE(Codes()->GetAttributeValue(0)->IsGrayedOut());
  EXPECT_EQ(Codes()->GetAttributeName(1)->GetCaption().ToWide(), L"< E M P T Y >");
  EXPECT_EQ(Codes()->GetAttributeValue(1)->GetCaption().ToWide(), L"< E M P T Y >");
  EXPECT_TRUE(Codes()->GetAttributeCondition(1)->IsGrayedOut());
  EXPECT_TRUE(Codes()->GetAttributeValue(1)->IsGrayedOut());
  // Greyed out, not disabled: a value can be typed in before its condition is switched on.
  for (CGUIObject* greyed : {static_cast<CGUIObject*>(Codes()->GetValueButton(1)),
                             static_cast<CGUIObject*>(Codes()->GetAttributeCondition(1)),
                             static_cast<CGUIObject*>(Codes()->GetAttributeValue(1))})
    EXPECT_FALSE(greyed->IsDisabled());
  EXPECT_EQ(model._codeFilters[0]._codeAttrNames[0].GetValue(), L"") << "the other filters keep their values";
}

TEST_F(FilterScreensTest, TheRightHandCodeValuesEndWhereTheAttributeRowsEnd) {
  Open(true);
  ASSERT_NE(Shapes(), nullptr);
  CGUICommandHandler::Instance().AddCommand(Shapes()->GetCodeFilterButton(0)->GetCommand());
  RunUntilIdle();
  RunSlide();
  RunUntilIdle();
  ASSERT_NE(Codes(), nullptr);
  const float rowEnd = Codes()->GetAttributeValue(0)->GetAbsRect().x2;
  EXPECT_LE(rowEnd, Codes()->GetAbsRect().x2);
  for (const int field : {1, 3}) EXPECT_NEAR(Codes()->GetValueButton(field)->GetAbsRect().x2, rowEnd, 0.5f) << field;
}

// The ten layer boxes and the gaps between them stay inside the row: at 0.095 of the row each,
// the tenth ran past the screen's right edge.
TEST_F(FilterScreensTest, TheTenLayerBoxesStayInsideTheRow) {
  Open(false);
  ASSERT_NE(Shapes(), nullptr);
  const GridLayout& grid = Shapes()->GetBuilder().GetGrid();
  std::vector<CKP4CheckBoxControl*> boxes;
  for (unsigned i = 0; i < Shapes()->GetNumberOfChildren(); ++i)
    if (auto* box = dynamic_cast<CKP4CheckBoxControl*>(Shapes()->GetChild(i))) boxes.push_back(box);
  ASSERT_EQ(boxes.size(), 10u);
  for (CKP4CheckBoxControl* box : boxes) {
    EXPECT_GE(box->GetAbsRect().x1, grid.area.x1 - 0.01f) << box->GetCaptionLabel()->GetLabel()->GetText().ToUtf8();
    EXPECT_LE(box->GetAbsRect().x2, grid.area.x2 + 0.01f) << box->GetCaptionLabel()->GetLabel()->GetText().ToUtf8();
    EXPECT_FLOAT_EQ(box->GetAbsRect().y1, boxes[0]->GetAbsRect().y1) << "one row";
  }
  EXPECT_LE(boxes.back()->GetAbsRect().x2, Shapes()->GetAbsRect().x2);
}

// The two scopes share one row, each half a row wide, whatever captions the list gave: the
// images' long ones too. Empty texts from the list stay empty.
TEST_F(FilterScreensTest, ScopeChoicesShareARowAtHalfWidthWithTheListsCaptionsAsGiven) {
  // Measured texts (every character half the font size wide, every font 20 px), so that the
  // images' captions run longer than half a row beside the mark.
  struct Fonts {
    Fonts() {
      CFntWrap::SetInstance(new CFntWrapRecorder());
      for (int font = StylesGen::kFirstFontResource + 1; font <= StylesGen::kLastFontResource; ++font)
        CFntWrap::GetInstance()->LoadFont(static_cast<FontResource_t>(font), "font.ttf", 20, 0);
    }
    ~Fonts() { CFntWrap::DeleteInstance(); }
  } fonts;
  const auto radios = [this] {
    std::vector<CKP4RadioButtonControl*> found;
    for (unsigned i = 0; i < Shapes()->GetNumberOfChildren(); ++i)
      if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(Shapes()->GetChild(i))) found.push_back(radio);
    return found;
  };
  struct Case {
    const wchar_t* title;
    const wchar_t* allMaps;
    const wchar_t* currentMap;
  };
  for (const Case& c : {Case{L"Image files to Show", L"Show All Image files of All Maps",
                             L"Show Image files in Below Layers of the Current Map"},
                        Case{L"", L"", L""}}) {
    GetShapesFilterModel().SetFilter(c.title, c.allMaps, c.currentMap, false);
    manager_->SwitchToScreen(ShapesFilterScreen::kScreenId, nullptr, 1);
    RunSlide();
    RunUntilIdle();
    ASSERT_NE(Shapes(), nullptr);
    EXPECT_EQ(Shapes()->GetTitle().ToWide(), c.title);
    const std::vector<CKP4RadioButtonControl*> shown = radios();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetCaptionLabel()->GetLabel()->GetText().ToWide(), c.allMaps);
    EXPECT_EQ(shown[1]->GetCaptionLabel()->GetLabel()->GetText().ToWide(), c.currentMap);
    EXPECT_EQ(shown[0]->GetRelYPos(), shown[1]->GetRelYPos()) << "one row";
    const float half = Shapes()->GetBuilder().GetGrid().Metrics().GetButtonWidthHalf();
    for (CKP4RadioButtonControl* radio : shown) EXPECT_FLOAT_EQ(radio->GetWidth(), half);
  }
}

// Both filter screens stand behind the filter model as the manager's current model; leaving one
// writes the layers back, and a failure to reach the map (there is none here) leaves no stale
// error text behind for the next apply.
TEST_F(FilterScreensTest, TheFilterScreensAreTheModelsScreensAndLeavingDropsTheMapsFailureText) {
  SCREEN_MODEL::ShapesFilterModel& model = GetShapesFilterModel();
  Open(true);
  ASSERT_NE(Shapes(), nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), &model);
  CGUICommandHandler::Instance().AddCommand(Shapes()->GetCodeFilterButton(0)->GetCommand());
  RunUntilIdle();
  RunSlide();
  RunUntilIdle();
  ASSERT_NE(Codes(), nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), &model);
  EXPECT_EQ(model.GetErrorText(), "");
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunSlide();
  RunUntilIdle();
  EXPECT_EQ(model.GetErrorText(), "");
}

}  // namespace
}  // namespace FilterScreens
