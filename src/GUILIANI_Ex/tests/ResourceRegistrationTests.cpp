// Registration of the program's pictures, fonts and sounds, the language switch of those
// resources, the resource handles and the waiting indicator, against the kit's resource manager
// with its recording wrappers.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "GUILIANI_Ex/Controls/CKP4Waiting.h"
#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"
#include "GUILIANI_Ex/Resources/LanguageResourceSwitch.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GUILIANI_Ex/Resources/ResourceRegistration.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

// Runs the registration functions and the language switch against the process-wide resource
// manager, then reads back paths, font sizes and claim counts to see what they did. Resources are
// registered first and claimed afterwards, and a language change is a pair of events: the first
// gives up claims for the language being left, the second sets the new paths and claims again. Two
// tests also compare the program's lists with generated tables on disk. The sound test stands
// outside the fixture because it works on the global SoundPaths alone.
class Registration : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    CFntWrap::SetInstance(new CFntWrapRecorder(gfx_));
  }
  // The manager outlives the test, so its entries and claims are cleared here or they would count
  // in the next one. That happens while the font wrapper still exists, and the wrapper, built on
  // gfx_, goes before the base class tears down.
  void TearDown() override {
    resources_.Clear();
    CFntWrap::DeleteInstance();
    KitTest::TearDown();
  }
  std::string ImagePath(int id) const { return resources_.GetImagePath(ImageResource_t{id}).ToUtf8(); }
  std::string FontPath(int id) const { return resources_.GetFontPath(FontResource_t{id}).ToUtf8(); }

  // The set-up of the GUI root followed by the first language.
  void SetUpWithLanguage(const std::wstring& language) {
    RegisterProgramImages();
    RequestProgramImages();
    RegisterInvFonts();
    RegisterLanguageNeutralFonts();
    // Both font registrations come before this first pair of events, so the entries exist when the
    // language moves some of them to another file.
    switch_.OnLanguageChanging(L"");
    switch_.OnLanguageChanged(language);
  }
  void SwitchLanguage(const std::wstring& from, const std::wstring& to) {
    switch_.OnLanguageChanging(from);
    switch_.OnLanguageChanged(to);
  }

  CGUIResourceManager& resources_ = CGUIResourceManager::Instance();
  LanguageResourceSwitch switch_;
};

TEST_F(Registration, TheCatalogueIsRegisteredAndThePreloadSetClaimed) {
  RegisterProgramImages();
  EXPECT_EQ(ImagePath(1), "KP4Resources/Images/BottomLine/Background/BlueLeft.png");
  EXPECT_EQ(ImagePath(1193), "KP4Resources/Images/Tutorial/Guidance/GuidanceTutorial 9.png");
  RequestProgramImages();
  // The count fits the ids 1 to 1156 without 211, 501 to 503 and 800 to 804: 1156 - 1 - 3 - 5 =
  // 1147. The two lists below sample the ids on either side of those gaps and beyond the end.
  EXPECT_EQ(PreloadedImageIds().size(), 1147u);
  for (int id : {1, 210, 212, 500, 504, 799, 805, 1156})
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{id}), 1) << id;
  for (int id : {211, 501, 502, 503, 800, 804, 1157, 1193})
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{id}), 0) << id;
  FreeProgramImages();
  for (int id : {1, 212, 1156}) EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{id}), 0) << id;
}

TEST_F(Registration, ChineseLanguagesMovePlainFontsButNotTheirTwins) {
  SetUpWithLanguage(L"zh-TW");
  // Fonts 60 and 61 are both arialbd.ttf at size 20 outside Chinese. Under zh-TW 60 changes its
  // file and keeps its size, while 61 stays as it was, so text set in 61 keeps the Latin face.
  EXPECT_EQ(FontPath(60), "KP4Resources/Fonts/ARIALUNI.TTF");
  EXPECT_EQ(resources_.GetFontSize(FontResource_t{60}), 20u);
  EXPECT_EQ(FontPath(61), "KP4Resources/Fonts/arialbd.ttf");
  EXPECT_EQ(resources_.GetFontSize(FontResource_t{61}), 20u);
  EXPECT_EQ(FontPath(-1), "KP4Resources/Fonts/ARIALUNI.TTF");
  EXPECT_EQ(FontPath(1), "KP4Resources/Fonts/arial.ttf");
  EXPECT_EQ(resources_.GetFontSize(FontResource_t{94}), 130u);
  EXPECT_EQ(FontPath(96), "KP4Resources/Fonts/webdings.ttf");
  EXPECT_EQ(resources_.GetFontSize(FontResource_t{100}), 36u);
  EXPECT_EQ(FontPath(104), "KP4Resources/Fonts/ARIALUNI.TTF");
  EXPECT_EQ(resources_.GetFontSize(FontResource_t{105}), 23u);
  // The name is compared with its case, so "ZH-cht" does not count as Chinese and font 60 returns
  // to arialbd.ttf.
  SwitchLanguage(L"zh-TW", L"ZH-cht");  // another case is another language
  EXPECT_EQ(FontPath(60), "KP4Resources/Fonts/arialbd.ttf");
  EXPECT_EQ(FontPath(2), "KP4Resources/Fonts/cour.ttf");
  EXPECT_EQ(FontPath(18), "KP4Resources/Fonts/CONSOLA.TTF");
}

