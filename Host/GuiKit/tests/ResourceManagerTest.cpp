/*
 * Checks how the resource manager turns claims on images and fonts into load and unload calls, and
 * how the file handler maps resource paths to real files. Registering ties a path to an ID, the
 * first request loads it and the last free unloads it. Recording wrappers stand in for graphics
 * and fonts, so the effects can be read back as text or queried. The manager is a singleton and
 * keeps its state between tests unless TearDown clears it. The file handler tests run without the
 * fixture but share a static path prefix, which the tests that set it put back to empty.
 */
#include "GuiKit/Resources/CGUIResourceManager.h"

#include <filesystem>
#include <fstream>

#include "GuiKit/Resources/CGUIResourceFileHandler.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "KitTestSupport.h"

class ResourceManagerTest : public KitTest {
 protected:
  // The base set-up has to run first, because the font recorder is built on gfx_.
  void SetUp() override {
    KitTest::SetUp();
    fonts_ = new CFntWrapRecorder(gfx_);
    CFntWrap::SetInstance(fonts_);
  }
  void TearDown() override {
    // Claims and paths would otherwise leak into the next test. Clearing comes before the wrappers
    // are taken down, so that any unloading still has something to call.
    resources_.Clear();
    CFntWrap::DeleteInstance();
    KitTest::TearDown();
  }
  // The graphics wrapper's load and unload calls, in order.
  std::vector<std::string> Loads() const {
    std::vector<std::string> loads;
    for (const auto& call : gfx_->GetCalls()) {
      // rfind with position 0 can match only at the start of the text, which makes it a prefix
      // test; other recorded calls are left out.
      if (call.rfind("LoadImg", 0) == 0 || call.rfind("UnloadImg", 0) == 0) loads.push_back(call);
    }
    return loads;
  }
  // Entries are joined without separators, so the result suits searching for a message or testing
  // for emptiness, not comparing line by line.
  std::string Log() const {
    std::string log;
    for (const auto& entry : trace_->Entries()) log += entry;
    return log;
  }

  CGUIResourceManager& resources_ = CGUIResourceManager::Instance();
  CFntWrapRecorder* fonts_ = nullptr;
};

TEST_F(ResourceManagerTest, ImageClaimsLoadOnTheFirstAndUnloadOnTheLast) {
  resources_.RegisterImageResource("KP4Resources/Images/a.png", ImageResource_t{7});
  EXPECT_TRUE(Loads().empty());  // registering reads nothing
  resources_.RequestImageResource(ImageResource_t{7});
  resources_.RequestImageResource(ImageResource_t{7});
  EXPECT_EQ(2, resources_.GetImageClaimCount(ImageResource_t{7}));
  // Two claims but a single load: the second request only raises the count.
  EXPECT_EQ((std::vector<std::string>{"LoadImg 7 KP4Resources/Images/a.png"}), Loads());
  resources_.FreeImageResource(ImageResource_t{7});
  EXPECT_TRUE(gfx_->IsImgLoaded(ImageResource_t{7}));  // one claim left keeps it loaded
  resources_.FreeImageResource(ImageResource_t{7});
  EXPECT_FALSE(gfx_->IsImgLoaded(ImageResource_t{7}));
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{7}));
  // The count must not go below zero, or the next request would not be seen as the first claim and
  // would load nothing.
  resources_.FreeImageResource(ImageResource_t{7});  // at count 0: nothing
  EXPECT_EQ(0, resources_.GetImageClaimCount(ImageResource_t{7}));
  EXPECT_EQ((std::vector<std::string>{"LoadImg 7 KP4Resources/Images/a.png", "UnloadImg 7"}), Loads());
}

