// The menus, Actions, Language, Usage and Reset as a user meets them: taps on the controls, the
// screen that opens, what the settings file keeps.

#include <cstdio>
#include <cstdlib>

#include "Controls/Behaviours/ClickBehaviour.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "ScreenFramework/ActionSelection/ActionSelection.h"
#include "Utils/Text/TextConversion.h"
#include "Screens/MessageScreen/CKP4MessageScreen.h"
#include "Screens/SettingsScreens/CKP4ActionsScreen.h"
#include "Screens/SettingsScreens/CKP4GeneralUsageScreen.h"
#include "Screens/SettingsScreens/CKP4LanguageScreen.h"
#include "Screens/SettingsScreens/CKP4SetupTimingScreen.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/SettingsScreens/LanguageChoices.h"
#include "Screens/SettingsScreens/UsageText.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

// Goes through the setup menu one caption at a time. A target that is registered becomes the
// current screen; for "Antenna" and "GNSS" the expected id is the menu's own, 249, because nothing
// opens.
TEST_F(SettingsScreensTest, SetupMenuButtonsOpenRegisteredScreensAndStayForMissingOnes) {
  const struct {
    const char* caption;
    int opens;  // 249: not in this program, the menu stays
  } cases[] = {{"Units", 292},         {"Save Settings", 314}, {"Recall Settings", 309}, {"Advanced", 251},
               {"Communication", 268}, {"Actions", 4},         {"Antenna", 249},         {"GNSS", 249}};
  for (const auto& c : cases) {
    // Shown again for each case, since the previous press may have left the menu for another
    // screen.
    Show(249);
    ASSERT_EQ(CurrentId(), 249);
    Press(c.caption);
    EXPECT_EQ(CurrentId(), c.opens) << c.caption;
  }
}

// A screen whose object finds no room: the plain allocation throws, the one that may fail gives
// nothing.
class UnallocatableScreen : public CKP4BaseScreen {
 public:
  // The constructor is here so that CreateScreen can be instantiated for this type. Its body is
  // not reached, as neither form of operator new below hands out memory.
  explicit UnallocatableScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {}
  static void* operator new(std::size_t) { throw std::bad_alloc(); }
  static void* operator new(std::size_t, const std::nothrow_t&) noexcept { return nullptr; }
  static void operator delete(void* memory) noexcept { ::operator delete(memory); }
};

// Checks the creator alone first and then the same creator behind a registered id. The manager has
// to take the null as "no screen", stay on the home screen and open no message box.
TEST_F(SettingsScreensTest, AScreenThatCannotBeAllocatedIsNoScreenAndNoMessage) {
  ScreenCreateArgs args;
  // A null result fits the nothrow form of operator new; the plain form above would raise
  // std::bad_alloc instead.
  EXPECT_EQ(CreateScreen<UnallocatableScreen>(args), nullptr);
  RegisterScreen(9901, L"No Room", &CreateScreen<UnallocatableScreen>, 8, 0);
  Show(9901);
  EXPECT_EQ(CurrentId(), kHome);
  EXPECT_TRUE(window_->GetFirstMessageBox().IsInvisible()) << "no exception to report";
}

// Looks at the buttons of menus 249 and 268 from the inside: their style, the behaviour that
// checks the click, and the kind of command they carry. The second part presses a button without a
// registered target and reads the log.
TEST_F(SettingsScreensTest, MenuIconButtonsAreArrowIconButtonsThatSwitchAfterTheClickCheck) {
  // The device is given a serial port, because menu 268 shows "Serial Port" only then; the count
  // of 7 below belongs to that device.
  SetFacts(false, 1, true);
  for (int menu : {249, 268}) {
    Show(menu);
    ASSERT_EQ(CurrentId(), menu);
    const StylesGen::IControlTemplates& templates = Current()->GetBuilder().GetControlTemplates();
    int buttons = 0;
    for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i) {
      auto* button = dynamic_cast<CKP4IconButtonControl*>(Current()->GetChild(i));
      // The menu has children of other kinds too; they are passed over and not counted.
      if (!button) continue;
      ++buttons;
      SCOPED_TRACE(button->GetCaption().ToUtf8());
      // Compares addresses: the button has to use the style's own arrow icon group, and a group
      // that merely looks the same would not do.
      EXPECT_EQ(&button->GetStyleGroup(), &templates.GetArrowIconButton().Storage());
      EXPECT_NE(dynamic_cast<ClickBehaviour*>(button->GetIconButton()->GetBehaviour()), nullptr);
      EXPECT_NE(dynamic_cast<Commands::SwitchToScreen*>(button->GetCommand().get()), nullptr);
    }
    EXPECT_EQ(buttons, menu == 249 ? 12 : 7);
  }
  // A target this program lacks leaves the menu without a line of its own.
  Show(249);
  // Capturing starts after the menu is shown, so the log holds just what the press causes. The
  // menu's buttons carry Commands::SwitchToScreen and not OpenRegisteredScreen, whose message is
  // the one searched for.
  TestSupport::LogCapture log;
  Press("GNSS");
  EXPECT_EQ(CurrentId(), 249);
  EXPECT_EQ(log.Text().find(L"is not in the program"), std::wstring::npos);
}

