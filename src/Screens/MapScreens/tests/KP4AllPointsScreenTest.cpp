// The points list over a real map: the request's texts, the rows and the ids kept for the point
// editor, choosing, editing and deleting (on the nil id when nothing is selected), the empty list
// that disarms choose/"Edit"/"Delete" and the greyed "Edit" for polylines; a map of 10 000 points read
// once in the order sqlite3 gives and kept as read, with the layer filter and the read across maps.

#include <gtest/gtest.h>

#include <map>

#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "Controls/Tables/ModelItems.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "ScreenModel/Points/EditPointModel.h"
#include "Screens/MapScreens/KP4AllPointsScreen.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"
#include "Localization/tests/LanguageFileFixture.h"
#include "Localization/Translate.h"
#include "TestSupport.h"
#include "Utils/Text/TextConversion.h"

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

// The caller's caption is looked up in the list's own context, on the button row and the bottom
// line alike.
TEST_F(AllPointsTest, TheChooseCaptionIsTranslatedInTheListsContext) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("All Points", Entry("Select", "Waehlen"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  Request(L"Select");
  KP4AllPointsScreen* screen = ShowList();
  const std::wstring button = screen ? screen->GetChooseButton()->GetCaption().ToWide() : L"";
  const std::wstring bottom = screen ? screen->GetBottomLineButtons().right.caption.ToWide() : L"";
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(button, L"Waehlen");
  EXPECT_EQ(bottom, L"Waehlen");
}

// The selected row and the four buttons take their widths from the layout, a fifth each, side by
// side on one line.
TEST_F(AllPointsTest, TheActionRowTakesItsWidthsFromTheLayout) {
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  const StylesGen::ILayout layout = screen->GetBuilder().GetLayout();
  auto* row = dynamic_cast<CGUIObject*>(screen->FindAutoTestObject("SelectedRow"));
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(row->GetWidth(), layout.GetButtonWidthOneFifth());
  const CGUIObject* left = row;
  for (CKP4ButtonControl* button :
       {screen->GetChooseButton(), screen->GetEditButton(), screen->GetDeleteButton(), screen->GetFilterButton()}) {
    EXPECT_FLOAT_EQ(button->GetWidth(), layout.GetButtonWidthOneFifth());
    EXPECT_FLOAT_EQ(button->GetAbsYPos(), row->GetAbsYPos());
    EXPECT_GT(button->GetAbsXPos(), left->GetAbsXPos() + left->GetWidth() - 0.5f);
    left = button;
  }
  EXPECT_LE(left->GetAbsXPos() + left->GetWidth(), screen->GetWidth());
}

TEST_F(AllPointsTest, TheLoadedListMarksTheInterfaceIdle) {
  AddShape(_DB_Specs_::e_Point, L"P1");
  std::vector<std::string> marks;
  CKP4BaseScreen::SetBusyListener([&marks](bool on) { marks.push_back(on ? "busy" : "idle"); });
  KP4AllPointsScreen* screen = ShowList();
  CKP4BaseScreen::SetBusyListener(nullptr);
  ASSERT_NE(screen, nullptr);
  // The switch's idle, then the wait operation's own marks around the loaded list's idle.
  EXPECT_EQ(marks, (std::vector<std::string>{"idle", "busy", "idle", "idle"}));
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

TEST_F(AllPointsTest, AnEmptyListDisarmsTheActionsAndPolylinesCannotBeEdited) {
  memory_.pointIds.assign(3, GUID{});
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), 0);
  EXPECT_EQ(screen->GetRows().GetColumnName(0).ToWide(), L"Names");
  EXPECT_TRUE(memory_.pointIds.empty());
  for (CKP4ButtonControl* button : {screen->GetChooseButton(), screen->GetEditButton(), screen->GetDeleteButton()}) {
    EXPECT_EQ(button->GetCommand(), nullptr) << "the buttons do nothing";
    EXPECT_FALSE(button->IsGrayedOut());
  }
  Press(screen->GetChooseButton());
  EXPECT_TRUE(chosen_.empty());
  EXPECT_EQ(CurrentId(), KP4AllPointsScreen::kScreenId);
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

// Nothing selected (the list's rows were let go of): the actions act on the nil id, and the choice
// goes back to the caller with it.
TEST_F(AllPointsTest, WithoutASelectionTheActionsActOnTheNilId) {
  AddShape(_DB_Specs_::e_Point, L"A");
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId = GUID{};
  for (CKP4ButtonControl* button : {screen->GetChooseButton(), screen->GetEditButton(), screen->GetDeleteButton()}) {
    button->Refresh();
    EXPECT_FALSE(Greyed(button));
  }
  Press(screen->GetChooseButton());
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0], GUID{});
  EXPECT_EQ(CurrentId(), kOpenerId);
}

constexpr int kManyPoints = 10000;

