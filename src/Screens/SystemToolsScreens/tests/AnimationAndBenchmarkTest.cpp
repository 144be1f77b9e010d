// The start/stop animation commands on a kit object and the font benchmark's value clamping.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Screens/SystemToolsScreens/AnimationCommands.h"
#include "Screens/SystemToolsScreens/FontBenchmarkRange.h"

namespace {

using SystemToolsScreens::FontBenchmarkRange;

class AnimationCommandsTest : public KitTest {};

// The command keeps no running state of its own that could disagree with the timer: its caption
// and the effect of Do() follow whether the object has an animation callback registered, whoever
// registered it.
TEST_F(AnimationCommandsTest, TheCombinedCommandFollowsTheTimerRegistration) {
  CGUIObject object(root_.get(), 0, 0, 10, 10, NO_HANDLE);
  // The raw pointer is kept only to reach GetObject(); the command pointer made from it on the
  // next line owns the command.
  auto* combined = new Commands::AutoStartStopAnimationCommand(&object);
  Commands::BasicCommandPtr command(combined);
  EXPECT_EQ(combined->GetObject(), &object);
  EXPECT_EQ(command->GetCaption().Text.ToWide(), L"Start");
  command->Do();
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(&object, Commands::StartAnimationCommand::kPeriodMs));
  EXPECT_EQ(command->GetCaption().Text.ToWide(), L"Stop");
  // A second start at 50 ms adds nothing.
  Commands::StartAnimationCommand(&object).Execute();
  // This counts the callbacks of the whole timer, not just this object's, so it also relies on
  // nothing else being registered when the test starts.
  EXPECT_EQ(CGUITimer::Instance().GetNumberOfCallbacks(), 1u);
  command->Do();
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(&object));
  EXPECT_EQ(command->GetCaption().Text.ToWide(), L"Start");

  // Registered by other code at another period: "Stop", and a press removes that one entry.
  CGUITimer::Instance().AddAnimationCallback(&object, 1000);
  // Nobody pressed the button here. The caption reads "Stop" because an entry exists, and its
  // period of 1000 ms instead of kPeriodMs makes no difference.
  EXPECT_EQ(command->GetCaption().Text.ToWide(), L"Stop");
  command->Do();
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(&object));
  // The object lives on the test's stack. Should the check above fail, this still takes its
  // entries out of the timer before the object is gone.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(&object);
}

// With 35 pages the valid indices are 0 to 34, and the length is limited to 0 to 52. Each text is
// read and clamped on its own, and only then are the two pages put in order.
TEST(FontBenchmarkRangeTest, ValuesAreClampedAndOrdered) {
  const struct {
    const wchar_t *first, *last, *length;
    int firstPage, lastPage, chars;
  } cases[] = {
      {L"0", L"100", L"50", 0, 34, 50},  // the defaults
      {L"0", L"0", L"50", 0, 0, 50},
      {L"x", L"5", L"60", 5, 34, 52},    // no number: the top of the range, then ordered
      {L"20", L"10", L"-3", 10, 20, 0},  // swapped; a negative length is empty
      {L"3", L"7", L"abc", 3, 7, 52},
      // Only a whole number reads as one: blanks or an overflow are no number either.
      {L" 5", L"-99999999999", L"12 ", 34, 34, 52},
  };
  // Row three traced: "x" is no number and becomes 34, "5" stays 5, and ordering turns 34, 5 into
  // 5, 34; the length 60 is cut to 52. In the last row both page texts fail to read, so both
  // become 34, and "12 " with its trailing blank becomes 52.
  for (const auto& c : cases) {
    const FontBenchmarkRange range = FontBenchmarkRange::FromTexts(c.first, c.last, c.length, 35);
    EXPECT_EQ(range.firstPage, c.firstPage) << c.first;
    EXPECT_EQ(range.lastPage, c.lastPage) << c.last;
    EXPECT_EQ(range.length, c.chars) << c.length;
  }
  // The sample's ends fit a run of consecutive character codes: 'A' is 65, and the 50th character
  // is 65 + 49 = 114, a lower-case 'r'. Such a run also passes through the signs between 'Z' and
  // 'a'.
  const std::wstring sample = FontBenchmarkRange::FromTexts(L"0", L"0", L"50", 35).SampleText();
  ASSERT_EQ(sample.size(), 50u);
  EXPECT_EQ(sample.front(), L'A');
  EXPECT_EQ(sample.back(), static_cast<wchar_t>(114));
}

}  // namespace

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/SystemToolsScreens/FontRenderingBenchmarkScreen.h"
#include "AutoTests/Commands/KeyboardCommands.h"
#include "AutoTests/Model/AutoTestObjectMap.h"
#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/FontRenderingBenchmarkModel.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Text/TextConversion.h"

