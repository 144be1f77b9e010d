// The media screens in the main window over a temporary device root with the real settings
// model: the image viewer's steps and failures, View/Listen's lists, view, mode and delete, the
// voice screens recording from a file-fed capture device, and the list rows of any path.

#include "Controls/Behaviours/DummyControl.h"
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <iterator>
#include <string>
#include <vector>

#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "Core/Media/MediaFolders.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Images/CxImage.h"
#include "Generic/LogCapture.h"
#include "Utils/Logging/Log.h"
#include "GuiKit/TestSupport/CFntWrapRecorder.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Screens/Bases/MediaFileRows.h"
#include "Screens/Bases/MediaModels.h"
#include "Screens/MediaScreens/CKP4AudioFilesScreen.h"
#include "Screens/MediaScreens/CKP4MicrophoneAbstractScreen.h"
#include "Screens/MediaScreens/CommandMicrophone.h"
#include "Screens/MediaScreens/ImageViewerScreen.h"
#include "Screens/MediaScreens/ViewListenScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Sound/SoundIn.h"
#include "Survey/Media/CollectError.h"
#include "Support/FoldersCountAsMounted.h"
#include "Survey/Media/tests/MediaTestKit.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

// Declared at global scope on purpose: inside the unnamed namespace below they would be different
// functions with internal linkage and would not resolve to the screens' definitions.
// ViewListenScreenRegistered returns the result of that screen's static registration, so calling
// it in SetUp checks the registration and also ties the screen's object file into the test
// program.
bool ImageViewerScreenRegistered();
bool ViewListenScreenRegistered();
bool VoiceScreensRegistered();
bool MediaShootStatesRegistered();
bool AudioFilesScreenRegistered();

namespace fs = std::filesystem;

namespace {

// The screen from which the tests open the others. Leaving a viewer with BackScreenCommand must
// end here, which is how the tests recognise that it closed.
constexpr int kOpenerId = 11;
const bool registered[] = {RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0),
                           RegisterScreen(kOpenerId, L"Opener", &CreateScreen<DummyScreen>, 8, 0)};

// A picture of the size in one colour.
void WritePng(const fs::path& path, unsigned width, unsigned height) {
  // The fill value goes into all four channels, alpha included, so the picture is an even grey
  // with an alpha of 200.
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4, 200);
  CxImage image;
  // A failed ASSERT leaves this helper only; the calling test is marked as failed but runs on.
  // That is also why the helper returns void, which the ASSERT macros require.
  ASSERT_TRUE(image.CreateFromArray(bgra.data(), width, height, 32, width * 4, false));
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(image.Save(path.string(), CxImage::FORMAT_PNG));
}

// Takes the place of the message display for collected errors and keeps the texts, so that a test
// can count and read them. The error collector is given a plain pointer to it, and TearDown
// therefore sets the sink back to null before the fixture is destroyed.
class CollectedMessages : public COLLECT_ERROR::IMessageSink {
 public:
  void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
  std::vector<std::wstring> messages;
};

// Gives a test its own device, program and data folders, a real settings model and the main window
// with the opener on show. The parts depend on one another: folders come first, then settings,
// then the window. Derived fixtures call this SetUp before their own work and this TearDown after
// it.
class MediaScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place with a unique ending, so the pattern must be a writable
    // array and not a string literal.
    char pattern[] = "/tmp/yq-media-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ / "device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ / "program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ / "data").c_str(), 1);
    // Roots set in the caller's environment would otherwise lead the tests to folders outside the
    // temporary one.
    for (const char* name : {"YQ_NAND_ROOT", "YQ_SDCARD_ROOT", "YQ_GEODATA_DIR", "YQ_REGISTRY_FILE"}) ::unsetenv(name);
    fs::create_directories(root_ / "device" / "Mounted Volume");
    // Both calls come after the environment is complete, so that the folders are worked out from
    // the variables just set and not from those of an earlier test.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    // The settings model receives this handler as a plain pointer, so the fixture keeps it alive
    // until CloseSettingsModel has run in TearDown.
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(ImageViewerScreenRegistered() && ViewListenScreenRegistered() && VoiceScreensRegistered() &&
                MediaShootStatesRegistered() && registered[0]);
    COLLECT_ERROR::CollectError::Instance().SetMessageSink(&collected_);
    // Home is shown first and the opener over it, so a screen opened by a test has the opener to
    // go back to.
    manager_->SwitchToScreen(168, nullptr, 0);
    manager_->SwitchToScreen(kOpenerId, nullptr, 0);
    RunUntilIdle();
  }
  // Takes down in an order that keeps pointers valid: voice input and message sink are detached
  // first, the window goes before the settings, and the settings close before their task handler
  // is destroyed. The folders are removed after these have finished with them.
  void TearDown() override {
    Commands::SetVoiceInput(nullptr);
    COLLECT_ERROR::CollectError::Instance().SetMessageSink(nullptr);
    COLLECT_ERROR::CollectError::Instance().Clear();
    // Some tests leave the list on recordings. Mode 0 is put back so that the next test starts
    // with pictures whatever ran before it.
    MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>()->SetMode(0);
    ScreenWorldTest::TearDown();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    // The roots are read again once the variables are gone; otherwise code run later would still
    // be pointed at the deleted folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  // Switches to the screen and waits until the window has nothing left to do. The result is null
  // when the current screen is of another type, for example because the switch did not happen, so
  // callers check it before use.
  template <class Screen>
  Screen* Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 1);
    RunUntilIdle();
    return dynamic_cast<Screen*>(Current());
  }
  // Queues the command as the program does and lets the window work it off, so its effects,
  // including a screen switch, can be checked as soon as this returns.
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  // Runs the button's command directly: no tap is sent and the grey state is not looked at. Tests
  // that care about the tap itself post one through the input source, and tests that care about
  // the grey state ask the button.
  void Press(CKP4ButtonControl* button) { Run(button->GetCommand()); }
  // The question's "Yes".
  void Yes() {
    // A question must be open already. Without this check the lines below would run the command of
    // a box that nobody asked for.
    ASSERT_TRUE(MessageShown());
    Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  }
  static std::wstring Text(CKP4LabelControl* label) { return label->GetLabel()->GetText().ToWide(); }
  // Turns the stored paths into the texts a user sees, going through the same two functions as the
  // screens, so a comparison covers both the path kept in the row and its spelling.
  static std::vector<std::wstring> Rows(const CGUITableModel& model) {
    std::vector<std::wstring> rows;
    for (int row = 0; row < model.GetNumberOfRows(); ++row) rows.push_back(MediaScreens::MediaRowText(MediaScreens::MediaRowPath(&model, row)));
    return rows;
  }
  fs::path Folder(int kind) const { return fs::path(GetMapResourceFolder(kind)); }
  // A folder below the data folder as the lists show it: as the device spells it.
  static std::wstring OnDevice(const fs::path& folder) {
    // Takes the part below the data root, turns the slashes and puts the device's name for that
    // root in front: a folder Audio/x below the data root reads \Mounted Volume\YQ Data\Audio\x.
    std::wstring rest = fs::relative(folder, fs::path(Util::GetFolderRoot(Util::FolderRoot::Data))).wstring();
    std::replace(rest.begin(), rest.end(), L'/', L'\\');
    return L"\\Mounted Volume\\YQ Data\\" + rest;
  }
  static void SetSetting(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }

  // The temporary folder of this test. It hides a member of the same name in ScreenWorldTest,
  // which is an object to redraw, so that one has to be written ScreenWorldTest::root_ in these
  // tests.
  fs::path root_;
  CollectedMessages collected_;

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