// Collects the radio buttons in the order in which the screen added them. The first three, the
// coordinate formats, take the check box template, and the other three the radio button template.
TEST_F(SettingsScreensTest, UnitsCoordinateFormatsTakeTheStylesRadioTemplateAndDistancesTheDefault) {
  Show(292);
  ASSERT_EQ(CurrentId(), 292);
  const StylesGen::IControlTemplates& templates = Current()->GetBuilder().GetControlTemplates();
  std::vector<CKP4RadioButtonControl*> radios;
  for (std::size_t i = 0; i < Current()->GetNumberOfChildren(); ++i) {
    if (auto* radio = dynamic_cast<CKP4RadioButtonControl*>(Current()->GetChild(i))) radios.push_back(radio);
  }
  // The split at index 3 below has a meaning only for exactly six buttons, so another count ends
  // the test here.
  ASSERT_EQ(radios.size(), 6u);
  for (std::size_t i = 0; i < radios.size(); ++i) {
    const StylesGen::StyleGroup& expected =
        i < 3 ? templates.GetCheckBox().Storage() : templates.GetRadioButton().Storage();
    EXPECT_EQ(&radios[i]->GetStyleGroup(), &expected) << i;
  }
}

// Varies the modem type and the serial port independently of the screen. Types 1 and 4 both give
// the caption "UHF", 2 gives "FQ915" and 3 gives "L-Band".
TEST_F(SettingsScreensTest, CommunicationCaptionFollowsTheRadioAndTheSerialPortTheDeviceKind) {
  const struct {
    int modemType;
    bool serialPort;
    const char* radio;
  } cases[] = {{1, false, "UHF"}, {2, false, "FQ915"}, {3, true, "L-Band"}, {4, true, "UHF"}};
  for (const auto& c : cases) {
    SetFacts(false, c.modemType, c.serialPort);
    // Going home in between makes each case a new switch to 268 after its facts were set, instead
    // of a switch from 268 to itself under the facts of the previous case.
    manager_->SwitchToScreen(kHome, nullptr, 0);
    Show(268);
    ASSERT_EQ(CurrentId(), 268);
    EXPECT_NE(Current()->FindAutoTestObject(c.radio), nullptr) << c.modemType;
    EXPECT_EQ(Current()->FindAutoTestObject("Serial Port") != nullptr, c.serialPort) << c.modemType;
  }
}