namespace {

class FontBenchmarkScreenTest : public SystemToolsScreensTest {};

TEST_F(FontBenchmarkScreenTest, StartCyclesThePagesAndStopHoldsThem) {
  // Taken before the screen opens, because others may already hold this font; only the difference
  // of one belongs to the screen.
  const int claimsBefore = CGUIResourceManager::Instance().GetFontClaimCount(FontResource_t{105});
  Open(FontRenderingBenchmarkScreen::kScreenId);
  auto* screen = dynamic_cast<FontRenderingBenchmarkScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  ASSERT_GT(screen->GetPageCount(), 1);
  // The model's default "100" lies beyond the pages there are, so the range ends at the last
  // index, and the button below reads "Last : 34" with the clamped value.
  EXPECT_EQ(screen->GetRange().lastPage, screen->GetPageCount() - 1) << "100 clamped to the last page";
  EXPECT_EQ(screen->GetSample(0)->GetLabel()->GetText().ToWide().size(), 50u);
  // Every font the pages show stays claimed while the screen lives.
  EXPECT_EQ(CGUIResourceManager::Instance().GetFontClaimCount(FontResource_t{105}), claimsBefore + 1);
  // The builder's ids: none of its own for the start/stop button, the captions for the values.
  for (const char* id : {"StartStop", "First", "Last", "Length"}) EXPECT_EQ(Find<CKP4ButtonControl>(id), nullptr) << id;
  for (const char* id : {"First : 0", "Last : 34", "Length : 50"}) EXPECT_NE(Find<CKP4ButtonControl>(id), nullptr) << id;
  // The button is looked up by its caption once and then pressed by its generated id, since the
  // caption changes to "Stop" after the first press while the id stays usable.
  CKP4ButtonControl* startStop = ButtonReading(L"Start");
  ASSERT_NE(startStop, nullptr);
  // rfind with position 0 can only match at the very beginning, so this is a test for the prefix
  // "Control ".
  EXPECT_EQ(startStop->GetAutoTestId().rfind("Control ", 0), 0u) << startStop->GetAutoTestId();
  Press(startStop->GetAutoTestId());
  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(screen, Commands::StartAnimationCommand::kPeriodMs));
  EXPECT_EQ(startStop->GetCaption().ToWide(), L"Stop") << "the caption follows the command";
  // One timer period passes and Step() lets the due callback run: the screen opened on page 0, so
  // a single tick brings it to page 1.
  clock_.Advance(50);
  Step();
  EXPECT_EQ(screen->GetPage(), 1) << "the first tick shows page 1";
  EXPECT_EQ(screen->GetSample(0)->GetStoredTextStyle().GetFont(), 4);
  Press(startStop->GetAutoTestId());
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(screen));
  // 500 ms would be ten more ticks if the callback were still registered; the page staying at 1
  // shows that stopping holds it and does not rewind.
  clock_.Advance(500);
  Step();
  EXPECT_EQ(screen->GetPage(), 1);
}

// A translation may spell the placeholders otherwise ("%1$d", "%1$.2f"): the value fills them all
// the same.
TEST_F(FontBenchmarkScreenTest, TranslatedFormatsAreFilledAsTheirPlaceholdersSay) {
  using LocalizationTest::Entry;
  // The folder supplies a German file with altered placeholders and an English one without
  // entries. Both must be written before the provider is switched and the language chosen.
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Font Rendering Benchmark",
                                                                Entry("First : %1%", "Von %1$d") +
                                                                    Entry("Page: %1%", "Seite %1$02d") +
                                                                    Entry("FPS: %1$.1f", "%1$.2f Bilder/s"))));
  ASSERT_TRUE(folder.Write("en-US", "LanguageName: \"English\"\n"));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  Open(FontRenderingBenchmarkScreen::kScreenId);
  auto* screen = dynamic_cast<FontRenderingBenchmarkScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  // The button's id is its translated caption with the value filled in, so finding "Von 0" already
  // proves that "%1$d" was handled.
  auto* first = Find<CKP4ButtonControl>("Von 0");
  ASSERT_NE(first, nullptr);
  const std::wstring firstCaption = first->GetCaption().ToWide();
  // The rate shows at the first tick after more than a second.
  std::wstring rate;
  // The ticks are called directly with real sleeps between them, because the rate needs real time
  // to pass. The loop ends at the first text shown and gives up after 200 turns of 20 ms, about
  // four seconds.
  for (int turn = 0; turn < 200 && rate.empty(); ++turn) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    screen->DoAnimate(0);
    rate = screen->GetRateLabel()->GetLabel()->GetText().ToWide();
  }
  const std::wstring page = screen->GetPageLabel()->GetLabel()->GetText().ToWide();
  // The texts were copied above, so the screen can be left and the language put back before they
  // are checked; a failing check then doesn't leave German set for the tests that follow.
  Open(kHome);
  GetStringResourceProvider()->SetLanguage(L"en-US");
  GetStringResourceProvider()->SetLanguage(L"");
  EXPECT_EQ(firstCaption, L"Von 0");
  EXPECT_EQ(page.substr(0, 6), L"Seite ");
  // "Seite " is six characters long, and "%1$02d" pads the page to two digits: 6 + 2 = 8.
  EXPECT_EQ(page.size(), 8u) << "two digits";
  // The next lines index back from the end. More than 12 characters keeps those positions inside
  // the text and leaves at least one digit before the decimal point.
  ASSERT_GT(rate.size(), 12u) << "no rate shown";
  EXPECT_EQ(rate.substr(rate.size() - 9), L" Bilder/s");
  // Counted from the end, " Bilder/s" takes 9 characters, the two decimals 2 and the point 1,
  // which puts the point at size - 12. For "12.34 Bilder/s", 14 long, that is index 2.
  EXPECT_EQ(rate[rate.size() - 12], L'.') << "two decimals";
}