// The row text is the file name, a slash and then the folder, cut at the last separator of either
// kind. The slash stays even when the folder part is empty, so both "/a.wav" and a bare name end
// in one.
TEST(MediaFileRowsTest, NamesComeFirstThenTheFolderWhateverTheSeparator) {
  struct Case {
    const wchar_t* path;
    const wchar_t* text;
  };
  for (const Case& c : {Case{L"/data/Media/a.wav", L"a.wav//data/Media"}, Case{L"/a.wav", L"a.wav/"},
                        Case{L"\\A\\B\\c.png", L"c.png/\\A\\B"}, Case{L"plain.wav", L"plain.wav/"}})
    EXPECT_EQ(MediaScreens::MediaRowText(c.path), c.text) << c.path;
  // The list takes only paths with a folder part.
  CGUITableModel model;
  // Of three paths two are taken. "plain.wav" has no separator and is dropped, while "/a.wav"
  // stays although its folder part is empty, so the row numbers move up by one against the input.
  MediaScreens::FillMediaRows(model, {L"plain.wav", L"/a.wav", L"\\A\\c.png"});
  ASSERT_EQ(model.GetNumberOfRows(), 2);
  EXPECT_EQ(MediaScreens::MediaRowPath(&model, 0), L"/a.wav");
  EXPECT_EQ(MediaScreens::MediaRowPath(&model, 1), L"\\A\\c.png");
}

// Checks the spelling of paths below the configured roots: the host's root is cut off, the slashes
// are turned, and the card's root reads \Storage Card. A path outside the roots keeps its host
// spelling.
TEST(MediaFileRowsTest, FoldersBelowTheDeviceRootsReadAsOnTheDevice) {
  // The process number keeps runs at the same time apart. The test creates none of these files or
  // folders, as it compares texts only.
  const fs::path root = fs::temp_directory_path() / ("yq-device-rows-" + std::to_string(::getpid()));
  ::setenv("YQ_DEVICE_ROOT", root.c_str(), 1);
  ::setenv("YQ_SDCARD_ROOT", (root / "card").c_str(), 1);
  Util::ReloadFolderRoots();
  const std::wstring device = root.wstring();
  struct Case {
    std::wstring path;
    std::wstring text;
  };
  // The card's root lies inside the device's root here, so the c.jpg case shows that the card
  // wins: by the device root alone it would read \card\Photos. A file directly in the device root,
  // e.wav, has nothing after the slash.
  for (const Case& c : {Case{device + L"/Mounted Volume/YQ Data/Audio/20260101/a.wav",
                             L"a.wav/\\Mounted Volume\\YQ Data\\Audio\\20260101"},
                        Case{device + L"/Mounted Volume/GeoData/b.png", L"b.png/\\Mounted Volume\\GeoData"},
                        Case{device + L"/card/Photos/c.jpg", L"c.jpg/\\Storage Card\\Photos"},
                        Case{device + L"/run/d.wav", L"d.wav/\\run"}, Case{device + L"/e.wav", L"e.wav/"},
                        // Only whole folder names count as the root.
                        Case{device + L"x/f.wav", L"f.wav/" + device + L"x"}})
    EXPECT_EQ(MediaScreens::MediaRowText(c.path), c.text) << c.path;
  ::unsetenv("YQ_DEVICE_ROOT");
  ::unsetenv("YQ_SDCARD_ROOT");
  // This test has no fixture to clean up after it, so it drops its roots itself once the variables
  // are unset.
  Util::ReloadFolderRoots();
}

// The check has to follow the real location of a file and not the text of its path, since a path
// may begin with the allowed folder and still end elsewhere.
TEST(MediaFileRowsTest, OnlyFilesInsideTheFoldersPassEvenThroughDotsAndLinks) {
  const fs::path root = fs::temp_directory_path() / ("yq-rows-" + std::to_string(::getpid()));
  fs::create_directories(root / "Media" / "20260101");
  fs::create_directories(root / "Other");
  std::ofstream(root / "Media" / "20260101" / "a.wav") << "x";
  std::ofstream(root / "Other" / "b.wav") << "x";
  // The link lies in the allowed folder, its target in the other one.
  fs::create_symlink(root / "Other" / "b.wav", root / "Media" / "link.wav");
  const std::vector<std::wstring> media{(root / "Media").wstring()};
  EXPECT_TRUE(MediaScreens::IsInsideFolders((root / "Media" / "20260101" / "a.wav").wstring(), media));
  // As text this path starts with the Media folder, so a plain prefix comparison would accept it;
  // with the dots resolved it names Other/b.wav.
  EXPECT_FALSE(MediaScreens::IsInsideFolders((root / "Media" / ".." / "Other" / "b.wav").wstring(), media));
  EXPECT_FALSE(MediaScreens::IsInsideFolders((root / "Media" / "link.wav").wstring(), media));
  // A file that does not exist is refused too, even though its path would lie in the folder.
  EXPECT_FALSE(MediaScreens::IsInsideFolders((root / "Media" / "missing.wav").wstring(), media));
  EXPECT_FALSE(MediaScreens::IsInsideFolders((root / "Media").wstring(), media)) << "the folder itself is no file in it";
  fs::remove_all(root);
}

// Walks one viewer through a list of three: it opens on the second picture, steps to the third,
// wraps to the first and back to the third, and closes by key. A second visit starts from a path
// that is not in the list and closes by a tap.
TEST_F(MediaScreensTest, TheViewerStepsRoundTheListAndClosesWithAcceptOrATap) {
  std::vector<std::wstring> images;
  for (const char* name : {"one.png", "two.png", "three.png"}) {
    WritePng(root_ / "pics" / name, 20, 10);
    images.push_back((root_ / "pics" / name).wstring());
  }
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  // The model is set up before the screen is shown, because the viewer shows its first picture as
  // part of opening. The command given last is what the viewer runs when it is left.
  model->Setup(images[1], images, CGUICommandPtr(new Commands::BackScreenCommand()));
  auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), model) << "the viewer's model is the manager's current one";
  EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[2/3] two.png");
  const StyleColor red = viewer->GetCaptionLabel()->GetStoredTextStyle().GetColor();
  EXPECT_EQ(std::vector<int>({red.GetRed(), red.GetGreen(), red.GetBlue(), red.GetOpacity()}),
            std::vector<int>({255, 0, 0, 255}));
  // A 1 x 1 placeholder at (1, 1) stands before the caption.
  const DummyControl* placeholder = nullptr;
  // Stops at the first placeholder found, so the size and position checked below are those of the
  // one nearest the front of the child list.
  for (std::size_t i = 0; i < viewer->GetNumberOfChildren() && !placeholder; ++i)
    placeholder = dynamic_cast<const DummyControl*>(viewer->GetChild(i));
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(std::vector<float>({placeholder->GetRelXPos(), placeholder->GetRelYPos(), placeholder->GetWidth(),
                                placeholder->GetHeight()}),
            std::vector<float>({1, 1, 1, 1}));
  EXPECT_FALSE(viewer->IsLoadFailed());
  EXPECT_EQ(viewer->GetPictureWidth(), 20u);
  // The picture is centred and rounded down to a whole pixel after adding one: a 20 pixel picture
  // in a viewer 800 wide gives 781 * 0.5 = 390.5, so x is 390.
  EXPECT_EQ(viewer->GetPictureX(), std::floor((viewer->GetWidth() - 20 + 1) * 0.5f));
  {
    // Every step of the viewer and of its model names itself in the log, in the order it runs.
    TestSupport::LogCapture log;
    // This first step goes from the second picture to the third; the one after this block then
    // wraps to the first.
    viewer->OnKeyDown(ImageViewerScreen::kPlusKey);
    std::size_t at = 0;
    for (const wchar_t* step : {L"ImageViewerScreen::OnKeyDown", L"ImageViewerModel::SwitchToNextImage",
                                L"ImageViewerModel::GetCurrentImageIterator", L"ImageViewerScreen::LoadCurrentImage",
                                L"ImageViewerModel::GetCurrentImageIterator"}) {
      // The search goes on from the last match, so the names must appear in this order. The
      // iterator step is listed twice, and its second entry has to be found after
      // LoadCurrentImage.
      at = log.TextNow().find(step, at);
      ASSERT_NE(at, std::wstring::npos) << "no " << Util::WideToUtf8(step) << " in order in:\n"
                                        << Util::WideToUtf8(log.TextNow());
      // Moves one character past the start of the match, so that the same entry cannot be found
      // again for the next name.
      ++at;
    }
  }
  viewer->OnKeyDown(ImageViewerScreen::kPlusKey);
  EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[1/3] one.png") << "wrapped past the last";
  // From the first picture one step back lands on the third, the other end of the wrap.
  viewer->OnKeyDown(ImageViewerScreen::kMinusKey);
  EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[3/3] three.png") << "wrapped before the first";
  viewer->OnKeyDown(ImageViewerScreen::kAcceptKey);
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kOpenerId);
  // A current path outside the list starts at the first; a tap closes too.
  model->Setup(L"/elsewhere.png", images, CGUICommandPtr(new Commands::BackScreenCommand()));
  viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[1/3] one.png");
  viewer->DoClick(5, 5);
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kOpenerId);
}