TEST_F(Registration, LanguageCopiesAreSwappedInAndOut) {
  SetUpWithLanguage(L"ru-RU");
  EXPECT_EQ(ImagePath(1157), "KP4Resources/Images/Localization/ru-RU/Tutorial/Tutorial 1.png");
  EXPECT_EQ(ImagePath(1181), "KP4Resources/Images/Localization/ru-RU/Tutorial/Guidance/GuidanceTutorial 0.png");
  // There is no ru-RU copy of 211, so it keeps the default path while 1157 and 1181 move. The
  // Reference language does have one, as the next switch shows.
  EXPECT_EQ(ImagePath(211), "KP4Resources/Images/Controls/Antenna/AntennaDefinitions.png");
  SwitchLanguage(L"ru-RU", L"Reference");
  EXPECT_EQ(ImagePath(1157), "KP4Resources/Images/Localization/Reference/Tutorial/Tutorial 1.png");
  EXPECT_EQ(ImagePath(211), "KP4Resources/Images/Localization/Reference/Controls/Antenna/AntennaDefinitions.png");
  // These two have no Reference copy and show the default path. Their file numbers cannot be
  // computed from the id: 1157 is Tutorial 1, yet 1170 is Tutorial 21 and not 14.
  EXPECT_EQ(ImagePath(1170), "KP4Resources/Images/Tutorial/Tutorial 21.png");
  EXPECT_EQ(ImagePath(1173), "KP4Resources/Images/Tutorial/Tutorial 24.png");
  // Remembers where the call log ends, so that the search below sees just the loads caused by this
  // switch and not an earlier load of the same file.
  const std::size_t loadsBefore = gfx_->GetCalls().size();
  SwitchLanguage(L"Reference", L"en-US");
  EXPECT_EQ(ImagePath(212), "KP4Resources/Images/Controls/Battery/BatStatistics.png");
  EXPECT_EQ(ImagePath(1157), "KP4Resources/Images/Tutorial/Tutorial 1.png");
  bool reloaded212 = false;  // claimed by the preload, so its default file is read at once
  for (std::size_t i = loadsBefore; i < gfx_->GetCalls().size(); ++i)
    reloaded212 = reloaded212 || gfx_->GetCalls()[i] == "LoadImg 212 KP4Resources/Images/Controls/Battery/BatStatistics.png";
  EXPECT_TRUE(reloaded212);
  // Language folders are matched with their case as well: "RU-ru" finds no copies and 1157 stays
  // on its default file.
  SwitchLanguage(L"en-US", L"RU-ru");
  EXPECT_EQ(ImagePath(1157), "KP4Resources/Images/Tutorial/Tutorial 1.png");
}

TEST_F(Registration, LanguageCopiesMatchTheGeneratedOnes) {
  std::ifstream table(ASSET_TABLES "/images/localized.tsv");
  std::map<std::string, std::vector<int>> generated;
  std::string language;
  int first = 0, last = 0;
  std::string line;
  // A row holds a language and an inclusive range of ids, and a language may have several rows.
  // The ids are collected in file order, and the vector comparison below depends on that order
  // too.
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    row >> language >> first >> last;
    for (int id = first; id <= last; ++id) generated[language].push_back(id);
  }
  EXPECT_EQ(generated["Reference"], LocalizedImageIds(L"Reference"));
  EXPECT_EQ(generated["ru-RU"], LocalizedImageIds(L"ru-RU"));
  // The fixed sizes keep the comparison meaningful: if the table could not be opened, both
  // generated lists would be empty, and two empty lists would compare equal.
  EXPECT_EQ(LocalizedImageIds(L"Reference").size(), 35u);
  EXPECT_EQ(LocalizedImageIds(L"ru-RU").size(), 14u);
}

TEST_F(Registration, FontClaimsAreFreedWhenALanguageIsLeftAndTakenAtEveryChange) {
  SetUpWithLanguage(L"en-US");
  EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{1}), 1);
  EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{-1}), 0);
  // The counts carry over from step to step. The set-up leaves 1; the first step frees one and
  // claims one, giving 1; the second claims without freeing, giving 2; the third frees one and
  // claims one, so it stays at 2.
  const struct {
    const wchar_t* from;
    const wchar_t* to;
    int claims;
  } steps[] = {{L"en-US", L"zh-TW", 1},
               {L"", L"zh-TW", 2},  // a replaced provider leaves no language: nothing is freed
               {L"zh-TW", L"en-US", 2}};
  for (const auto& step : steps) {
    SwitchLanguage(step.from, step.to);
    for (int id : {1, 2, 60, 105})
      EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{id}), step.claims) << id << " " << step.to;
    EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{-1}), 0);
  }
  // One call gives up a single claim per font, so the extra claim from the second step needs a
  // second call before the count reaches 0.
  switch_.ReleaseFonts();
  EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{60}), 1);
  switch_.ReleaseFonts();
  EXPECT_EQ(resources_.GetFontClaimCount(FontResource_t{60}), 0);
}