// An edit goes into the program's model as text, and the screen turns the texts into a range only
// when it is built. That is why the test opens the screen again before it looks at the range.
TEST_F(FontBenchmarkScreenTest, TheRangeAndLengthAreEditedOnTheKeyboardAndTakenWhenTheScreenIsBuilt) {
  Open(FontRenderingBenchmarkScreen::kScreenId);
  Press("Last : 34");
  ASSERT_EQ(CurrentId(), CKP4ScreenManager::kKeyboardScreenId);
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"7");
  std::wstring message;
  // Confirm fills the message when it refuses the text. The message is narrowed character by
  // character, which is enough for a failure note in plain ASCII.
  ASSERT_TRUE(editor->Confirm(message)) << std::string(message.begin(), message.end());
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), FontRenderingBenchmarkScreen::kScreenId) << "the keyboard goes back";
  // The model belongs to the program and outlives the screen, hence the default "100" written back
  // at the end: later tests would otherwise start with a range ending at 7.
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::FontRenderingBenchmarkModel>();
  EXPECT_EQ(*model->last, L"7");
  Open(FontRenderingBenchmarkScreen::kScreenId);
  auto* screen = dynamic_cast<FontRenderingBenchmarkScreen*>(Current());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRange().lastPage, 7);
  *model->last = L"100";
}

}  // namespace

#include "Screens/SystemToolsScreens/ImageRenderingBenchmarkScreen.h"

namespace {

class ImageBenchmarkScreenTest : public SystemToolsScreensTest {
 protected:
  // Registered and held by someone, as the program's screens hold the images they show.
  void RegisterImages(int count) {
    // Ids start at 1 and run without gaps, so tile t of page p shows image p * 21 + t + 1; the
    // tests below compute their expected ids from this. The file named need not exist, because
    // only ids are checked.
    for (int id = 1; id <= count; ++id) {
      CGUIResourceManager::Instance().RegisterImageResource(eC_String(L"/nonexistent/image.png"),
                                                            ImageResource_t{id});
      CGUIResourceManager::Instance().RequestImageResource(ImageResource_t{id});
      held_.push_back(id);
    }
  }
  void TearDown() override {
    // Each id in held_ stands for one request made by RegisterImages, so requests and releases
    // balance. They are released before the base class takes its world down.
    for (int id : held_) CGUIResourceManager::Instance().FreeImageResource(ImageResource_t{id});
    SystemToolsScreensTest::TearDown();
  }
  std::vector<int> held_;
  // Looks at the current screen anew on each call and gives null when that is a screen of another
  // type, so a test checks it after opening.
  ImageRenderingBenchmarkScreen* Screen() { return dynamic_cast<ImageRenderingBenchmarkScreen*>(Current()); }
  // The start/stop button has no id of its own: it is pressed by what it reads.
  void PressReading(const std::wstring& caption) {
    CKP4ButtonControl* button = ButtonReading(caption);
    // A fatal check inside a helper leaves only the helper: the calling test goes on without the
    // press.
    ASSERT_NE(button, nullptr) << Util::WideToUtf8(caption);
    Press(button->GetAutoTestId());
  }
};

TEST_F(ImageBenchmarkScreenTest, PagesOfTwentyOneImagesCycleFromTheFirstPage) {
  // 84 images fill pages 0 to 3, so the range 2 to 3 used here is valid and isn't clamped.
  RegisterImages(21 * 4);
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::ImageRenderingBenchmarkModel>();
  *model->first = L"3";
  *model->last = L"2";
  Open(ImageRenderingBenchmarkScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // At least four, not exactly four: the check leaves room for images that are held besides the
  // ones registered here.
  EXPECT_GE(Screen()->GetPageCount(), 4);
  EXPECT_EQ(*model->first, L"2") << "swapped and written back";
  EXPECT_EQ(*model->last, L"3");
  // The tiles start at the lower page of the swapped range: 2 * 21 + 1 = 43.
  EXPECT_EQ(Screen()->GetTileImage(0), 43);
  EXPECT_NE(Current()->FindAutoTestObject("First : 2"), nullptr);
  EXPECT_NE(Current()->FindAutoTestObject("Last : 3"), nullptr);
  PressReading(L"Start");
  std::vector<int> pages;
  // Each turn is one 50 ms tick, and the page is noted after it, so the starting page 2 isn't in
  // the list.
  for (int i = 0; i < 5; ++i) {
    clock_.Advance(50);
    Step();
    pages.push_back(Screen()->GetPage());
  }
  // The first page of the range only decides where the run starts. After the last page, 3, it
  // wraps to page 0 and not back to 2.
  EXPECT_EQ(pages, (std::vector<int>{3, 0, 1, 2, 3}));
  // The last tile of page 3: 3 * 21 + 20 + 1 = 84.
  EXPECT_EQ(Screen()->GetTileImage(20), 84);
  PressReading(L"Stop");
  *model->first = L"0";
  *model->last = L"100";
}

// The range buttons read the values as the translation spells their placeholders.
TEST_F(ImageBenchmarkScreenTest, TranslatedRangeCaptionsAreFilledAsTheirPlaceholdersSay) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Image Rendering Benchmark",
                                                                Entry("First : %1%", "Von %1$d") +
                                                                    Entry("Last : %1%", "Bis %1$02d"))));
  ASSERT_TRUE(folder.Write("en-US", "LanguageName: \"English\"\n"));
  RegisterImages(21 * 4);
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::ImageRenderingBenchmarkModel>();
  *model->first = L"2";
  *model->last = L"3";
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  Open(ImageRenderingBenchmarkScreen::kScreenId);
  // Both lookups are stored as plain answers while the German screen is up, and are checked only
  // after language, provider and model have been put back. "%1$02d" turns 3 into "03".
  const bool first = Current()->FindAutoTestObject("Von 2") != nullptr;
  const bool last = Current()->FindAutoTestObject("Bis 03") != nullptr;
  Open(kHome);
  GetStringResourceProvider()->SetLanguage(L"en-US");
  GetStringResourceProvider()->SetLanguage(L"");
  Localization::GetProviderHolder().SetKind(0);
  *model->first = L"0";
  *model->last = L"100";
  EXPECT_TRUE(first);
  EXPECT_TRUE(last);
}