// The file caption as the frame draws it: its line inside the screen, and its colour as shown on
// the viewer's black ground (the line's colour at its opacity) at least 4.5:1, as the caption's
// small letters need; at the opacity 192 it read at 3.24:1.
TEST_F(MediaScreensTest, TheViewersCaptionReadsOnTheBlackScreen) {
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  // Loads a font under each of the numbers 0 to 999, so the caption can be measured and drawn
  // whichever font its style names.
  for (int font = 0; font < 1000; ++font)
    fonts->LoadFont(static_cast<FontResource_t>(font), "font.ttf", 22, 0);
  // A missing picture: the viewer draws its black ground and "Can't load image", no GL texture.
  const fs::path path = root_ / "pics" / "missing.png";
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  model->Setup(path.wstring(), {path.wstring()}, CGUICommandPtr(new Commands::BackScreenCommand()));
  auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  std::vector<CGUIText::DrawnLine> lines;
  // The observer holds the local vector by reference and is called for the text lines drawn in
  // this window. The one set before is kept and put back right after the redraw, so no later draw
  // reaches a vector that is gone.
  CGUIText::DrawObserver previous = CGUIText::SetDrawObserver([&](const CGUIText::DrawnLine& line) {
    // rfind with position 0 tests for a beginning only, which picks the caption out of the other
    // texts.
    if (line.text.ToWide().rfind(L"[1/1]", 0) == 0) lines.push_back(line);
  });
  ScreenWorldTest::root_->InvalidateArea();
  ScreenWorldTest::root_->Redraw();
  CGUIText::SetDrawObserver(previous);
  CFntWrap::DeleteInstance();
  // One redraw must draw the caption once; a second entry would mean it was drawn twice or broken
  // into two lines.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text.ToWide(), L"[1/1] missing.png");
  EXPECT_GE(lines[0].line.x1, 0);
  EXPECT_GE(lines[0].line.y1, 0);
  EXPECT_LE(lines[0].line.x2, 800);
  const CGUIColor colour = CGUIColor::Unpack(lines[0].colour);
  // Relative luminance of one channel as WCAG defines it, after scaling by the opacity, which over
  // black is a plain multiplication. Both divisions by 255 work on doubles, so nothing is cut to a
  // whole number.
  const auto luminance = [&](double channel) {
    const double v = channel * colour.a / 255.0 / 255.0;  // over black
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double shown = 0.2126 * luminance(colour.r) + 0.7152 * luminance(colour.g) + 0.0722 * luminance(colour.b);
  // Black has luminance 0, which leaves 0.05 below the line of the contrast formula. Pure red at
  // full opacity gives (0.2126 + 0.05) / 0.05, about 5.25, and passes; at opacity 192 its
  // luminance falls to about 0.112.
  EXPECT_GE((shown + 0.05) / 0.05, 4.5) << "red " << int(colour.r) << " at opacity " << int(colour.a);
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
}

// "Can't load image" and "No images to show" in the message font (kit font 88), centred on the
// screen and rounded to whole pixels.
TEST_F(MediaScreensTest, TheViewersMessagesAreCentredInTheMessageFont) {
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  for (int font = 0; font < 1000; ++font)
    fonts->LoadFont(static_cast<FontResource_t>(font), "font.ttf", 22, 0);
  const fs::path path = root_ / "pics" / "missing.png";
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  // The two passes lead to the two messages: a list with one picture that does not exist, then an
  // empty list.
  for (const std::vector<std::wstring>& list : {std::vector<std::wstring>{path.wstring()}, std::vector<std::wstring>{}}) {
    model->Setup(path.wstring(), list, CGUICommandPtr(new Commands::BackScreenCommand()));
    auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
    ASSERT_NE(viewer, nullptr);
    const std::string text = list.empty() ? "No images to show" : "Can't load image";
    // The viewer's claim on the font has no file to load here: loaded by hand, 41 px.
    fonts->LoadFont(static_cast<FontResource_t>(ImageViewerScreen::kMessageFont), "font.ttf", 41, 0);
    // The calls recorded while the screen opened are dropped, so those searched below come from
    // this one draw.
    gfx_->ClearCalls();
    viewer->DoDraw();
    const CGUIRect rect = viewer->GetAbsRect();
    // The expected width counts half the font's height for each character. "Can't load image" has
    // 16 characters and so 328 pixels; "No images to show" has 17 and 348.5.
    const float width = 41.0f / 2 * text.size();
    // Adding 0.5 before floor rounds to the nearest pixel. In a viewer of 800 x 480 the 17
    // characters start at (800 - 348.5) / 2 = 225.75, rounded to 226, and both messages stand at
    // 220 from the top.
    const std::string expected = "Text 88 " + FormatRecordedValue(rect.x1 + std::floor((viewer->GetWidth() - width) * 0.5f + 0.5f)) +
                                 " " + FormatRecordedValue(rect.y1 + std::floor((viewer->GetHeight() - 41) * 0.5f + 0.5f)) +
                                 " " + text;
    const auto& calls = gfx_->GetCalls();
    // Gathers the text calls for the failure message only; the comparison itself searches the full
    // list of calls.
    std::string drawn;
    for (const std::string& call : calls)
      if (call.rfind("Text ", 0) == 0) drawn += call + "\n";
    EXPECT_NE(std::find(calls.begin(), calls.end(), expected), calls.end()) << expected << " among\n" << drawn;
    Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  }
  CFntWrap::DeleteInstance();
}

// Full screen: the viewer hides the status bar as it is built, and the switch away brings it back.
TEST_F(MediaScreensTest, TheViewerHidesTheStatusBarAndTheSwitchAwayShowsItAgain) {
  // The test makes the bar itself, as the window of the fixture is not given one here, and
  // therefore deletes it itself at the end.
  auto* bar = new CGUICompositeObject(window_, 0, 0, 800, 40, NO_HANDLE);
  window_->SetStatusBar(bar);
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  model->Setup(L"", {}, CGUICommandPtr(new Commands::BackScreenCommand()));
  ASSERT_NE(Show<ImageViewerScreen>(ImageViewerScreen::kScreenId), nullptr);
  EXPECT_TRUE(bar->IsInvisible());
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  // The switch back is animated. The bar is looked at only after the slide has run and the window
  // is idle again.
  RunSlide();
  RunUntilIdle();
  EXPECT_EQ(CurrentId(), kOpenerId);
  EXPECT_FALSE(bar->IsInvisible());
  // The window must let go of the bar, both as status bar and as child, before it is deleted;
  // otherwise it would keep pointers to freed memory into TearDown.
  window_->SetStatusBar(nullptr);
  window_->RemoveObject(bar);
  delete bar;
}

// A surfaceless GLES 1 context of Mesa made current for the test's lifetime, where the viewer
// uploads and draws its picture; Usable() is false where the machine has none.
class HeadlessGles {
 public:
  // Each early return leaves context_ at EGL_NO_CONTEXT, which is the one thing Usable looks at. A
  // machine without the needed display, configuration or surface therefore ends in a skipped test
  // and not in a failed one.
  HeadlessGles() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return;
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display_, attributes, &config, 1, &count) || count == 0)
      return;
    // A screen-sized pixel buffer to draw into: without a surface every draw is refused.
    const EGLint size[] = {EGL_WIDTH, 800, EGL_HEIGHT, 480, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, size);
    if (surface_ == EGL_NO_SURFACE) return;
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    // A context that cannot be made current is of no use to the test, so it is destroyed at once
    // and the member reset; Usable then says false and the destructor does not destroy it a second
    // time.
    if (context_ != EGL_NO_CONTEXT && !eglMakeCurrent(display_, surface_, surface_, context_)) {
      eglDestroyContext(display_, context_);
      context_ = EGL_NO_CONTEXT;
    }
  }
  ~HeadlessGles() {
    if (context_ != EGL_NO_CONTEXT) {
      // Released first, because EGL only marks a context for deletion while it is still current
      // and would keep it and its surface alive.
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
  }
  bool Usable() const { return context_ != EGL_NO_CONTEXT; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
};

// Pictures are uploaded as they are: one a pixel wider than the GL's largest texture fails the
// checked upload, which logs the GL's error, and the screen reads "Can't load image"; one within
// the limit is drawn at its own size.
TEST_F(MediaScreensTest, APictureTheGlCannotTakeIsCantLoadAndASmallOneIsDrawnAsItIs) {
  // Declared before the viewer is shown, as uploads and draws need a current context; it stays
  // current until the test returns.
  HeadlessGles gles;
  if (!gles.Usable()) GTEST_SKIP() << "no surfaceless GLES through EGL";
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  ASSERT_GT(limit, 0);
  auto* fonts = new CFntWrapRecorder(gfx_);
  CFntWrap::SetInstance(fonts);
  const fs::path small = root_ / "pics" / "small.png";
  const fs::path wide = root_ / "pics" / "wide.png";
  WritePng(small, 20, 10);
  // One pixel over the limit and one pixel high: the smallest file that the GL has to refuse.
  WritePng(wide, static_cast<unsigned>(limit) + 1, 1);
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  model->Setup(small.wstring(), {small.wstring(), wide.wstring()}, CGUICommandPtr(new Commands::BackScreenCommand()));
  auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  fonts->LoadFont(static_cast<FontResource_t>(ImageViewerScreen::kMessageFont), "font.ttf", 41, 0);
  // Draws the viewer once and tells whether the message was among the texts of that draw. The
  // calls are cleared first, so a message from an earlier draw cannot count.
  const auto drewCantLoad = [&] {
    gfx_->ClearCalls();
    viewer->DoDraw();
    for (const std::string& call : gfx_->GetCalls())
      if (call.find("Can't load image") != std::string::npos) return true;
    return false;
  };
  {
    TestSupport::LogCapture first;
    EXPECT_FALSE(drewCantLoad()) << Util::WideToUtf8(first.TextNow());
  }
  EXPECT_FALSE(viewer->IsLoadFailed());
  EXPECT_EQ(std::vector<unsigned>({viewer->GetPictureWidth(), viewer->GetPictureHeight()}), std::vector<unsigned>({20, 10}));

  viewer->OnKeyDown(ImageViewerScreen::kPlusKey);
  EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[2/2] wide.png");
  // The picture was decoded and kept at its full width, so the failure that follows comes from the
  // upload and not from reading the file.
  EXPECT_EQ(viewer->GetPictureWidth(), static_cast<unsigned>(limit) + 1) << "not scaled";
  // Opened only now, so that the GL error looked for below belongs to the wide picture and not to
  // the small one drawn earlier.
  TestSupport::LogCapture log;
  EXPECT_TRUE(drewCantLoad());
  EXPECT_TRUE(viewer->IsLoadFailed());
  EXPECT_NE(log.TextNow().find(L"OpenGL error"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
  EXPECT_TRUE(drewCantLoad()) << "and so at every later draw";
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  CFntWrap::DeleteInstance();
}

// The caption's name is the path's file name; a name longer than a file name may be fails the
// load as the path's error, the caption left as it was.
TEST_F(MediaScreensTest, APictureWhoseNameIsTooLongIsCantLoadAndKeepsTheCaption) {
  // 256 letters and the ending make a name of 260 characters, beyond the 255 bytes that common
  // Linux file systems allow for one name.
  const std::wstring path = (root_ / "pics").wstring() + L"/" + std::wstring(256, L'n') + L".png";
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  model->Setup(path, {path}, CGUICommandPtr(new Commands::BackScreenCommand()));
  TestSupport::LogCapture log;
  auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->IsLoadFailed());
  // No picture was loaded before this one, so "as it was" means an empty caption here.
  EXPECT_TRUE(Text(viewer->GetCaptionLabel()).empty());
  EXPECT_NE(log.TextNow().find(L"Bad path string"), std::wstring::npos);
  Run(CGUICommandPtr(new Commands::BackScreenCommand()));
}

// A file that is no picture and a file that is not there must end alike: the load is marked as
// failed, yet the caption still counts and names the file. An empty list has neither a caption nor
// a current picture.
TEST_F(MediaScreensTest, ABrokenOrMissingPictureIsCantLoadAndAnEmptyListHasNoCaption) {
  fs::create_directories(root_ / "pics");
  std::ofstream(root_ / "pics" / "broken.png") << "not a picture";
  auto* model = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  for (const fs::path& path : {root_ / "pics" / "broken.png", root_ / "pics" / "missing.png"}) {
    model->Setup(path.wstring(), {path.wstring()}, CGUICommandPtr(new Commands::BackScreenCommand()));
    auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->IsLoadFailed()) << path;
    EXPECT_EQ(Text(viewer->GetCaptionLabel()), L"[1/1] " + path.filename().wstring());
    // In a list of one the step leads back to the same picture, which is tried again and fails
    // again.
    viewer->OnKeyDown(ImageViewerScreen::kPlusKey);
    EXPECT_TRUE(viewer->IsLoadFailed());
    Run(CGUICommandPtr(new Commands::BackScreenCommand()));
  }
  model->Setup(L"", {}, CGUICommandPtr(new Commands::BackScreenCommand()));
  auto* viewer = Show<ImageViewerScreen>(ImageViewerScreen::kScreenId);
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(Text(viewer->GetCaptionLabel()).empty());
  // Stepping through an empty list must neither crash nor invent a current picture.
  viewer->OnKeyDown(ImageViewerScreen::kMinusKey);
  EXPECT_TRUE(model->GetCurrentImage().empty());
}

// Follows a user through the screen: look at the pictures, open one, come back, switch to
// recordings and delete the only one. The files are written before the screen is shown, since the
// list is filled as the screen is built.
TEST_F(MediaScreensTest, ViewListenListsPicturesOrRecordingsViewsAndDeletesTheOnlyFile) {
  // The format is passed explicitly when saving, so the upper-case ending does not matter to the
  // writer; it is there to test the list's filter.
  WritePng(Folder(kMediaScreenshot) / "shot.PNG", 8, 8);
  WritePng(Folder(kMediaPhotos) / "photo.png", 8, 8);
  // Lies in a folder that is listed, so only its ending can keep it out of the two rows expected
  // below.
  std::ofstream(Folder(kMediaScreenshot) / "notes.txt") << "x";
  // Four bytes are no playable recording, but the list takes it by its name.
  std::ofstream(Folder(kMediaVoice) / "voice.wav") << "RIFF";
  auto* screen = Show<ViewListenScreen>(ViewListenScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(manager_->GetCurrentModel(), MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>());
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 2) << "pictures of any case, photos too, nothing else";
  EXPECT_EQ(screen->GetViewButton()->GetCaption().ToWide(), L"View");
  EXPECT_EQ(screen->GetModeButton()->GetCaption().ToWide(), L"Audio");
  EXPECT_FALSE(screen->GetViewButton()->IsGrayedOut()) << "the first row is chosen";
  EXPECT_TRUE(screen->GetRenameButton()->IsGrayedOut());

  // View opens the viewer on the chosen picture with the whole list; leaving it comes back.
  Press(screen->GetViewButton());
  auto* viewer = dynamic_cast<ImageViewerScreen*>(Current());
  ASSERT_NE(viewer, nullptr);
  // Only the counter is compared, so the test does not depend on which of the two pictures is
  // listed first.
  EXPECT_EQ(Text(viewer->GetCaptionLabel()).substr(0, 6), L"[1/2] ");
  viewer->OnKeyDown(ImageViewerScreen::kAcceptKey);
  RunUntilIdle();
  // Fetched again after the round trip through the viewer, because the pointer from before the
  // switch need not name the screen now on show.
  screen = dynamic_cast<ViewListenScreen*>(Current());
  ASSERT_NE(screen, nullptr);

  // Recordings: the other captions, only the WAV file.
  Press(screen->GetModeButton());
  EXPECT_EQ(screen->GetViewButton()->GetCaption().ToWide(), L"Listen");
  EXPECT_EQ(screen->GetModeButton()->GetCaption().ToWide(), L"Image");
  ASSERT_EQ(Rows(screen->GetRows()), (std::vector<std::wstring>{L"voice.wav/" + OnDevice(Folder(kMediaVoice))}));

  // Deleting the only file asks first, then the list is empty and the commands are grey.
  Press(screen->GetDeleteButton());
  // The question gives the full host path of the file, unlike the row, which shows the device's
  // spelling of the folder.
  EXPECT_EQ(MessageText(), L"Do you want to delete file \"" + (Folder(kMediaVoice) / "voice.wav").wstring() + L"\"");
  Yes();
  EXPECT_FALSE(fs::exists(Folder(kMediaVoice) / "voice.wav"));
  // The refill comes from the change the delete command reports to the model; the test does not
  // ask for it.
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_TRUE(screen->GetViewButton()->IsGrayedOut());
  EXPECT_TRUE(screen->GetDeleteButton()->IsGrayedOut());
  EXPECT_FALSE(screen->GetModeButton()->IsGrayedOut()) << "the mode still toggles";
}

// The hint line is off before the first control takes the focus, not only once the screen is
// shown: built alone (as the manager builds it, before it activates it) the flag is already down.
TEST_F(MediaScreensTest, ViewListenSwitchesTheHintLineOffAsItIsBuilt) {
  ASSERT_TRUE(window_->GetHintFlag());
  // Built through the factory and not by a switch of the manager, so whatever the flag shows now
  // was done by the constructor.
  CKP4BaseScreen* built = GetScreensFactory()->CreateScreen(ViewListenScreen::kScreenId, window_, NO_HANDLE, nullptr);
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(window_->GetHintFlag());
  // Taken out of the window before it is deleted, as the manager does not know this screen and
  // will not do it.
  window_->RemoveObject(built);
  delete built;
  // The next switch turns it on again for the screen it shows.
  Show<DummyScreen>(kOpenerId);
  EXPECT_TRUE(window_->GetHintFlag());
}

// Two ways to fail after the list was read: the file has gone, or a folder has taken its name.
// Both times the chosen path is stale, and both times the user must get the message.
TEST_F(MediaScreensTest, AFileThatCannotBeDeletedIsReportedAndTheListReadAgain) {
  std::ofstream(Folder(kMediaVoice) / "kept.wav") << "RIFF";
  // Set before the screen is shown, so that it opens on the recordings at once.
  MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>()->SetMode(1);
  auto* screen = Show<ViewListenScreen>(ViewListenScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  // Gone behind the screen's back: the deletion fails.
  fs::remove(Folder(kMediaVoice) / "kept.wav");
  TestSupport::LogCapture log;
  Press(screen->GetDeleteButton());
  Yes();
  EXPECT_EQ(MessageText(), L"Can't delete file \"" + (Folder(kMediaVoice) / "kept.wav").wstring() + L"\"");
  // The log is searched from before the press, so it covers the question, the attempt and the
  // message.
  EXPECT_EQ(log.TextNow().find(L"delete"), std::wstring::npos) << "the message box is the only report";
  // The model is notified after a failed deletion too, which removes the row of the file that no
  // longer exists.
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);

  // Replaced by an empty folder of that name: a folder is no file to delete.
  window_->GetFirstMessageBox().Hide();
  std::ofstream(Folder(kMediaVoice) / "folder.wav") << "RIFF";
  screen = Show<ViewListenScreen>(ViewListenScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  fs::remove(Folder(kMediaVoice) / "folder.wav");
  // The folder is empty on purpose: std::filesystem::remove deletes empty folders as well, so only
  // the command's own check for a folder keeps it in place.
  fs::create_directory(Folder(kMediaVoice) / "folder.wav");
  Press(screen->GetDeleteButton());
  Yes();
  EXPECT_EQ(MessageText(), L"Can't delete file \"" + (Folder(kMediaVoice) / "folder.wav").wstring() + L"\"");
  EXPECT_TRUE(fs::is_directory(Folder(kMediaVoice) / "folder.wav"));
}

// The rectangles in which the rows' texts are drawn, screen coordinates.
std::vector<CGUIRect> RowTextBoxes(const CKP4PanelControl& list) {
  std::vector<CGUIRect> boxes;
  for (const CKP4TableControl* table : {list.GetLeftTable(), list.GetRightTable()}) {
    // Either table may be null, for example when the list has a single column, so the pointer is
    // tested in the loop condition.
    for (int i = 0; table && i < table->GetRowCount(); ++i) {
      const CKP4TableRow* row = table->GetRow(i);
      for (std::size_t c = 0; row && c < row->GetNumberOfChildren(); ++c)
        if (auto* label = dynamic_cast<CKP4Label*>(row->GetChild(c))) {
          // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
          EXPECT_TRUE(label->GetLabel()->IsElided()) << "a long text would run into its neighbour";
          boxes.push_back(label->GetLabel()->GetBox(*label));
        }
    }
  }
  return boxes;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 400
// and one from 400 to 800 count as apart.
bool Overlap(const CGUIRect& a, const CGUIRect& b) {
  return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

// Checks the layout by its numbers on a screen of 800 x 480: row texts keep inside the width and
// off each other, the list ends above the bottom line, and the buttons stand clear of the list and
// of their neighbours.
TEST_F(MediaScreensTest, ListTextsAndButtonsStayApartAndInsideTheScreen) {
  // Dated names under a deep folder: far longer than a column.
  for (const char* name : {"20260104 - 101500 - Voice of the north-east boundary stone.wav",
                           "20260104 - 102233 - Voice.wav", "20260104 - 102240 - Voice.wav"})
    std::ofstream(Folder(kMediaVoice) / name) << "RIFF";
  MediaScreens::GetMediaModel<SCREEN_MODEL::ViewListenModel>()->SetMode(1);
  auto* screen = Show<ViewListenScreen>(ViewListenScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 3);

  const std::vector<CGUIRect> boxes = RowTextBoxes(*screen->GetList());
  // Without this check a list that draws no labels would pass, as the loops below would have
  // nothing to compare.
  ASSERT_FALSE(boxes.empty());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].x1, 0);
    EXPECT_LE(boxes[i].x2, 800);
    // Starts behind i, so that each pair is compared once and no box with itself.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << i << " and " << j;
    }
  }
  // The list ends above the bottom line; the first row's buttons share the width, none hidden.
  const CGUIRect list = screen->GetList()->GetAbsRect();
  EXPECT_LE(list.y2, 480 - DefaultStyle().Root().GetControlTemplates().GetLayout().GetBottomLineHeight());
  const CKP4ButtonControl* buttons[] = {screen->GetViewButton(), screen->GetModeButton(), screen->GetDeleteButton(),
                                        screen->GetRenameButton()};
  for (std::size_t i = 0; i < 4; ++i) {
    const CGUIRect a = buttons[i]->GetAbsRect();
    EXPECT_LE(a.x2, 800) << i;
    EXPECT_FALSE(Overlap(a, list)) << i;
    if (i > 0) {
      // Comparing neighbours is enough for a row that runs in the order of the array.
      EXPECT_FALSE(Overlap(a, buttons[i - 1]->GetAbsRect())) << i;
    }
  }
}