// Checks how many types are offered and which one is marked. "StakeOutLine" has no button of its
// own and marks the second, the stake-out; an unknown type marks none.
TEST_F(SettingsScreensTest, ActionsShowNineTypesOrTwelveInExtendedModeAndSelectTheCurrentOne) {
  const struct {
    bool extended;
    const wchar_t* current;
    std::size_t buttons;
    // Compared with i + 1 below, so 2 stands for the button at index 1, and 0 matches no button at
    // all.
    int selected;  // number, 0 none
  } cases[] = {{false, L"StakeOutLine", 9, 2}, {true, L"Surface", 12, 12}, {false, L"NoSuchSurvey", 9, 0},
               {true, L"OffsetTraverseSurvey", 12, 6}};
  for (const auto& c : cases) {
    SetFacts(c.extended);
    Settings::SetValue<std::wstring>(ActionSelection::kActionTypeSetting, c.current, 1);
    manager_->SwitchToScreen(kHome, nullptr, 0);
    Show(CKP4ActionsScreen::kScreenId);
    auto* screen = dynamic_cast<CKP4ActionsScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetButtons().size(), c.buttons);
    for (std::size_t i = 0; i < c.buttons; ++i)
      EXPECT_EQ(screen->GetButtons()[i]->IsChecked(), int(i + 1) == c.selected) << Util::WideToUtf8(c.current) << i;
  }
  // Each type wears its own picture; the offset survey shares the trajectory's.
  auto* screen = dynamic_cast<CKP4ActionsScreen*>(Current());
  // The last case ran in extended mode, so the screen still shown has twelve buttons, one for each
  // entry here. The repeated 829 at the fifth and sixth places is the picture that two types
  // share.
  const ImageResource_t pictures[] = {ImageResource_t{823}, ImageResource_t{826}, ImageResource_t{822},
                                      ImageResource_t{827}, ImageResource_t{829}, ImageResource_t{829},
                                      ImageResource_t{821}, ImageResource_t{828}, ImageResource_t{819},
                                      ImageResource_t{818}, ImageResource_t{820}, ImageResource_t{817}};
  for (std::size_t i = 0; i < screen->GetButtons().size(); ++i) {
    ASSERT_NE(screen->GetButtons()[i]->GetIconImage(), nullptr) << i;
    // A focused button shows the picture numbered 13 higher, so the first button has 823 without
    // the focus and 836 with it. Which button holds the focus is left open.
    EXPECT_EQ(screen->GetButtons()[i]->GetIconImage()->GetImage(),
              screen->GetButtons()[i]->ContainsFocus() ? pictures[i] + 13 : pictures[i])
        << i;
  }
}

// The line variant already counts as stake-out, so pressing "Stake-Out" must not put the plain
// type in its place; it goes on to screen 365, where the variant is chosen. The second half checks
// that the choice made there is written to the file.
TEST_F(SettingsScreensTest, ChoosingStakeOutKeepsTheLineVariantAndOpensTheStakeOutScreen) {
  Settings::SetValue<std::wstring>(ActionSelection::kActionTypeSetting, L"StakeOutLine", 1);
  Show(CKP4ActionsScreen::kScreenId);
  Press("Stake-Out");
  EXPECT_EQ(Value(ActionSelection::kActionTypeSetting), L"StakeOutLine");
  EXPECT_EQ(CurrentId(), 365);
  const struct {
    const char* button;
    ImageResource_t picture;
  } rows[] = {{"Stake-Out", ImageResource_t{826}}, {"Stake Line", ImageResource_t{825}}};
  for (const auto& row : rows) {
    auto* radio = dynamic_cast<CKP4AdvancedRadioButtonControl*>(Current()->FindAutoTestObject(row.button));
    ASSERT_NE(radio, nullptr) << row.button;
    ASSERT_NE(radio->GetIconImage(), nullptr) << row.button;
    // The same step of 13 for the focus as on the Actions screen: "Stake-Out" shows 826, or 839
    // while it is focused.
    EXPECT_EQ(radio->GetIconImage()->GetImage(), radio->ContainsFocus() ? row.picture + 13 : row.picture) << row.button;
  }
  // The button's binding writes its item before the command stores the pending changes.
  Settings::SetValue<std::wstring>(ActionSelection::kActionTypeSetting, L"StakeOut", 0);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  Show(365);
  Press("Stake Line");
  EXPECT_EQ(Value(ActionSelection::kActionTypeSetting), L"StakeOutLine");
  // Reads the file with Read and not Ini, because Ini commits by itself and would hide a command
  // that leaves the change pending.
  EXPECT_NE(Read("data/KP4Settings.ini").find("ActionType=StakeOutLine"), std::string::npos)
      << "stored by the command, not only pending";
}

// Ten languages are offered in extended mode and seven otherwise. The loop ends with the extended
// screen, on which "de-DE" is then pressed and followed into both the setting and the translation
// service.
TEST_F(SettingsScreensTest, LanguageShowsSevenOrTenChoicesAndAChoiceReachesTheTranslations) {
  for (const bool extended : {false, true}) {
    SetFacts(extended);
    manager_->SwitchToScreen(kHome, nullptr, 0);
    Show(CKP4LanguageScreen::kScreenId);
    auto* screen = dynamic_cast<CKP4LanguageScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetButtons().size(), extended ? 10u : 7u);
  }
  Press("de-DE");
  EXPECT_EQ(Value(SettingsScreens::kLanguageSetting), L"de-DE");
  EXPECT_EQ(std::wstring(GetStringResourceProvider()->GetLanguage()), L"de-DE");
  // Puts the language back, since the provider is shared by the whole process and later tests
  // compare English texts.
  Settings::SetValue<std::wstring>(SettingsScreens::kLanguageSetting, L"en-US", 1);
}