TEST_F(ImageBenchmarkScreenTest, TheFirstPageIsEditedOnTheKeyboardAndTakenWhenTheScreenIsBuilt) {
  RegisterImages(21 * 4);
  auto* model = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::ImageRenderingBenchmarkModel>();
  Open(ImageRenderingBenchmarkScreen::kScreenId);
  // Found by the caption the builder gave it, its number filled in.
  Press("First : 0");
  ASSERT_EQ(CurrentId(), CKP4ScreenManager::kKeyboardScreenId);
  AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetText(L"1");
  std::wstring message;
  ASSERT_TRUE(editor->Confirm(message)) << std::string(message.begin(), message.end());
  RunUntilIdle();
  ASSERT_EQ(CurrentId(), ImageRenderingBenchmarkScreen::kScreenId) << "the keyboard goes back";
  EXPECT_EQ(*model->first, L"1");
  Open(ImageRenderingBenchmarkScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // Page 1 begins after the 21 images of page 0, so its first tile is image 22.
  EXPECT_EQ(Screen()->GetTileImage(0), 22) << "the tiles start at the edited page";
  *model->first = L"0";
}

TEST_F(ImageBenchmarkScreenTest, FewerThanAPageOfImagesRefusesStart) {
  // Images already held would count towards a page, so the manager is emptied before exactly 20
  // are held, one short of the 21 a page takes.
  CGUIResourceManager::Instance().Clear();
  RegisterImages(20);
  // Registered but held by nobody: not among the images the screen cycles through.
  for (int id = 21; id <= 40; ++id)
    CGUIResourceManager::Instance().RegisterImageResource(eC_String(L"/nonexistent/image.png"),
                                                          ImageResource_t{id});
  Open(ImageRenderingBenchmarkScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  // 40 images are registered by now, enough for one page if those held by nobody counted; zero
  // pages shows that they don't.
  EXPECT_EQ(Screen()->GetPageCount(), 0);
  EXPECT_EQ(Screen()->GetTileImage(0), 0);
  EXPECT_EQ(Find<CKP4ButtonControl>("Start"), nullptr) << "the builder gives the button no id of its own";
  PressReading(L"Start");
  EXPECT_TRUE(MessageShown());
  // The message alone doesn't prove the refusal: the press must also leave no animation running.
  EXPECT_FALSE(CGUITimer::Instance().HasAnimationCallback(Screen()));
}

}  // namespace