// Adds a voice input that reads prepared sound from a file, so recordings run without a
// microphone. The commands get a plain pointer to it, while the fixture owns it.
class VoiceScreenTest : public MediaScreensTest {
 protected:
  void SetUp() override {
    MediaScreensTest::SetUp();
    // Three seconds at 16 kHz fed to the capture device.
    const std::string text = MediaTest::CaptureFromFixture(root_ / "fixture.raw", 3);
    input_ = std::make_unique<SoundIn>(Sound::AlsaSettings::FromConfigText(text));
    Commands::SetVoiceInput(input_.get());
  }
  void TearDown() override {
    // Detached before it is destroyed, and destroyed before the base TearDown deletes the folder
    // with its sound file.
    Commands::SetVoiceInput(nullptr);
    input_.reset();
    MediaScreensTest::TearDown();
  }
  std::unique_ptr<SoundIn> input_;
};

// With both storage settings off neither voice screen can record. The button explains why instead
// of merely turning grey.
TEST_F(VoiceScreenTest, WithoutAChosenStorageTheButtonIsGreyAndSaysSo) {
  SetSetting("Stng/Survey/PhotoAndVoice/InternalMemory", L"off");
  SetSetting("Stng/Survey/PhotoAndVoice/SDCard", L"off");
  for (const int id : {CKP4RecordVoiceScreen::kScreenId, CKP4AppendVoiceScreen::kScreenId}) {
    auto* screen = Show<CKP4MicrophoneAbstractScreen>(id);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetButton()->IsGrayedOut());
    EXPECT_EQ(screen->GetButton()->GetCaption().ToWide(), L"No selected storage");
    // Lets a second pass and the window take a turn, so that a periodic update would have had its
    // chance to write a duration; the label must still be blank.
    clock_.Advance(1000);
    Step();
    EXPECT_EQ(Text(screen->GetDurationLabel()), L" ");
  }
}