// The screen hands whatever code the setting holds to the translation service; the service
// itself reads files only for the languages it has, so a code that climbs out of the language
// folder is taken as a change and reads nothing.
TEST_F(SettingsScreensTest, AnyCodeReachesTheTranslatorWhichReadsNoFileOutsideItsFolder) {
  using LocalizationTest::Entry;
  // The folder holds a proper English file, and a second file is written beside it through a name
  // that begins with "../". If that one were read, "Hours" would come out as "Outside hours".
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("en-US", "LanguageName: \"English\"\n"));
  const std::string outside = "../" + folder.Folder().filename().string() + "-outside";
  ASSERT_TRUE(folder.Write(outside, "LanguageName: \"Outside\"\n" +
                                        LocalizationTest::Group("Usage", Entry("Hours", "Outside hours"))));
  // Remembered here and set back below, as the provider holder outlives this test.
  const int kind = Localization::GetProviderHolder().GetKind();
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"en-US");
  int changing = 0, changed = 0;
  // The two handlers count the start and the end of a language change. They hold references to
  // these local variables and are therefore removed before the test returns.
  Localization::GetProviderHolder().SetLanguageHandlers([&] { ++changing; }, [&] { ++changed; });
  Show(CKP4LanguageScreen::kScreenId);
  const std::wstring code = Util::Utf8ToWide(outside);
  Settings::SetValue<std::wstring>(SettingsScreens::kLanguageSetting, code, 1);
  // Language and translation are copied before the clean-up, which changes both; the expectations
  // at the end work on the copies.
  const std::wstring language = GetStringResourceProvider()->GetLanguage();
  const std::wstring hours = Localization::TranslateToWString(L"Hours", L"Usage");
  Localization::GetProviderHolder().SetLanguageHandlers(nullptr, nullptr);
  Settings::SetValue<std::wstring>(SettingsScreens::kLanguageSetting, L"en-US", 1);
  GetStringResourceProvider()->SetLanguage(L"");
  Localization::GetProviderHolder().SetKind(kind);
  // This file lies beside the language folder and not in it, so it is removed by its own path.
  std::filesystem::remove(folder.Path(outside));
  EXPECT_EQ(Value(SettingsScreens::kLanguageSetting), L"en-US");
  EXPECT_EQ(language, code) << "the translator took the code as it stood";
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 1);
  // With nothing read, the lookup falls back to the source text, which is the result wanted here.
  EXPECT_EQ(hours, L"Hours") << "the file beside the language folder was read";
}

// The cache is emptied before the translator switches, and only then: a view held from before is
// built again, one asked for while the language loaded is the one the cache keeps.
TEST_F(SettingsScreensTest, TheLanguageSwitchEmptiesTheViewCacheBeforeTheTranslatorSwitches) {
  const std::string id = "Stng/Common/DisplayAudio/TurnOffDisplay";
  Settings::ISettingViewModel* views = Settings::GetViewModel();
  ASSERT_NE(views, nullptr);
  GetStringResourceProvider()->SetLanguage(L"en-US");
  const Settings::SettingViewPtr before = views->GetView(id, 8);
  ASSERT_NE(before, nullptr);
  Settings::SettingViewPtr during;
  // The first handler runs when the change begins, which is the moment at which a stale view could
  // still be handed out. No second handler is needed.
  Localization::GetProviderHolder().SetLanguageHandlers([&] { during = views->GetView(id, 8); }, nullptr);
  Show(CKP4LanguageScreen::kScreenId);
  Press("de-DE");
  // Removed at once, because the handler writes to a local variable of this test.
  Localization::GetProviderHolder().SetLanguageHandlers(nullptr, nullptr);
  ASSERT_NE(during, nullptr) << "the switch raised its event";
  EXPECT_NE(during, before) << "the cache was not emptied before the switch";
  EXPECT_EQ(views->GetView(id, 8), during) << "the cache was emptied again after the switch";
  Settings::SetValue<std::wstring>(SettingsScreens::kLanguageSetting, L"en-US", 1);
}