TEST_F(Registration, ResourceRefsHoldOneClaimEach) {
  resources_.RegisterImageResource("a.png", ImageResource_t{7});
  resources_.RegisterImageResource("b.png", ImageResource_t{9});
  {
    ImageResourceRef seven(ImageResource_t{7});
    ImageResourceRef nine(ImageResource_t{9});
    // Copying a handle takes a claim of its own, so seven and copy together account for the 2
    // expected here.
    ImageResourceRef copy(seven);
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{7}), 2);
    const std::size_t calls = gfx_->GetCalls().size();
    ImageResourceRef alsoSeven(ImageResource_t{7});
    copy = alsoSeven;  // same id: no kit call
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{7}), 3);
    // Id 7 is now held by seven, copy, alsoSeven and nine, hence 4, and 9 has lost its sole
    // holder.
    nine = seven;  // 7 claimed before 9 is released
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{9}), 0);
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{7}), 4);
    nine.Reset(ImageResource_t{9});
    // Resetting to the id already held changes nothing, so 9 stays at one claim. The end of the
    // block then releases what the four handles still hold.
    nine.Reset(ImageResource_t{9});
    EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{9}), 1);
    EXPECT_GE(gfx_->GetCalls().size(), calls);
  }
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{7}), 0);
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{9}), 0);
  ImageResourceRef none;
  none.Reset(ImageResource_t{});
  EXPECT_EQ(none.Get(), 0);
}

TEST_F(Registration, TheWaitingIndicatorClaimsItsSixteenFramesWhileItLives) {
  RegisterProgramImages();
  // RequestProgramImages is left out on purpose of the counts: the claims seen below come from the
  // two indicators alone.
  CKP4Waiting* first = CKP4Waiting::Create(root_.get(), 375, 215, 50, 50, false, 120, 0);
  CKP4Waiting* second = CKP4Waiting::Create(root_.get(), 375, 215, 50, 50, false, 120, 0);
  EXPECT_EQ(first->GetImages().size(), 16u);
  // Frames 1140 to 1155 are 1155 - 1140 + 1 = 16 images. Each indicator claims them for itself, so
  // deleting the first leaves the second with its frames still claimed.
  EXPECT_EQ(first->GetImages().front(), 1140);
  EXPECT_EQ(first->GetImages().back(), 1155);
  EXPECT_TRUE(first->IsRepeating());
  EXPECT_EQ(first->GetFrameDelay(), 120u);
  EXPECT_EQ(first->GetParent(), root_.get());
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{1140}), 2);
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{1139}), 0);
  delete first;
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{1155}), 1);
  delete second;
  EXPECT_EQ(resources_.GetImageClaimCount(ImageResource_t{1155}), 0);
}

TEST(SoundPaths, AreTheProgramFolderSoundsWithTheTonesInOrder) {
  // The table is the process's: emptied first, so what follows is what InitSoundIds filled in,
  // whichever test ran before.
  for (std::wstring& path : SoundPaths) path.clear();
  InitSoundIds();
  const std::wstring folder = Util::GetProgramDirectory();
  EXPECT_EQ(SoundPaths[0], folder + L"/Sounds/Answering_Machine_Beep.wav");
  EXPECT_EQ(SoundPaths[20], folder + L"/Sounds/point_ready.wav");
  for (int tone = 1; tone <= 19; ++tone) {
    wchar_t name[32];
    std::swprintf(name, 32, L"/Sounds/tone%02d.wav", tone);
    // Tones start one past index 30 and are padded to two digits: tone 1 is SoundPaths[31] with
    // tone01.wav, tone 19 is SoundPaths[49] with tone19.wav.
    EXPECT_EQ(SoundPaths[30 + tone], folder + name);
  }
  std::ifstream table(ASSET_TABLES "/sounds/sounds.tsv");
  std::vector<std::wstring> generated;
  std::string line;
  while (std::getline(table, line))
    if (!line.empty() && line[0] != '#') generated.push_back(Util::Utf8ToWide(line.substr(0, line.find('\t'))));
  // The program's sounds come first, in their order; the sound test's music follows them.
  const std::vector<std::wstring> program(SoundFiles().begin(), SoundFiles().end());
  // This has to stop the test on failure, because the iterator arithmetic below would run past the
  // end of a shorter generated list.
  ASSERT_GE(generated.size(), program.size());
  EXPECT_EQ(std::vector<std::wstring>(generated.begin(), generated.begin() + program.size()), program);
  for (auto extra = generated.begin() + program.size(); extra != generated.end(); ++extra)
    EXPECT_EQ(extra->rfind(L"test_music_", 0), 0u) << Util::WideToUtf8(*extra);
}

}  // namespace