// Follows one recording from start to stop and checks the folder and name of the file, the
// captions, and the sample rate of what was written.
TEST_F(VoiceScreenTest, StartRecordsIntoTheDatedMediaFolderAndStopAlwaysStops) {
  SetSetting("Stng/Survey/PhotoAndVoice/InternalMemory", L"on");
  SetSetting("Stng/Survey/PhotoAndVoice/SDCard", L"off");
  auto* screen = Show<CKP4RecordVoiceScreen>(CKP4RecordVoiceScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetButton()->GetCaption().ToWide(), L"Start Recording");
  {
    // Captures the sound input's log category, and only around the press, so the entry found must
    // come from this start.
    TestSupport::LogCapture log(Util::LogSoundIn);
    Press(screen->GetButton());
    EXPECT_NE(log.TextNow().find(L"WQAudio::StartRecordAudioAS"), std::wstring::npos);
  }
  const fs::path file = Commands::CommandMicrophone::GetRecordingPath();
  ASSERT_FALSE(file.empty());
  // The first parent is the day's folder, the second the media folder itself.
  EXPECT_EQ(file.parent_path().parent_path(), Folder(kMediaVoice)) << "a dated sub-folder of the media folder";
  // Named by the local date and time with "." between their parts: "2026.01.04/2026.01.04 - 10.22.33 - Voice.wav".
  const std::string day = file.parent_path().filename().string();
  EXPECT_TRUE(std::regex_match(day, std::regex("[0-9]{4}\\.[0-9]{2}\\.[0-9]{2}"))) << day;
  // The day in the file name is taken from the folder, so both must agree. The optional number
  // before the ending allows for a name that was already taken.
  EXPECT_TRUE(std::regex_match(file.filename().string(),
                               std::regex(day + " - [0-9]{2}\\.[0-9]{2}\\.[0-9]{2} - Voice(_[0-9]+)?\\.wav")))
      << file.filename();
  ASSERT_TRUE(input_->IsRecording());
  // The caption and the duration are read after the clock has moved on and the window has taken a
  // turn, not directly after the press.
  clock_.Advance(1000);
  Step();
  EXPECT_EQ(screen->GetButton()->GetCaption().ToWide(), L"Stop");
  EXPECT_NE(Text(screen->GetDurationLabel()).find(L" sec"), std::wstring::npos);
  // Even with no medium left passing its checks, Stop stops.
  SetSetting("Stng/Survey/PhotoAndVoice/InternalMemory", L"off");
  Press(screen->GetButton());
  // The input may still be finishing the file; waiting here makes sure that it is complete before
  // its header is read.
  input_->WaitUntilIdle();
  EXPECT_FALSE(input_->IsRecording());
  // soxi prints the sample rate stored in the file, which must be that of the sound fed in. The
  // quotes are needed because the name contains spaces.
  EXPECT_EQ(MediaTest::Shell("soxi -r '" + file.string() + "'"), "16000\n");
  clock_.Advance(1000);
  Step();
  EXPECT_EQ(screen->GetButton()->GetCaption().ToWide(), L"Start Recording");
}