// The cases sit around the rounding limits: 19 / 3600 = 0.0053 rounds up to 0.01, 17 / 3600 =
// 0.0047 rounds down to 0.00, and 3599 / 3600 = 0.9997 becomes 1.00. The large count does not fit
// into 32 bits, and -1 keeps its sign although the digits are zero.
TEST(UsageTextTest, SecondsShowAsHoursWithTwoDecimals) {
  const struct {
    std::int64_t seconds;
    const wchar_t* text;
  } cases[] = {{45000, L"12.50 Hours"}, {3599, L"1.00 Hours"},  {19, L"0.01 Hours"},
               {17, L"0.00 Hours"},     {0, L"0.00 Hours"},     {8'589'934'592, L"2386092.94 Hours"},
               {-1, L"-0.00 Hours"},    {-5400, L"-1.50 Hours"}};
  for (const auto& c : cases) EXPECT_EQ(SettingsScreens::FormatUsageHours(c.seconds), c.text) << c.seconds;
}

// The figures follow the order of the counters, the total first. After the reset the same buttons
// are read again, so the screen has to refresh its captions while it stays open.
TEST_F(SettingsScreensTest, UsageShowsTheCountersAndResetKeepsOnlyTheTotal) {
  usage_ = {45000, 3599, 19, 17, 7200};
  Show(CKP4GeneralUsageScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4GeneralUsageScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Reads the captions at each call, so one function serves for before and after the press. It
  // uses the screen's pointer, which is good as long as that screen is shown.
  const auto captions = [screen] {
    std::vector<std::wstring> texts;
    for (CKP4ButtonControl* figure : screen->GetFigures()) texts.push_back(figure->GetCaption().ToWide());
    return texts;
  };
  EXPECT_EQ(captions(), (std::vector<std::wstring>{L"12.50 Hours", L"1.00 Hours", L"0.01 Hours", L"0.00 Hours",
                                                   L"2.00 Hours"}));
  Press("Reset Usage");
  EXPECT_EQ(captions(), (std::vector<std::wstring>{L"12.50 Hours", L"0.00 Hours", L"0.00 Hours", L"0.00 Hours",
                                                   L"0.00 Hours"}));
  EXPECT_EQ(usage_[0], 45000);
}

// After a reset the four figures are not put together from a number and the word "Hours": the
// whole text "0.00 Hours" is looked up. The total is still composed, hence "12.50 Stunden" beside
// "keine Stunden". Composing the zeros as well would give "0.00 Stunden".
TEST_F(SettingsScreensTest, UsageResetShowsItsOwnTranslatedZero) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Usage", Entry("Hours", "Stunden") +
                                                                             Entry("0.00 Hours", "keine Stunden"))));
  // Switching to an empty file afterwards drops the test's texts again.
  ASSERT_TRUE(folder.Write("en-US", "LanguageName: \"English\"\n"));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  usage_ = {45000, 3599, 19, 17, 7200};
  Show(CKP4GeneralUsageScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4GeneralUsageScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  Press("Reset Usage");
  // Collected before the language is switched back, so the texts are those of the test's German
  // file.
  std::vector<std::wstring> texts;
  for (CKP4ButtonControl* figure : screen->GetFigures()) texts.push_back(figure->GetCaption().ToWide());
  GetStringResourceProvider()->SetLanguage(L"en-US");
  GetStringResourceProvider()->SetLanguage(L"");
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"12.50 Stunden", L"keine Stunden", L"keine Stunden",
                                                L"keine Stunden", L"keine Stunden"}));
}

// Covers menus 284 and 251 alike: for each caption, the button's normal text style and the screen
// that its press opens.
TEST_F(SettingsScreensTest, GeneralAndAdvancedOpenTheirScreensWithArrowButtons) {
  const struct {
    int menu;
    const char* caption;
    int opens;
  } cases[] = {{284, "Units", 292}, {284, "Date/Time", 288}, {284, "Usage", 293}, {284, "Reset", 290},
               {251, "Timing Signals", 318}};
  for (const auto& c : cases) {
    Show(c.menu);
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject(c.caption));
    ASSERT_NE(button, nullptr) << c.caption;
    // Here the style is compared by its values, as the button holds a text style of its own made
    // from the template.
    const auto arrow = TextStyleValues::FromStyle(
        Current()->GetBuilder().GetControlTemplates().GetArrowButton().GetItemLabelNormal());
    EXPECT_TRUE(button->GetNormalTextStyle() == arrow) << c.caption << ": the menu's arrow-button template";
    Press(c.caption);
    EXPECT_EQ(CurrentId(), c.opens) << c.caption;
  }
}