class ManyPointsListTest : public AllPointsTest {
 protected:
  void SetUp() override {
    AllPointsTest::SetUp();
    // Names out of their stored order, every fifth point on layer 1; one transaction for speed.
    MapsDb::MapDb& map = MapsDb::MapsStoreHolder::Get()->CurrentMap();
    ASSERT_EQ(MapsDb::Result::Ok, map.BeginTransaction());
    for (int i = 0; i < kManyPoints; ++i) {
      MapsDb::MapsDbShapeRecord shape;
      shape.SetType(_DB_Specs_::e_Point);
      shape.SetName(L"Q" + std::to_wstring(10000 + i * 7919 % kManyPoints));
      shape.layer = _MapAnticorruptionLayer_::SqlStore::StoreKey(layers_.at(i % 5 == 0 ? 1 : 0).ID.Value);
      ASSERT_EQ(MapsDb::Result::Ok, map.AddShape(shape, false));
    }
    ASSERT_EQ(MapsDb::Result::Ok, map.CommitTransaction());
  }
  // The names in the list's order as sqlite3 gives them, under `where`.
  std::vector<std::wstring> Expected(const std::string& where) {
    _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
    Model<SCREEN_MODEL::ShapesFilterModel>()->FillCriteria(criteria);
    const std::string order = criteria.sortMode == 1 ? "o.Name, o.rowid" : "o.CTime, o.rowid";
    MapsDbTest::FileLook look(root_ / "data" / "Maps" / "Site" / "data.db");
    std::vector<std::wstring> names;
    for (const std::string& name : look.Column("SELECT o.Name FROM GeometryObjects AS o LEFT JOIN Layers AS l ON "
                                               "o.Layer=l.ID WHERE o.OType=1 " + where + " ORDER BY " + order))
      names.push_back(Util::Utf8ToWide(name));
    return names;
  }
  // What the panel's row controls show: list position to text.
  static std::map<int, std::wstring> Shown(const KP4AllPointsScreen& screen) {
    std::map<int, std::wstring> shown;
    for (CKP4TableControl* half : {screen.GetList()->GetLeftTable(), screen.GetList()->GetRightTable()}) {
      for (int i = 0; i < half->GetRowCount(); ++i) {
        const CKP4TableRow* row = half->GetRow(i);
        if (row->GetShownRow() >= 0 && row->GetShownRow() < screen.GetRows().GetNumberOfRows())
          shown[row->GetShownRow()] = row->GetValueText().ToWide();
      }
    }
    return shown;
  }
  static void ExpectShownFrom(const KP4AllPointsScreen& screen, int first, const std::vector<std::wstring>& names) {
    const std::map<int, std::wstring> shown = Shown(screen);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.begin()->first, first);
    for (const auto& [row, text] : shown) EXPECT_EQ(text, names.at(row)) << "row " << row;
  }
};

TEST_F(ManyPointsListTest, TheListIsReadOnceInTheStoredOrderAndStaysAsRead) {
  const std::vector<std::wstring> names = Expected("");
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kManyPoints));
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), kManyPoints);
  EXPECT_EQ(memory_.pointIds.size(), static_cast<std::size_t>(kManyPoints)) << "every id, once";
  ExpectShownFrom(*screen, 0, names);
  EXPECT_EQ(Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId, memory_.pointIds.front());

  // A listed point goes while the list is open: rows further down, not yet shown, keep what the
  // read gave them, and each still carries the id the memory storage holds at its position.
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(
      factory_->GetShapeCommands()->DeleteShape(_MapAnticorruptionLayer_::ToUuid(memory_.pointIds.front()))));
  for (int row : {50, 60, kManyPoints - 1}) {
    screen->GetList()->SelectRow(row);
    const std::map<int, std::wstring> shown = Shown(*screen);
    ASSERT_EQ(shown.count(row), 1u) << "row " << row;
    for (const auto& [at, text] : shown) EXPECT_EQ(text, names.at(at)) << "row " << at;
    EXPECT_EQ(Model<SCREEN_MODEL::KP4AllPointsScreenModel>()->selectedObjectId,
              memory_.pointIds.at(static_cast<std::size_t>(row)))
        << "row " << row;
  }
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), kManyPoints);
  Press(screen->GetChooseButton());
  ASSERT_EQ(chosen_.size(), 1u);
  EXPECT_EQ(chosen_[0], memory_.pointIds.back());
}

TEST_F(ManyPointsListTest, TheFilterDecidesTheRowsAndAcrossMapsTheListIsReadWhole) {
  auto* filter = Model<SCREEN_MODEL::ShapesFilterModel>();
  filter->_mapType->SetValue(L"SelectedPoints");
  for (std::size_t layer = 0; layer < filter->_layerStates.size(); ++layer) filter->_layerStates[layer].SetValue(layer == 1);
  const std::vector<std::wstring> names = Expected("AND l.LayerNum=1");
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kManyPoints / 5));
  KP4AllPointsScreen* screen = ShowList();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().GetNumberOfRows(), kManyPoints / 5);
  ExpectShownFrom(*screen, 0, names);
  screen->GetList()->SelectRow(kManyPoints / 5 - 1);
  ExpectShownFrom(*screen, kManyPoints / 5 - screen->GetList()->GetRowsPerPage(), names);

  // Every map's points while two maps hold some: merged in memory, one plain table of every row.
  filter->_mapType->SetValue(L"AllPoints");
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Other", L"O")));
  layers_ = ReadLayers();
  AddShape(_DB_Specs_::e_Point, L"Elsewhere");
  screen = ShowList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetRows().GetNumberOfRows(), kManyPoints + 1);
  EXPECT_EQ(memory_.pointIds.size(), static_cast<std::size_t>(kManyPoints + 1));
}

}  // namespace