// Both storages are switched on but no card is there. The start must give one message, plan no
// copy and still record to internal memory.
TEST_F(VoiceScreenTest, AMissingCardIsReportedAndTheRecordingGoesToInternalMemory) {
  SetSetting("Stng/Survey/PhotoAndVoice/InternalMemory", L"on");
  SetSetting("Stng/Survey/PhotoAndVoice/SDCard", L"on");
  auto* screen = Show<CKP4RecordVoiceScreen>(CKP4RecordVoiceScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  Press(screen->GetButton());
  ASSERT_EQ(collected_.messages.size(), 1u);
  EXPECT_NE(collected_.messages[0].find(L"SD Card not found"), std::wstring::npos) << collected_.messages[0];
  EXPECT_TRUE(Commands::CommandMicrophone::GetCopyPath().empty());
  EXPECT_EQ(fs::path(Commands::CommandMicrophone::GetRecordingPath()).parent_path().parent_path(), Folder(kMediaVoice));
  // The second press stops the recording, so that none is running when the input is destroyed.
  Press(screen->GetButton());
  input_->WaitUntilIdle();
}

// A card counts as present for the storage checks and the card's folders.
TEST_F(VoiceScreenTest, WithACardStopCopiesTheRecordingThereAndARecordingThatEndsByItselfLeavesTheCardAlone) {
  // Holds for the whole test, as its destructor runs at the end; the folders here are plain
  // directories and no real mounts.
  TestSupport::FoldersCountAsMounted mounted;
  fs::create_directories(root_ / "device" / "Storage Card");
  WQKP4DeviceManager devices;
  devices.GetSystemState().SetStorageCardPresent(true);
  SetSetting("Stng/Survey/PhotoAndVoice/InternalMemory", L"on");
  SetSetting("Stng/Survey/PhotoAndVoice/SDCard", L"on");
  auto* screen = Show<CKP4RecordVoiceScreen>(CKP4RecordVoiceScreen::kScreenId);
  ASSERT_NE(screen, nullptr);
  const auto cardRecordings = [] {
    std::vector<fs::path> found;
    // Lists the recordings in the card's media folder and below it. The iterator throws if the
    // folder does not exist, so this can only be called once it does.
    const fs::path folder = Util::ToHostPathUtf8(GetStorageResourceFolder(kMediaVoice));
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (entry.path().extension() == ".wav") found.push_back(entry.path());
    return found;
  };

  // Ended without Stop (as at its ten-minute limit): the card gets nothing, not even an empty file.
  Press(screen->GetButton());
  ASSERT_TRUE(input_->IsRecording());
  EXPECT_TRUE(collected_.messages.empty());
  ASSERT_FALSE(Commands::CommandMicrophone::GetCopyPath().empty());
  EXPECT_TRUE(cardRecordings().empty()) << "the copy's name is taken only by the copy";
  // Stops the input behind the command's back. The copy belongs to the Stop press, so none may be
  // made.
  input_->Stop();
  input_->WaitUntilIdle();
  EXPECT_TRUE(cardRecordings().empty());

  // Stopped with the button: the card holds an identical copy.
  Press(screen->GetButton());
  ASSERT_TRUE(input_->IsRecording());
  // Both paths are read while this recording runs, because the next start sets new ones.
  const fs::path recording = Util::ToHostPathUtf8(Commands::CommandMicrophone::GetRecordingPath());
  const fs::path copy = Util::ToHostPathUtf8(Commands::CommandMicrophone::GetCopyPath());
  Press(screen->GetButton());
  EXPECT_FALSE(input_->IsRecording());
  // Comparing the whole list shows two things at once: the copy is there under the planned name,
  // and nothing else is.
  ASSERT_EQ(cardRecordings(), std::vector<fs::path>{copy});
  const auto bytes = [](const fs::path& file) {
    // Read as binary, so that the bytes are compared as they lie in the file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(copy), bytes(recording));

  // A copy whose name another file took meanwhile is not made: the box says so, the log nothing.
  Press(screen->GetButton());
  ASSERT_TRUE(input_->IsRecording());
  // Between start and stop the test writes a file of its own under the name planned for the copy.
  const fs::path taken = Util::ToHostPathUtf8(Commands::CommandMicrophone::GetCopyPath());
  fs::create_directories(taken.parent_path());
  std::ofstream(taken) << "another file";
  collected_.messages.clear();
  {
    TestSupport::LogCapture log;
    Press(screen->GetButton());
    EXPECT_FALSE(input_->IsRecording());
    ASSERT_EQ(collected_.messages.size(), 1u);
    EXPECT_NE(collected_.messages[0].find(L"Can't copy audio file to SD Card"), std::wstring::npos);
    // The other file keeps its content: a copy never replaces what is already there.
    EXPECT_EQ(bytes(taken), "another file");
    EXPECT_EQ(log.TextNow().find(L"card"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
  }
  collected_.messages.clear();

  // The card taken out while recording: Stop stops, makes no copy and reports nothing (the
  // checks' reasons are shown at a start only).
  const std::size_t before = cardRecordings().size();
  Press(screen->GetButton());
  ASSERT_TRUE(input_->IsRecording());
  const fs::path unmade = Util::ToHostPathUtf8(Commands::CommandMicrophone::GetCopyPath());
  // Only the device's report changes; the folder itself is still on disk. A copy could be written,
  // so its absence is the command's decision.
  devices.GetSystemState().SetStorageCardPresent(false);
  Press(screen->GetButton());
  EXPECT_FALSE(input_->IsRecording());
  input_->WaitUntilIdle();
  EXPECT_TRUE(collected_.messages.empty());
  EXPECT_FALSE(fs::exists(unmade));
  EXPECT_EQ(cardRecordings().size(), before);
}

// Adds a map store with one map, so that points can carry voice notes. The store opens after the
// base fixture has set the folders and closes before they are removed.
class AudioFilesTest : public MediaScreensTest {
 protected:
  void SetUp() override {
    MediaScreensTest::SetUp();
    ASSERT_TRUE(AudioFilesScreenRegistered());
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    // The layer and shape commands below work on the current map, so a map must exist before them.
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) && layers);
    // Points need a layer; the first one of the new map serves for them.
    layer_ = layers->front().ID.Value;
  }
  void TearDown() override {
    MapAccess::CloseMapDataAccess();
    MediaScreensTest::TearDown();
  }
  // A point with the file as its voice note.
  void AddNote(const std::wstring& point, const fs::path& file) {
    // The folder is made first because one of the notes lies outside the map's own folders, where
    // nothing else would create it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "RIFF";
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(point);
    shape->Layer.Set(layer_);
    _MapAnticorruptionLayer_::CoordObject c;
    c.R1.Set(47.0);
    c.R2.Set(19.0);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    // Storing the point yields its id, which the attachment below needs.
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    auto* resources = factory_->GetResourceCommands();
    // Two steps: the file is first entered as pending, then what is pending is attached to the
    // point. In the other order there would be nothing to attach.
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(resources->AddPendingResource(file.wstring(), CKP4AudioFilesScreen::kAudioResourceType, 1)));
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(resources->AttachPendingResources(_MapAnticorruptionLayer_::ToGuid(id), true)));
  }
  // The screen once its list is read.
  CKP4AudioFilesScreen* ShowList() {
    auto* screen = Show<CKP4AudioFilesScreen>(CKP4AudioFilesScreen::kScreenId);
    // The list is read in the background, so the clock is moved on in steps until the screen stops
    // waiting. After 50 steps of 100 the loop gives up, and a list that never finishes fails the
    // test's checks instead of hanging it. A null screen is passed back to the caller.
    for (int turn = 0; screen && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      clock_.Advance(100);
      Step();
    }
    return screen;
  }
  fs::path MapMedia() const { return fs::path(GetMapResourceFolder(kMediaVoice)); }

  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;
  boost::uuids::uuid layer_{};
};

