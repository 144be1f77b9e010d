// The points list over a real map: the request's texts, the rows and the ids kept for the point
// editor, the selection that arms choose/"Edit"/"Delete", choosing, editing and deleting, the
// empty list and the greyed "Edit" for polylines.

#include <gtest/gtest.h>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "ScreenModels/Map/KP4AllPointsScreenModel.h"
#include "ScreenModels/Map/MapModel.h"
#include "ScreenModels/Map/ShapesFilterModel.h"
#include "ScreenModels/Points/EditPointModel.h"
#include "Screens/MapScreens/KP4AllPointsScreen.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"

bool AllPointsScreenRegistered();

namespace {

using namespace MapListTest;

class AllPointsTest : public MapListScreensTest {
 protected:
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(AllPointsScreenRegistered());
    Request(L"Select");
  }
  void Request(const std::wstring& caption) {
    Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->SetSelectionRequest(
        L"Base Points", kOpenerId, caption, [this](const GUID& id) { chosen_.push_back(id); }, true, true);
  }
  KP4AllPointsScreen* ShowList() { return Show<KP4AllPointsScreen>(KP4AllPointsScreen::kScreenId); }
  static std::vector<std::wstring> Names(const KP4AllPointsScreen& screen) {
    std::vector<std::wstring> names;
    for (int row = 0; row < screen.GetRows().GetNumberOfRows(); ++row)
      names.push_back(dynamic_cast<const CKP4ModelItemText*>(screen.GetRows().GetItem(row, 0))->GetText().ToWide());
    return names;
  }

  std::vector<GUID> chosen_;
};

TEST_F(AllPointsTest, RowsFollowTheMapAndTheThirdRowIsChosenForTheCaller) {
  std::vector<GUID> ids;
  for (const wchar_t* name : {L"P1", L"P2", L"P3", L"P4"}) ids.push_back(ToGuid(AddShape(_DB_Specs_::e_Point, name)));
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(MessageShown()) << "the reading message is gone";
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Base Points");
  EXPECT_EQ(screen->GetChooseButton()->GetCaption().ToWide(), L"Select");
  EXPECT_EQ(screen->GetBottomLineButtons().right.caption.ToWide(), L"Select");
  EXPECT_EQ(screen->GetRows().GetColumnName(0).ToWide(), L"Names");
  ASSERT_EQ(Names(*screen), (std::vector<std::wstring>{L"P1", L"P2", L"P3", L"P4"}));
  EXPECT_EQ(memory_.pointIds, ids) << "the point editor walks the listed ids";

  // The list opens on its first row: the actions act on it, never on the nil id.
  EXPECT_EQ(Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId, ids[0]);
  EXPECT_FALSE(Greyed(screen->GetDeleteButton()));
  screen->GetList()->SelectRow(2);
  EXPECT_FALSE(Greyed(screen->GetChooseButton()));
  EXPECT_FALSE(Greyed(screen->GetEditButton()));
  Press(screen->GetChooseButton());
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0], ids[2]);
  EXPECT_EQ(Model<SCREEN_MODEL::MapModel>()->selectedObjectId, ids[2]);
  EXPECT_EQ(CurrentId(), kOpenerId);

  // The next visit starts on the first row again.
  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId, ids[0]);
}

TEST_F(AllPointsTest, EditHandsTheIdOnAndDeleteAsksFirst) {
  AddShape(_DB_Specs_::e_Point, L"A");
  const auto doomed = AddShape(_DB_Specs_::e_Point, L"B");
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  screen->GetList()->SelectRow(1);
  Press(screen->GetEditButton());
  EXPECT_EQ(CurrentId(), KP4AllPointsScreen::kEditPointScreenId);
  EXPECT_EQ(Model<SCREEN_MODEL::EditPointModel>()->GetPointId(), ToGuid(doomed));

  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  screen->GetList()->SelectRow(1);
  Press(screen->GetDeleteButton());
  ASSERT_EQ(CurrentId(), Commands::kMessageScreenId);
  auto* question = dynamic_cast<Commands::MessageParameters*>(Current()->GetScreenArgs().get());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->caption.ToWide(), L"Delete Confirmation");
  EXPECT_EQ(question->message.ToWide(), L"Do you really want to delete?");
  EXPECT_EQ(question->firstButtonText.ToWide(), L"Do Not Delete");
  EXPECT_EQ(question->secondButtonText.ToWide(), L"Delete");
  EXPECT_TRUE(ShapeExists(doomed)) << "nothing is deleted before the answer";
  Run(question->secondCommand);
  EXPECT_FALSE(ShapeExists(doomed));
}

TEST_F(AllPointsTest, AnEmptyListKeepsTheActionsGreyAndPolylinesCannotBeEdited) {
  memory_.pointIds.assign(3, GUID{});
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_EQ(screen->GetRows().GetColumnName(0).ToWide(), L"Names");
  EXPECT_TRUE(memory_.pointIds.empty());
  for (CKP4ButtonControl* button : {screen->GetChooseButton(), screen->GetEditButton(), screen->GetDeleteButton()})
    EXPECT_TRUE(Greyed(button));
  // The filter screen is not part of this program yet: its button stays grey.
  EXPECT_TRUE(Greyed(screen->GetFilterButton()));

  AddShape(_DB_Specs_::e_Polyline, L"Fence");
  Model<SCREEN_MODEL::ShapesFilterModel>()->_objectType->SetValue(L"Polyline");
  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(Names(*screen), std::vector<std::wstring>{L"Fence"});
  screen->GetList()->SelectRow(0);
  EXPECT_FALSE(Greyed(screen->GetChooseButton()));
  EXPECT_TRUE(Greyed(screen->GetEditButton()));
}

}  // namespace
