// "Images" (170) over a real map database in a temporary data folder: the image resources of the
// map listed by display name while the viewer gets the same files in the same order, the chosen
// row as the viewer's current file and the object to select, and a confirmed deletion rebuilding
// the list.

#include <fstream>

#include "Commands/MapCommands/PointCommands.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "CurrentMapFixture.h"
#include "MapControl/Commands/SelectPointCommands.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "Screens/Bases/MediaModels.h"
#include "Screens/HelpScreens/Images/ImagesScreen.h"
#include "Screens/HelpScreens/tests/HelpWorld.h"

namespace {

namespace fs = std::filesystem;
using Images::ImagesScreen;

// The name after the last separator comes first, then a slash, then the folder as written. So
// "/data/Media/IMG_1.jpg" is cut at its last slash into "IMG_1.jpg" and "/data/Media", which gives
// the double slash in the expected text. The two mixed paths show that whichever kind of separator
// stands last makes the cut, and a bare name gets no slash at all.
TEST(ImagesDisplayNameTest, SplitsAtTheLastSeparatorOfEitherKind) {
  const struct {
    const wchar_t* path;
    const wchar_t* shown;
  } rows[] = {{L"IMG_1.jpg", L"IMG_1.jpg"},
              {L"\\SDMMC\\Media\\IMG_1.jpg", L"IMG_1.jpg/\\SDMMC\\Media"},
              {L"/data/Media/IMG_1.jpg", L"IMG_1.jpg//data/Media"},
              {L"C:\\maps/Site\\IMG_1.jpg", L"IMG_1.jpg/C:\\maps/Site"},
              {L"C:\\maps\\Site/IMG_1.jpg", L"IMG_1.jpg/C:\\maps\\Site"}};
  for (const auto& row : rows) EXPECT_EQ(Images::DisplayName(row.path), row.shown) << row.path;
}

// The map fixture's start-up and helpers, run inside the screen world's test.
class MapWorld : public MapAccessTest::CurrentMapTest {
 public:
  // Start and Stop open the fixture's set-up and tear-down to an owner, since here no test runner
  // calls them on this object.
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  // A point with the file attached as a resource of the kind.
  void Attach(const std::wstring& point, const fs::path& file, int kind) {
    // An output stream does not create folders, so without this step the file would silently not
    // be written.
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed before the resource commands
    // get its path.
    std::ofstream(file) << "data";
    const auto id = AddShape(_DB_Specs_::e_Point, point, 1);
    auto* resources = factory->GetResourceCommands();
    // Attaching works on what is pending, so the file has to be added first. A failed assertion
    // leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Run(resources->AddPendingResource(file.wstring(), kind, 1)));
    ASSERT_TRUE(Run(resources->AttachPendingResources(_MapAnticorruptionLayer_::ToGuid(id), true)));
  }
  fs::path Folder() { return temp.Path() / "pictures"; }

 private:
  // The test base class declares this pure virtual. Without a body the class would be abstract and
  // could not be a member of another fixture.
  void TestBody() override {}
};

class ImagesScreenTest : public HelpWorldTest {
 protected:
  void SetUp() override {
    // The screen world comes up before the map, and TearDown takes them down in the reverse order.
    HelpWorldTest::SetUp();
    map_.Start();
  }
  void TearDown() override {
    map_.Stop();
    HelpWorldTest::TearDown();
  }
  // The screen once the wait has shown its message and read the list.
  ImagesScreen* ShowList() {
    Show(ImagesScreen::kScreenId);
    auto* screen = dynamic_cast<ImagesScreen*>(Current());
    // The wait runs on the test clock, so it is driven by hand: at most 50 turns of 100 ms, or 5
    // simulated seconds, which keeps a wait that never ends from hanging the test. If another
    // screen is current the cast gives null, the loop is skipped and the caller's assertion
    // reports it.
    for (int turn = 0; screen && screen->GetWaitState() != CKP4BaseScreen::kWaitIdle && turn < 50; ++turn) {
      clock_.Advance(100);
      Step();
    }
    return screen;
  }
  static SCREEN_MODEL::ImageViewerModel& Viewer() {
    return *MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  }
  static std::vector<std::wstring> Texts(const ImagesScreen& screen) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < screen.GetRows().GetNumberOfRows(); ++row)
      texts.push_back(RowText(screen, row));
    return texts;
  }
  static std::wstring RowText(const ImagesScreen& screen, int row) {
    const auto* item = dynamic_cast<const CKP4ModelItemText*>(screen.GetRows().GetItem(row, 0));
    return item ? item->GetText().ToWide() : L"";
  }

  MapWorld map_;
};