TEST_F(ResourceManagerTest, RegisteringAClaimedIdLoadsTheNewFileAtOnce) {
  resources_.RegisterImageResource("default.png", ImageResource_t{211});
  resources_.RequestImageResource(ImageResource_t{211});
  // The ID is already claimed, so no further request is needed to bring in the new file. The load
  // replaces the old picture without an UnloadImg in between, and the claim count stays at 1.
  resources_.RegisterImageResource("Localization/Reference/default.png", ImageResource_t{211});
  EXPECT_EQ(
      (std::vector<std::string>{"LoadImg 211 default.png", "LoadImg 211 Localization/Reference/default.png"}),
      Loads());
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{211}));
  EXPECT_EQ(eC_String("Localization/Reference/default.png"), resources_.GetImagePath(ImageResource_t{211}));
}

TEST_F(ResourceManagerTest, IdZeroIsIgnoredAndBadIdsAreLogged) {
  // A default-constructed ID is 0. It is skipped by all three calls without a log entry, unlike
  // the bad IDs below.
  resources_.RegisterImageResource("zero.png", ImageResource_t{});
  resources_.RequestImageResource(ImageResource_t{});
  resources_.FreeImageResource(ImageResource_t{});
  EXPECT_TRUE(Loads().empty());
  EXPECT_TRUE(Log().empty());

  // One ID lies below the table and one above it; both are reported and change nothing in the
  // wrapper.
  resources_.RequestImageResource(ImageResource_t{-73});
  resources_.FreeImageResource(ImageResource_t{5000});
  resources_.RequestImageResource(ImageResource_t{12});  // inside the table, no path
  EXPECT_NE(std::string::npos, Log().find("CGUIResourceManager::RequestImageResource: Invalid image ID -73"));
  EXPECT_NE(std::string::npos, Log().find("CGUIResourceManager::FreeImageResource: Invalid image ID 5000"));
  EXPECT_NE(std::string::npos,
            Log().find("CGUIResourceManager::RequestImageResource: No path is set for image ID 12"));
  // Because this claim was kept, registering a path below is enough to load the image.
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{12}));  // the claim still counts
  resources_.RegisterImageResource("late.png",
                                   ImageResource_t{12});  // and the path is loaded as soon as it comes
  EXPECT_TRUE(gfx_->IsImgLoaded(ImageResource_t{12}));
}

TEST_F(ResourceManagerTest, FailedLoadKeepsTheClaim) {
  gfx_->SetFailingPath("broken.png");
  resources_.RegisterImageResource("broken.png", ImageResource_t{9});
  resources_.RequestImageResource(ImageResource_t{9});
  EXPECT_FALSE(gfx_->IsImgLoaded(ImageResource_t{9}));
  // The count reflects requests, not successful loads, so a later free still has a claim to match.
  EXPECT_EQ(1, resources_.GetImageClaimCount(ImageResource_t{9}));
}

TEST_F(ResourceManagerTest, DynamicImagesGetNewIdsAboveTheProgramImages) {
  // With 1193 registered, the dynamic images continue at 1194 and 1195. Registering them loads
  // nothing either: only the requested 1195 shows up in Loads().
  resources_.RegisterImageResource("last.png", ImageResource_t{1193});
  ImageResource_t first = resources_.RegisterDynamicImage("MapStorage:0");
  ImageResource_t second = resources_.RegisterDynamicImage("MapStorage:1");
  EXPECT_EQ(1194, first);
  EXPECT_EQ(1195, second);
  resources_.RequestImageResource(second);
  EXPECT_EQ((std::vector<std::string>{"LoadImg 1195 MapStorage:1"}), Loads());
}