// The rows of the usage figures stand centred on the screen, two figures above three.
TEST_F(SettingsScreensTest, UsageRowsAreCentred) {
  Show(CKP4GeneralUsageScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4GeneralUsageScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const CGUIRect area = screen->GetAbsRect();
  const auto& figures = screen->GetFigures();
  // Index pairs of the first and last figure in a row: 0 and 1 above, 2 to 4 below.
  for (const auto& [first, last] : {std::pair<int, int>{0, 1}, {2, 4}}) {
    const CGUIRect left = figures[std::size_t(first)]->GetAbsRect();
    const CGUIRect right = figures[std::size_t(last)]->GetAbsRect();
    EXPECT_NEAR(left.x1 - area.x1, area.x2 - right.x2, 1.0) << "figures " << first << " to " << last;
  }
}

// Each heading stands over its own figure and begins on the screen. The lower row's three
// headings, each with its lead and the grid's gaps, are wider than the screen: "GNSS" begins at
// its left edge and only the empty end of the "WinCE" box runs past the right one.
TEST_F(SettingsScreensTest, UsageHeadingsStandOverTheirFigures) {
  Show(CKP4GeneralUsageScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4GeneralUsageScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const CGUIRect area = screen->GetAbsRect();
  const char* const headings[] = {"Total Usage", "Since Reset", "GNSS", "Comm", "WinCE"};
  for (std::size_t i = 0; i < 5; ++i) {
    auto* heading = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject(headings[i]));
    ASSERT_NE(heading, nullptr) << headings[i];
    const CGUIRect box = heading->GetAbsRect();
    const CGUIRect figure = screen->GetFigures()[i]->GetAbsRect();
    const float middle = (box.x1 + box.x2) / 2;
    EXPECT_GE(box.x1, area.x1) << headings[i];
    EXPECT_GT(middle, figure.x1) << headings[i];
    EXPECT_LT(middle, figure.x2) << headings[i];
  }
}

// Goes through the question twice, first refusing and then confirming. The refusal must leave both
// the setting and the survey as they were, and the confirmation ends back on the Reset screen.
TEST_F(SettingsScreensTest, FactoryResetAsksFirstThenEndsTheSurveyAndRestoresTheDefaults) {
  constexpr const char* kMask = "Stng/Gnss/elevation_mask";
  const std::wstring original = Value(kMask);
  // Picks whichever of 15 and 20 is not the present value, so the setting really changes whatever
  // the catalogue's default is.
  Settings::SetValue<std::wstring>(kMask, original == L"15" ? L"20" : L"15", 1);
  const std::wstring changed = Value(kMask);
  Show(290);
  Press("Reset to Factory Settings");
  auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  Run(question->GetFirstButton()->GetCommand());  // "Do Not Reset"
  EXPECT_EQ(Value(kMask), changed);
  EXPECT_EQ(surveyStops_, 0);
  Press("Reset to Factory Settings");
  // Fetched again, because the second press opens another question and the earlier pointer belongs
  // to the one already answered.
  question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  Run(question->GetSecondButton()->GetCommand());  // "Reset"
  EXPECT_EQ(surveyStops_, 1);
  EXPECT_EQ(Value(kMask), Settings::GetObjectById(kMask)->GetDefault());
  // A setting back at its default leaves no line in the settings file, so the key itself has to be
  // gone, not just its value.
  EXPECT_EQ(Ini().find("elevation_mask="), std::string::npos);
  EXPECT_EQ(CurrentId(), 290);
}

// The order matters to whoever ends the survey: it still has to see the settings under which the
// survey ran.
TEST_F(SettingsScreensTest, FactoryResetEndsTheSurveyBeforeTheSettingsChange) {
  constexpr const char* kMask = "Stng/Gnss/elevation_mask";
  Settings::SetValue<std::wstring>(kMask, Value(kMask) == L"15" ? L"20" : L"15", 1);
  const std::wstring changed = Value(kMask);
  std::wstring seenByTheStop;
  SettingsScreens::DeviceFacts facts;
  // Notes the mask at the very moment the survey is stopped. These facts replace the fixture's for
  // this test, and TearDown clears them.
  facts.stopAndEndSurvey = [&] { seenByTheStop = Value(kMask); };
  SettingsScreens::SetDeviceFacts(facts);
  Show(290);
  Press("Reset to Factory Settings");
  auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  Run(question->GetSecondButton()->GetCommand());
  EXPECT_EQ(seenByTheStop, changed) << "the survey ends while the old settings still hold";
  EXPECT_EQ(Value(kMask), Settings::GetObjectById(kMask)->GetDefault());
}

// The fixture counts the calls, so the test can tell "sent once" from "sent twice". Each
// confirmation has to raise the count by exactly one and lead back to the Reset screen.
TEST_F(SettingsScreensTest, NvramCleanIsSentOncePerConfirmationAndNeverOnRefusal) {
  Show(290);
  Press("Clean GNSS Receiver NVRAM");
  auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  Run(question->GetFirstButton()->GetCommand());  // "Do Not clean"
  EXPECT_EQ(nvramCleans_, 0);
  EXPECT_EQ(CurrentId(), 290);
  for (int confirmation = 1; confirmation <= 2; ++confirmation) {
    // Each round opens its own question, so a confirmation cannot be carried over from the round
    // before.
    Press("Clean GNSS Receiver NVRAM");
    question = dynamic_cast<CKP4MessageScreen*>(Current());
    ASSERT_NE(question, nullptr);
    Run(question->GetSecondButton()->GetCommand());  // "Clean"
    EXPECT_EQ(nvramCleans_, confirmation);
    EXPECT_EQ(CurrentId(), 290);
  }
}

TEST_F(SettingsScreensTest, ARefusedNvramCleanGoesBackAndReportsNothing) {
  int refusals = 0;
  SettingsScreens::DeviceFacts facts;
  // Counts the call and refuses: the first call makes the counter 1, and 1 < 0 is false.
  facts.cleanNvram = [&] { return ++refusals < 0; };
  SettingsScreens::SetDeviceFacts(facts);
  Show(290);
  Press("Clean GNSS Receiver NVRAM");
  auto* question = dynamic_cast<CKP4MessageScreen*>(Current());
  ASSERT_NE(question, nullptr);
  // Begins after the question is open, so the log covers just the answer and the way back.
  TestSupport::LogCapture log;
  Run(question->GetSecondButton()->GetCommand());  // "Clean"
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(CurrentId(), 290);
  EXPECT_EQ(log.Text().find(L"NVRAM"), std::wstring::npos) << "the answer of the receiver is not used";
}

// GNU date is the reference for the long-date picture and the clock; a minute may turn between
// the two readings, so the screen's text must match the reading before or the one after.
std::wstring HostDate(const char* format) {
  std::string out;
  if (FILE* pipe = ::popen((std::string("date -u +'") + format + "'").c_str(), "r")) {
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return std::wstring(out.begin(), out.end());
}

TEST_F(SettingsScreensTest, TimingStoresPendingChangesAndShowsTheChosenClockWithoutTouchingTheHostZone) {
  const char* const hostZone = std::getenv("TZ");
  // Copied into a string, because the pointer from getenv may no longer hold the old text once the
  // environment changes. An unset variable gets a text of its own, so unset and empty stay
  // distinct.
  const std::string zoneBefore = hostZone ? hostZone : "<unset>";
  constexpr const char* kMask = "Stng/Gnss/elevation_mask";
  const std::wstring pending = Value(kMask) == L"25" ? L"30" : L"25";
  // Deferred, so the value waits as a pending change when the screen opens. It differs from the
  // present one, or there would be nothing to store.
  Settings::GetObjectById(kMask)->SetValue(pending.c_str(), Settings::kDeferChange);
  Settings::SetValue<std::wstring>("Stng/Time/SystemTime/Hour24", L"on", 1);
  // With UTC chosen, the large time and the UTC label show the same clock, and both can be held
  // against the host's UTC reading.
  Settings::SetValue<std::wstring>("Stng/Time/SystemTime/Type/UTC", L"on", 1);

  const std::wstring dateBefore = HostDate("%A, %B %d, %Y"), minuteBefore = HostDate("%H:%M");
  Show(CKP4SetupTimingScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4SetupTimingScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  const std::wstring dateAfter = HostDate("%A, %B %d, %Y"), minuteAfter = HostDate("%H:%M");

  EXPECT_NE(Ini().find("elevation_mask=" + std::string(pending.begin(), pending.end())), std::string::npos)
      << "opening the screen stores what was pending";
  const std::wstring date = screen->GetDateLabel()->GetLabel()->GetText().ToWide();
  EXPECT_TRUE(date == dateBefore || date == dateAfter) << std::string(date.begin(), date.end());
  for (CKP4LabelControl* label : {screen->GetUtcLabel(), screen->GetTimeLabel()}) {
    // The first five characters are hours and minutes, such as "14:07"; whatever follows them is
    // not compared, since it may change between the readings.
    const std::wstring shown = label->GetLabel()->GetText().ToWide().substr(0, 5);
    EXPECT_TRUE(shown == minuteBefore || shown == minuteAfter) << std::string(shown.begin(), shown.end());
  }
  const char* const hostZoneAfter = std::getenv("TZ");
  EXPECT_EQ(hostZoneAfter ? hostZoneAfter : "<unset>", zoneBefore) << "the host's zone is never changed";
  EXPECT_EQ(screen->GetDateLabel()->GetStoredTextStyle().GetFont(), FontResource_t_FromString(L"FNT_48_BOLD"));
  EXPECT_EQ(screen->GetTimeLabel()->GetStoredTextStyle().GetFont(), FontResource_t_FromString(L"FNT_56_BOLD"));
}

// Checks where the rows begin and end against the bars of the screen manager, and then the places
// of the two lower buttons against the radio row.
TEST_F(SettingsScreensTest, TimingRowsStartUnderTheStatusBarAndEndAboveTheBottomLine) {
  Show(CKP4SetupTimingScreen::kScreenId);
  ASSERT_NE(dynamic_cast<CKP4SetupTimingScreen*>(Current()), nullptr);
  // A caption that is not found gives an empty rectangle at 0 instead of a crash.
  const auto rect = [this](const char* id) {
    auto* control = dynamic_cast<CGUIObject*>(Current()->FindAutoTestObject(id));
    return control ? control->GetAbsRect() : CGUIRect(0, 0, 0, 0);
  };
  const float statusBar = manager_->GetStatusBarHeight();
  EXPECT_GE(rect("24-Hours Time").y1, statusBar);
  EXPECT_LT(rect("24-Hours Time").y1, statusBar + 10) << "no empty row above the first";
  for (const char* button : {"Schedule", "Alarms"}) {
    // An empty rectangle would pass the bottom check below, so the height is tested first; this
    // also catches a missing button.
    EXPECT_GT(rect(button).y2, rect(button).y1) << button;
    EXPECT_LE(rect(button).y2, Current()->GetHeight() - manager_->GetBottomLineHeight()) << button;
  }
  // "Schedule" and "Alarms" stand at the right, the last of them where the radio row's "GPS" ends.
  EXPECT_GT(rect("Schedule").x1, rect("Local").x2) << "the left third stays empty";
  EXPECT_LT(rect("Schedule").x2, rect("Alarms").x1);
  EXPECT_NEAR(rect("Alarms").x2, rect("GPS").x2, 1.0f);
}

// The large time has a button row of its own, as the date above it, and the two ways on follow
// right under it.
TEST_F(SettingsScreensTest, TheTimeRowIsAButtonRowHigh) {
  Show(CKP4SetupTimingScreen::kScreenId);
  auto* screen = dynamic_cast<CKP4SetupTimingScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // Taken from the style's layout, so the test keeps its meaning when the style changes its button
  // height.
  const float rowHeight = screen->GetBuilder().GetLayout().GetButtonHeight();
  const CGUIRect time = screen->GetTimeLabel()->GetAbsRect();
  const CGUIRect date = screen->GetDateLabel()->GetAbsRect();
  auto* schedule = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("Schedule"));
  ASSERT_NE(schedule, nullptr);
  EXPECT_FLOAT_EQ(date.y2 - date.y1, rowHeight);
  EXPECT_FLOAT_EQ(time.y2 - time.y1, rowHeight);
  EXPECT_FLOAT_EQ(time.y1, date.y2);
  EXPECT_FLOAT_EQ(schedule->GetAbsRect().y1, time.y1 + rowHeight);
}

}  // namespace