TEST_F(ImagesScreenTest, TheImagesAreListedInStepWithTheViewerAndTheChosenRowIsItsCurrentFile) {
  const fs::path first = map_.Folder() / "IMG_1.jpg", second = map_.Folder() / "IMG_2.jpg";
  map_.Attach(L"P1", first, ImagesScreen::kImageResourceType);
  map_.Attach(L"P2", map_.Folder() / "note.wav", 10);  // a voice note: not an image
  map_.Attach(L"P3", second, ImagesScreen::kImageResourceType);
  ImagesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(MessageShown()) << "the reading message is gone";
  const std::vector<std::wstring> texts = Texts(*screen);
  ASSERT_EQ(texts.size(), 2u);
  const std::vector<std::wstring>& files = Viewer().GetImages();
  ASSERT_EQ(files.size(), 2u);
  // Row and file are compared by index because other code uses the row number to find the viewer's
  // picture; a different order would open the wrong one.
  for (std::size_t row = 0; row < 2; ++row) EXPECT_EQ(texts[row], Images::DisplayName(files[row])) << row;
  // The order of the two images is left open. With exactly two entries, finding each path in
  // either place shows that both are there and the voice note is not.
  EXPECT_TRUE(files[0] == first.wstring() || files[1] == first.wstring());
  EXPECT_TRUE(files[0] == second.wstring() || files[1] == second.wstring());
  EXPECT_TRUE(Viewer().GetCloseCommand());
  // Shown, the list's first row is selected: Select, Delete and the viewer start with its image.
  EXPECT_EQ(Viewer().GetCurrentImage(), files[0]);
  EXPECT_FALSE(screen->GetSelectedResource() == GUID{});
  // The button's command carries the resource id itself, so it has to match the selection at the
  // moment it is read.
  const auto* removal = dynamic_cast<const Commands::DeleteResource*>(screen->GetDeleteButton()->GetCommand().get());
  ASSERT_NE(removal, nullptr);
  EXPECT_TRUE(removal->resourceId == screen->GetSelectedResource());

  screen->GetList()->SelectRow(1);
  RunUntilIdle();
  EXPECT_EQ(Viewer().GetCurrentImage(), files[1]);
  EXPECT_EQ(Viewer().GetImages().size(), 2u) << "the list stays";
  // Read again after the selection moved, so the id compared is the one for row 1.
  const auto* select =
      dynamic_cast<const Commands::SelectPointOnMapBySoundAndSwitchToMapCommand*>(screen->GetSelectButton()->GetCommand().get());
  ASSERT_NE(select, nullptr);
  EXPECT_FALSE(select->GetResourceId() == GUID{});
  EXPECT_TRUE(select->GetResourceId() == screen->GetSelectedResource());
}

TEST_F(ImagesScreenTest, AConfirmedDeletionRebuildsTheListWithoutTheImageAndNoKeepsIt) {
  map_.Attach(L"P1", map_.Folder() / "IMG_1.jpg", ImagesScreen::kImageResourceType);
  map_.Attach(L"P2", map_.Folder() / "IMG_2.jpg", ImagesScreen::kImageResourceType);
  ImagesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  screen->GetList()->SelectRow(0);
  RunUntilIdle();
  // The list's order is not fixed by the test, so the survivor's text is taken from the screen
  // instead of being assumed to be IMG_2.jpg.
  const std::wstring kept = Texts(*screen)[1];

  Run(screen->GetDeleteButton()->GetCommand());
  EXPECT_EQ(MessageText(), L"Do you really want to delete?");
  Run(window_->GetFirstMessageBox().GetNoButton()->GetCommand());
  // The same object, not just the same id: answering No must not rebuild the screen.
  EXPECT_EQ(Current(), screen);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 2);

  Run(screen->GetDeleteButton()->GetCommand());
  Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  EXPECT_EQ(CurrentId(), ImagesScreen::kScreenId);
  EXPECT_NE(Current(), screen) << "built anew";
  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  // Comparing whole vectors checks the number of rows and the remaining text at once.
  EXPECT_EQ(Texts(*screen), std::vector<std::wstring>{kept});
  EXPECT_EQ(Viewer().GetImages().size(), 1u);
}

// Once the last image is deleted the viewer keeps no picture the list no longer has: "View"
// would open on the deleted file and read "[1/0]".
TEST_F(ImagesScreenTest, DeletingTheLastImageLeavesTheViewerWithoutACurrentPicture) {
  map_.Attach(L"P1", map_.Folder() / "IMG_1.jpg", ImagesScreen::kImageResourceType);
  ImagesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  screen->GetList()->SelectRow(0);
  RunUntilIdle();
  // Without a current picture beforehand, the empty check at the end would prove nothing.
  ASSERT_FALSE(Viewer().GetCurrentImage().empty());
  Run(screen->GetDeleteButton()->GetCommand());
  Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_TRUE(Viewer().GetImages().empty());
  EXPECT_TRUE(Viewer().GetCurrentImage().empty());
}

TEST_F(ImagesScreenTest, WithoutImagesTheListAndTheViewersListAreEmpty) {
  ImagesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_TRUE(Viewer().GetImages().empty());
  EXPECT_TRUE(screen->GetSelectedResource() == GUID{});
  // The right button keeps its command to the viewer even when there is nothing to view.
  const auto* view = dynamic_cast<const Commands::SwitchToScreen*>(Buttons().right.command.get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetScreenId(), ImagesScreen::kViewerScreenId);
}

TEST_F(ImagesScreenTest, TheListFollowsTheSurveyorsOwnScopeWhateverListWasPinnedBefore) {
  auto* filter = MediaScreens::GetMediaModel<SCREEN_MODEL::ShapesFilterModel>();
  ASSERT_NE(filter, nullptr);
  // as a point request from another screen leaves it
  filter->_mapType = &filter->_mapType_fixed;
  // Each pointer chooses which of two members the filter uses. Both start on the fixed one here,
  // so the screen has to move them itself.
  filter->_objectType = &filter->_objectType_fixed;
  ImagesScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  // Addresses are compared, so a pointer left on the fixed member is noticed even if both members
  // hold equal values.
  EXPECT_EQ(filter->_mapType, &filter->_mapType_variable);
  EXPECT_EQ(filter->_objectType, &filter->_objectType_variable);
  EXPECT_EQ(filter->GetTitle(), L"Image files to Show");
}

}  // namespace