// Runs play and delete on two notes, one inside the map's media folder and one elsewhere. Both
// must play and leave the list, but the file elsewhere must survive its deletion.
TEST_F(AudioFilesTest, NotesAreListedPlayedAndDeletedThroughTheirCommands) {
  AddNote(L"P1", MapMedia() / "P1.wav");
  AddNote(L"P2", root_ / "elsewhere" / "P2.wav");
  TestSupport::LogCapture log;
  CKP4AudioFilesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 2);
  {
    _MapAnticorruptionLayer_::ResourceObject chosen;
    // Unlike View/Listen, this list opens with no row chosen, so there is no resource to read.
    EXPECT_FALSE(Commands::ReadResource(screen->GetSelectedResource(), chosen)) << "no row chosen by itself";
  }
  // Each row's path, its name and its row text in the log, as the list is read.
  const std::wstring logged = log.TextNow();
  for (const std::wstring& line : std::vector<std::wstring>{L"filepath =", L"strName =P1.wav", L"strName =P1.wav/" + OnDevice(MapMedia())})
    EXPECT_NE(logged.find(line), std::wstring::npos) << Util::WideToUtf8(line) << " in\n" << Util::WideToUtf8(logged);
  EXPECT_FALSE(MessageShown()) << "the reading message is gone";
  // The texts are collected and searched, so the order of the two rows does not matter.
  std::vector<std::wstring> texts;
  for (int row = 0; row < 2; ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(row, 0));
    ASSERT_NE(item, nullptr);
    texts.push_back(item->GetText().ToWide());
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"P1.wav/" + OnDevice(MapMedia())), texts.end()) << texts[0];

  // Play and Delete are the chosen row's commands, whatever folder its file lies in; the map
  // store deletes only the files of its own folders, so a file elsewhere stays.
  auto choose = [&](CKP4AudioFilesScreen* list, const char* name) {
    // Selects row after row until the chosen resource has the wanted file name, and leaves that
    // row selected for the commands that follow.
    for (int row = 0; row < list->GetRows().GetNumberOfRows(); ++row) {
      list->GetList()->SelectRow(row);
      _MapAnticorruptionLayer_::ResourceObject resource;
      if (Commands::ReadResource(list->GetSelectedResource(), resource) &&
          fs::path(resource.Path.Value).filename() == name)
        return true;
    }
    return false;
  };
  auto deleteChosen = [&](CKP4AudioFilesScreen*& list) {
    // Deletes the chosen note and waits for the new list. The caller's pointer is taken by
    // reference and replaced, because the screen is built again after the answer and the old one
    // must not be used.
    Press(list->GetDeleteButton());
    EXPECT_EQ(MessageText(), L"Do you really want to delete?");
    Yes();
    list = dynamic_cast<CKP4AudioFilesScreen*>(Current());
    // An ASSERT in a lambda leaves only the lambda, which is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(list, nullptr);
    for (int turn = 0; list->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      clock_.Advance(100);
      Step();
    }
  };
  ASSERT_TRUE(choose(screen, "P2.wav"));
  Press(screen->GetPlayButton());
  {
    const std::wstring said = log.TextNow();
    const std::size_t line = said.find(L"filename=");
    ASSERT_NE(line, std::wstring::npos) << Util::WideToUtf8(said);
    // Looks at that one log line only, up to its end, because the folder's name may also occur in
    // lines written while the list was read.
    EXPECT_NE(said.substr(line, said.find(L'\n', line) - line).find(L"elsewhere"), std::wstring::npos)
        << Util::WideToUtf8(said);
  }
  EXPECT_FALSE(MessageShown()) << "played, nothing said";
  ASSERT_NO_FATAL_FAILURE(deleteChosen(screen));
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "P2.wav"));

  ASSERT_TRUE(choose(screen, "P1.wav"));
  ASSERT_NO_FATAL_FAILURE(deleteChosen(screen));
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
}