TEST_F(ResourceManagerTest, FontClaimsLoadTheFontWrapperWithSizeAndStyle) {
  const int style = 0;
  resources_.RegisterFontResource("KP4Resources/Fonts/arial.ttf", FontResource_t{32}, 16, style);
  EXPECT_FALSE(fonts_->IsFontLoaded(FontResource_t{32}));
  resources_.RequestFontResource(FontResource_t{32});
  resources_.RequestFontResource(FontResource_t{32});
  EXPECT_TRUE(fonts_->IsFontLoaded(FontResource_t{32}));
  EXPECT_EQ(16u, fonts_->GetFontSize(FontResource_t{32}));
  // Size 23 takes effect at once. The two claims made above survive the reload, which is why it
  // takes two frees to unload the font.
  resources_.RegisterFontResource("KP4Resources/Fonts/ARIALUNI.TTF", FontResource_t{32}, 23,
                                  style);  // claimed: reloads
  EXPECT_EQ(23u, fonts_->GetFontSize(FontResource_t{32}));
  resources_.FreeFontResource(FontResource_t{32});
  EXPECT_TRUE(fonts_->IsFontLoaded(FontResource_t{32}));
  resources_.FreeFontResource(FontResource_t{32});
  EXPECT_FALSE(fonts_->IsFontLoaded(FontResource_t{32}));
  resources_.RequestFontResource(FontResource_t{106});
  EXPECT_NE(std::string::npos, Log().find("CGUIResourceManager::RequestFontResource: Invalid font ID 106"));
}

TEST(ResourceFileHandlerTest, ResolvesBelowThePrefixAndSubstitutesMissingDeviceFonts) {
  CGUIResourceFileHandler::SetResourcePathPrefix("/opt/yq");
  // Backslashes become forward slashes and the prefix goes in front. An absolute path, as in the
  // next check, is returned unchanged.
  EXPECT_EQ("/opt/yq/KP4Resources/Images/a.png",
            CGUIResourceFileHandler::Resolve("KP4Resources\\Images\\a.png"));
  EXPECT_EQ("/abs/b.png", CGUIResourceFileHandler::Resolve("/abs/b.png"));
  // There is no such file below the prefix, so a system font is substituted. This check and the
  // loop below pass only on a machine that has the substitute fonts installed.
  const std::string arial = CGUIResourceFileHandler::Resolve("KP4Resources\\Fonts\\ARIAL.TTF");
  EXPECT_EQ("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", arial);
  EXPECT_TRUE(std::filesystem::exists(arial));
  for (const char* name : {"arialbd.ttf", "cour.ttf", "CONSOLA.TTF", "CONSOLAB.TTF", "webdings.ttf",
                           "ARIALUNI.TTF", "DejaVuSansMono.ttf", "DejaVuSansCondensed.ttf"}) {
    EXPECT_TRUE(
        std::filesystem::exists(CGUIResourceFileHandler::Resolve(std::string("KP4Resources/Fonts/") + name)))
        << name;
  }
  // The prefix is static and would otherwise affect the tests that run later.
  CGUIResourceFileHandler::SetResourcePathPrefix("");
}

TEST(ResourceFileHandlerTest, TheChineseFontIsTheTraditionalFaceOfTheCjkCollection) {
  // A .ttc collection holds several faces in one file, so the path alone does not identify the
  // font and the index is needed as well. A file with a single face uses index 0.
  const FontSubstitutes::Face face = CGUIResourceFileHandler::ResolveFont("KP4Resources/Fonts/ARIALUNI.TTF");
  EXPECT_EQ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", face.file);
  EXPECT_EQ(3, face.index);
  EXPECT_EQ(0, CGUIResourceFileHandler::ResolveFont("KP4Resources/Fonts/arial.ttf").index);
}

TEST(ResourceFileHandlerTest, ADeviceFontThatExistsIsTakenAsItIs) {
  const std::string folder = std::filesystem::temp_directory_path() / "guikit-font-test";
  std::filesystem::create_directories(folder + "/Fonts");
  // Only the file's existence matters, so the content need not be a real font. The temporary
  // stream closes at the end of the statement, before Resolve looks for the file.
  std::ofstream(folder + "/Fonts/arial.ttf") << "font";
  CGUIResourceFileHandler::SetResourcePathPrefix(folder);
  // The same name was substituted in the earlier test; a file below the prefix takes precedence.
  EXPECT_EQ(folder + "/Fonts/arial.ttf", CGUIResourceFileHandler::Resolve("Fonts/arial.ttf"));
  CGUIResourceFileHandler::SetResourcePathPrefix("");
  std::filesystem::remove_all(folder);
}