// A tap on Play reaches the screen's own click, which logs the line of the pressed-button test and
// plays the chosen note; the button's command then plays it again, replacing the first.
TEST_F(AudioFilesTest, TapOnPlayLogsThePressAndPlaysTheNoteFromTheClickAndTheCommand) {
  AddNote(L"P1", MapMedia() / "P1.wav");
  CKP4AudioFilesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 1);
  screen->GetList()->SelectRow(0);
  TestSupport::LogCapture log;
  const CGUIRect area = screen->GetPlayButton()->GetAbsRect();
  // A tap in the middle of the button travels through the window like a finger's, so the screen's
  // click handling runs as well as the command. Press would reach the command alone.
  source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
  RunUntilIdle();
  const std::wstring said = log.TextNow();
  EXPECT_NE(said.find(L"if (pressed == m_pButtomPlaySound->GetButton())\n"), std::wstring::npos)
      << Util::WideToUtf8(said);
  // The log must hold two plays: the first is found here, the second by searching behind it, and a
  // third search must find nothing.
  const std::size_t first = said.find(L"filename=");
  ASSERT_NE(first, std::wstring::npos) << Util::WideToUtf8(said);
  EXPECT_NE(said.substr(first, said.find(L'\n', first) - first).find(L"P1.wav"), std::wstring::npos)
      << Util::WideToUtf8(said);
  const std::size_t second = said.find(L"filename=", first + 1);
  ASSERT_NE(second, std::wstring::npos) << "played by the command too\n" << Util::WideToUtf8(said);
  // Both lines are compared up to their ends, so click and command must have played the same file.
  EXPECT_EQ(said.substr(first, said.find(L'\n', first) - first), said.substr(second, said.find(L'\n', second) - second));
  EXPECT_EQ(said.find(L"filename=", second + 1), std::wstring::npos) << "no third play\n" << Util::WideToUtf8(said);

  // Any other tap is not the screen's: the line is not logged again.
  const std::size_t before = log.TextNow().size();
  const CGUIRect other = screen->GetDeleteButton()->GetAbsRect();
  source_->PostTap(int((other.x1 + other.x2) / 2), int((other.y1 + other.y2) / 2));
  RunUntilIdle();
  EXPECT_EQ(MessageText(), L"Do you really want to delete?");
  EXPECT_EQ(log.TextNow().find(L"m_pButtomPlaySound", before), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

// "Select" and "Filter" are table buttons; "Play" and "Delete" keep the default button look. A note
// whose path names no folder gets a row with nothing in it; Delete with no row chosen still builds
// the screen again.
TEST_F(AudioFilesTest, DeleteLooksLikePlayAndAPathWithoutAFolderGivesAnEmptyRow) {
  // Entered as pending before AddNote runs. The attach call there names the point but no file, and
  // the list afterwards has a row for this path too.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      factory_->GetResourceCommands()->AddPendingResource(L"bare.wav", CKP4AudioFilesScreen::kAudioResourceType, 1)));
  AddNote(L"P1", MapMedia() / "P1.wav");
  CKP4AudioFilesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->GetDeleteButton()->GetNormalTextStyle() == screen->GetPlayButton()->GetNormalTextStyle());
  EXPECT_FALSE(screen->GetSelectButton()->GetNormalTextStyle() == screen->GetPlayButton()->GetNormalTextStyle());
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), 2);
  std::vector<std::wstring> texts;
  for (int row = 0; row < 2; ++row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(screen->GetRows().GetItem(row, 0));
    // A row without a text item counts as an empty text here, so the check below accepts either
    // form of an empty row.
    texts.push_back(item ? item->GetText().ToWide() : std::wstring());
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), std::wstring()), texts.end());

  // "Yes" with no row chosen removes nothing and builds the screen again.
  Press(screen->GetDeleteButton());
  EXPECT_EQ(MessageText(), L"Do you really want to delete?");
  Yes();
  auto* again = dynamic_cast<CKP4AudioFilesScreen*>(Current());
  ASSERT_NE(again, nullptr);
  // A different object shows that the screen was built anew and not merely refreshed.
  EXPECT_NE(again, screen);
  for (int turn = 0; again->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
    clock_.Advance(100);
    Step();
  }
  // Both notes are still there, so the answer without a chosen row deleted nothing.
  EXPECT_EQ(again->GetRows().GetNumberOfRows(), 2);
}

// The filter model is shared by several lists. It is first filled as another list would leave it,
// with picture texts and a fixed scope, and opening the audio list must then replace each of the
// settings checked below.
TEST_F(AudioFilesTest, TheSharedFilterScreenShowsTheAudioTextsWhicheverListSetItLast) {
  auto* shapes = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  shapes->SetFilter(L"Image files to Show", L"Show All Image files of All Maps", L"Image layers", true);
  // The two pointers choose between members of the model itself, a fixed and a variable one, so
  // the checks at the end compare addresses and not values.
  shapes->_mapType = &shapes->_mapType_fixed;
  shapes->_objectType = &shapes->_objectType_fixed;
  ASSERT_NE(ShowList(), nullptr);
  EXPECT_EQ(shapes->GetTitle(), L"Audio files to Show");
  EXPECT_EQ(shapes->GetAllMapsCaption(), L"Show All Audio files of All Maps");
  EXPECT_EQ(shapes->GetCurrentMapCaption(), L"Show Audio files in Below Layers of the Current Map");
  EXPECT_EQ(shapes->_mapType, &shapes->_mapType_variable) << "the scope can be changed there";
  EXPECT_EQ(shapes->_objectType, &shapes->_objectType_variable);
}

}  // namespace
