// Walking the catalogue: screen 61's blocks, the selection panel's pages and order, the
// automation of screen 62, and the group path back to 61.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "AutoTests/Model/ObjectAutoTestMethodBase.h"
#include "CoordinateSystemDB/CatalogueQueries.h"
#include "ScreenModel/CoordSystems/CoordSystemLanguage.h"
#include "Settings/Model/SettingsAccess.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemScreen.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionPanel.h"
#include "Screens/CoordinateSystemScreens/CKP4CoordSystemSelectionScreen.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/EnteringCommands.h"
#include "Screens/CoordinateSystemScreens/ValuesJson.h"
#include "Telvarin/RemoteCommandRequest.h"
#include "Screens/CoordinateSystemScreens/tests/CoordSystemWorld.h"

// Both functions are declared by hand here, and SetUp asserts them, so a test body runs only when
// both screens report themselves registered.
bool CoordSystemSelectionScreenRegistered();
bool CoordSystemScreenRegistered();

namespace {

using namespace CoordSystemScreens;
using CoordSystems::CSObjectKey;

// Drives the two catalogue screens through the same commands a press would run. The group path
// lives in Memory() and grows with each entering, so tests that count the stack must count every
// OpenGroup call too.
class SelectionScreens : public CoordSystemTest::CoordSystemWorld {
 protected:
  void SetUp() override {
    CoordSystemWorld::SetUp();
    ASSERT_TRUE(CoordSystemSelectionScreenRegistered() && CoordSystemScreenRegistered());
  }
  // Enters the group by its command, which also pushes it on the group stack. The result is null
  // when the selection screen is not the one shown, so callers check it before use.
  CKP4CoordSystemSelectionPanel* OpenGroup(const std::wstring& id) {
    Run(CGUICommandPtr(new CKP4GroupEnteringCommand(CSObjectKey::Group(id))));
    auto* screen = Shown<CKP4CoordSystemSelectionScreen>();
    return screen ? screen->GetPanel() : nullptr;
  }
  // The texts of the visible group cells, then of the visible system cells, of the page shown.
  static std::vector<std::wstring> Visible(const CKP4CoordSystemSelectionPanel& panel) {
    // The prefixes tell a group from a system of the same caption. The order is by kind of cell,
    // which equals the order on the page because groups come first there.
    std::vector<std::wstring> texts;
    for (CKP4ButtonControl* cell : panel.GetGroupCells())
      if (!cell->IsInvisible() && !cell->IsDisabled()) texts.push_back(L"G:" + cell->GetCaption().ToWide());
    for (CKP4IconButtonControl* cell : panel.GetSystemCells())
      if (!cell->IsInvisible() && !cell->IsDisabled()) texts.push_back(L"S:" + cell->GetCaption().ToWide());
    return texts;
  }
  // Finds the method by its name and passes a request shaped like a remote one: "screen", the
  // method's name, then the arguments. An unknown name gives "no method", which matches none of
  // the expected replies.
  std::string Invoke(CKP4BaseScreen& screen, const std::string& method, const std::vector<std::string>& arguments) {
    for (const auto& candidate : screen.GetAutoTestMethods()) {
      if (candidate->GetName() != method) continue;
      Telvarin::RemoteCommandRequest request("ExecuteScreenMethod");
      request.AddParameter("screen");
      request.AddParameter(method);
      for (const auto& argument : arguments) request.AddParameter(argument);
      AutoTests::InvokeAutoTestMethod(*candidate, &screen, &request);
      return request.GetResult();
    }
    return "no method";
  }
  // Runs statements on the catalogue file, then lets the next read open it afresh.
  int ChangeCatalogue(const std::string& sql) {
    // The handle is closed also after a failed open, since SQLite may hand one out even then. The
    // result is the first failing step's code, so callers compare it with SQLITE_OK.
    sqlite3* db = nullptr;
    int rc = sqlite3_open((root_ + "/geodata/CoordinateSystemDB.db3").c_str(), &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    CoordinateSystemCommunication::CSDataBase::Release();
    return rc;
  }
};

TEST_F(SelectionScreens, PagesShowGroupsThenSystemsTenAPage) {
  // Expected page count, then the number of visible cells on page 0 and on page 1.
  struct Case {
    const wchar_t* group;
    int pages;
    std::size_t page0;
    std::size_t page1;
  };
  // GRP_SEVEN has 7 groups and 5 systems: 12 entries make two pages of 10 and 2. Exactly ten
  // entries must not open a second page, eleven must, and an empty group has no page at all.
  for (const Case& c : {Case{L"GRP_SEVEN", 2, 10, 2}, Case{L"GRP_TEN", 1, 10, 0}, Case{L"GRP_ELEVEN", 2, 10, 1},
                        Case{L"GRP_EMPTY", 0, 0, 0}}) {
    CKP4CoordSystemSelectionPanel* panel = OpenGroup(c.group);
    ASSERT_NE(panel, nullptr) << c.group;
    EXPECT_EQ(panel->GetPageCount(), c.pages) << c.group;
    EXPECT_EQ(Visible(*panel).size(), c.page0) << c.group;
    // For a group of one page or none, index 1 lies past the end: the cells must go blank and not
    // keep showing page 0.
    panel->SetCurrentIndex(1);
    EXPECT_EQ(Visible(*panel).size(), c.page1) << c.group;
    // An index below the first page blanks the cells as well.
    panel->SetCurrentIndex(-1);
    EXPECT_TRUE(Visible(*panel).empty()) << c.group;
  }
}

TEST_F(SelectionScreens, SevenGroupsAndFiveSystemsInCodeUnitOrderWithoutVerticals) {
  CKP4CoordSystemSelectionPanel* panel = OpenGroup(L"GRP_SEVEN");
  ASSERT_NE(panel, nullptr);
  // Code unit order puts capitals before small letters: "Zeta" comes before "alpha" because Z is
  // 0x5A and a is 0x61. The seven groups leave three of the ten places on this page to systems.
  EXPECT_EQ(Visible(*panel),
            (std::vector<std::wstring>{L"G:Beta", L"G:Delta", L"G:Gamma", L"G:Zet", L"G:Zeta", L"G:alpha", L"G:beta",
                                       L"S:Odd kind", L"S:Site grid", L"S:UTM / zone 31N"}));
  // Cell 7 lies in row 3, column 1, where the group cell 7 would be.
  EXPECT_EQ(panel->GetSystemCells()[7]->GetRelXPos(), panel->GetGroupCells()[7]->GetRelXPos());
  EXPECT_EQ(panel->GetSystemCells()[7]->GetRelYPos(), panel->GetGroupCells()[7]->GetRelYPos());
  // With two cells a row, cell 6 is row 3, column 0 and cell 7 is its right neighbour.
  EXPECT_GT(panel->GetSystemCells()[7]->GetRelXPos(), panel->GetSystemCells()[6]->GetRelXPos());
  panel->SetCurrentIndex(1);
  EXPECT_EQ(Visible(*panel), (std::vector<std::wstring>{L"S:WGS 84", L"S:WGS 84 (ECEF)"}));
  // The ids cover all five systems although page 1 shows only two. Each joins the system's id and
  // its zone with an underscore, so UTM with zone 31N gives CSP_UTM_31N and an empty zone leaves a
  // trailing underscore.
  EXPECT_EQ(panel->GetCsIds(), (std::vector<std::wstring>{L"CSX_ODD_", L"CSL_SITE_", L"CSP_UTM_31N", L"CSG_WGS_84_",
                                                          L"CSE_WGS_84_"}));
}

// A group is listed by the catalogue's own queries: its children, then each child's name and
// type; on a catalogue whose tables are gone each of them reports its own statement.
TEST_F(SelectionScreens, AGroupIsListedByItsChildrenTheirNamesAndTypes) {
  const std::string catalogue = root_ + "/geodata/CoordinateSystemDB.db3";
  // Read once while the catalogue is whole, so that the same counts below can be put down to the
  // missing table alone.
  EXPECT_EQ(LoadGroupEntries(CSObjectKey::Group(L"GRP_SEVEN"), L"en-US").systems.size(), 5u);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(catalogue.c_str(), &db), SQLITE_OK);
  // Only the table of names goes; the children and their types stay readable.
  EXPECT_EQ(sqlite3_exec(db, "drop table LocalizedNames", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // Without this release the next read could go on with the connection opened before the drop.
  CoordinateSystemCommunication::CSDataBase::Release();
  // The capture must begin before the load, which writes the failing statement to stderr.
  testing::internal::CaptureStderr();
  const GroupEntries entries = LoadGroupEntries(CSObjectKey::Group(L"GRP_SEVEN"), L"en-US");
  const std::string log = testing::internal::GetCapturedStderr();
  // A name that can't be read must not cost the entry: all five systems and seven groups are still
  // listed.
  ASSERT_EQ(entries.systems.size(), 5u);
  EXPECT_EQ(entries.groups.size(), 7u);
  EXPECT_NE(log.find("from LocalizedNames where ObjectID = 'CSP_UTM' and LanguageID = 'en-US'"), std::string::npos)
      << log;
  for (const auto& system : entries.systems) {
    if (system.key.ids.front() == L"CSP_UTM") {
      // The type comes from a query of its own, so it survives the loss of the names.
      EXPECT_EQ(system.type, CoordinateSystemCommunication::kGrid);
    }
  }
}

// The catalogue is asked in the language setting's own value, an empty one (this world's) too:
// its lookups fall back to "en-US" themselves.
TEST_F(SelectionScreens, TheCatalogueIsAskedInTheLanguageSetting) {
  const std::wstring setting = Settings::GetObjectById("Stng/Common/Language/Language")->GetValue();
  EXPECT_EQ(CoordSystems::CurrentLanguage(), setting);
  EXPECT_TRUE(setting.empty());
  // "Odd kind" is the first of the group's systems in name order, so finding it here shows that
  // the names were read despite the empty language.
  EXPECT_EQ(LoadGroupEntries(CSObjectKey::Group(L"GRP_SEVEN"), CoordSystems::CurrentLanguage()).systems.front().name,
            L"Odd kind");
}

TEST_F(SelectionScreens, AutomationListsClicksAndReplies) {
  OpenGroup(L"GRP_EUROPE");
  auto* screen = Shown<CKP4CoordSystemSelectionScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Europe");
  // Europe holds one group and no systems, which covers both forms of the list: an array with an
  // entry, and an empty text instead of an empty array.
  EXPECT_EQ(screen->GetAutoTestProperties().at("CsGroups"), "{\n    \"Values\": [\n        \"Seven\"\n    ]\n}\n");
  EXPECT_EQ(screen->GetAutoTestProperties().at("Css"), "{\n    \"Values\": \"\"\n}\n");
  EXPECT_EQ(Invoke(*screen, "ClickAtCsGroup", {"Asia"}), "Can't click on coordinate system group")
      << "a group of another level";
  EXPECT_EQ(Invoke(*screen, "ClickAtCsGroup", {}), "Invalid parameters");
  EXPECT_EQ(Invoke(*screen, "ClickAtCsGroup", {"Seven"}), "Ok");
  // "Ok" means only that the click was queued. The old screen must still be current until the
  // queue is run below.
  EXPECT_EQ(CurrentId(), kSelection) << "posted, not run";
  EXPECT_EQ(Current(), screen);
  RunUntilIdle();
  RunSlide();
  // Fetched again, because the screen shown after the slide need not be the object held before it.
  screen = Shown<CKP4CoordSystemSelectionScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetTitle().ToWide(), L"Seven");
  // The bare id is not listed; this system is listed with its zone, as CSP_UTM_31N.
  EXPECT_EQ(Invoke(*screen, "ClickAtCs", {"CSP_UTM"}), "Can't click on coordinate system");
  // The screen's own click operations, which the methods go through: unlisted names queue nothing.
  EXPECT_FALSE(screen->ClickCoordinateSystem("CSP_UTM"));
  EXPECT_FALSE(screen->ClickGroup("Seven")) << "a group of the level above";
  EXPECT_EQ(CurrentId(), kSelection);
  EXPECT_EQ(Invoke(*screen, "ClickAtCs", {"CSG_WGS_84_"}), "Ok") << "an empty zone keeps its separator";
  RunUntilIdle();
  RunSlide();
  EXPECT_EQ(CurrentId(), kCompoundSystem);
  // The trailing underscore of the clicked name stands for the empty zone, so the key has
  // CSG_WGS_84 and an empty second part.
  EXPECT_EQ(Memory().GetSelectedKey(), CSObjectKey::System(L"CSG_WGS_84", L""));
  // Europe, Seven and the system itself.
  EXPECT_EQ(Memory().GetGroupStack().size(), 3u);
}

// The stack grows to Europe, Seven and the UTM system, and each step back takes one entry off.
// Once it is empty the root screen shows instead of a group.
TEST_F(SelectionScreens, BackFollowsTheGroupPathToTheRoot) {
  Open(kCoordinateSystem);
  EXPECT_TRUE(Memory().GetGroupStack().empty());
  OpenGroup(L"GRP_EUROPE");
  OpenGroup(L"GRP_SEVEN");
  Run(CGUICommandPtr(new CKP4CSEnteringCommand(CSObjectKey::System(L"CSP_UTM", L"31N"))));
  ASSERT_EQ(CurrentId(), kCompoundSystem);
  Run(CGUICommandPtr(new CKP4GroupBackScreen()));
  ASSERT_EQ(CurrentId(), kSelection);
  EXPECT_EQ(Current()->GetTitle().ToWide(), L"Seven") << "the system is popped, its group shows again";
  Run(Current()->GetBottomLineButtons().left.command);
  EXPECT_EQ(Current()->GetTitle().ToWide(), L"Europe");
  Run(Current()->GetBottomLineButtons().left.command);
  EXPECT_EQ(CurrentId(), kCoordinateSystem);
  EXPECT_TRUE(Memory().GetGroupStack().empty());
}

TEST_F(SelectionScreens, EnteringTheViewedSystemAgainKeepsItsChoices) {
  auto& model = Memory().GetCompoundSystemModel();
  // One height system makes index 0 a real choice for the selection set further down.
  model.heightSystems = {{CSObjectKey::System(L"CSV_EGM", L""), L"EGM"}};
  model.geoids.clear();
  model.membership.clear();
  model.loaded = true;
  const CSObjectKey utm = CSObjectKey::System(L"CSP_UTM", L"31N");
  Run(CGUICommandPtr(new CKP4CSEnteringCommand(utm)));
  // Chosen after the first entering, since entering a system other than the viewed one sets both
  // choices back to -1, as the last part of this test shows.
  model.selectedHeightSystem = 0;
  model.selectedTransformation = 0;
  Run(CGUICommandPtr(new CKP4CSEnteringCommand(utm)));
  EXPECT_EQ(model.selectedHeightSystem, 0);
  EXPECT_EQ(model.selectedTransformation, 0);
  Run(CGUICommandPtr(new CKP4CSEnteringCommand(CSObjectKey::System(L"CSG_WGS_84", L""))));
  EXPECT_EQ(model.selectedHeightSystem, -1);
  EXPECT_EQ(model.selectedTransformation, -1);
  // The UTM system entered twice counts twice, and WGS 84 makes three.
  EXPECT_EQ(Memory().GetGroupStack().size(), 3u) << "every entering pushes";
}

TEST_F(SelectionScreens, TheRootScreenShowsTenGlobalGroupsTheRegionalOnesAndLocal) {
  // A leftover entry, so that the empty stack checked below is the work of opening the root
  // screen.
  Memory().GetGroupStack().push_back(CSObjectKey::Group(L"GRP_SEVEN"));
  Open(kCoordinateSystem);
  auto* screen = Shown<CKP4CoordSystemScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Memory().GetGroupStack().empty());
  ASSERT_EQ(screen->GetGlobalButtons().size(), 10u) << "12 children, at most 10 shown";
  EXPECT_EQ(dynamic_cast<CKP4ButtonControl*>(screen->GetGlobalButtons()[0])->GetCaption().ToWide(), L"World 101");
  EXPECT_EQ(screen->GetGlobalButtons()[0]->GetRelYPos(), screen->GetGlobalButtons()[1]->GetRelYPos())
      << "two a row";
  ASSERT_EQ(screen->GetRegionalButtons().size(), 3u) << "Europe, Asia and Local 4+3";
  EXPECT_EQ(screen->GetRegionalButtons().back(), screen->GetLocalButton());
  // The regional block begins below the last of the ten global buttons.
  EXPECT_GT(screen->GetRegionalButtons()[0]->GetRelYPos(), screen->GetGlobalButtons()[9]->GetRelYPos());
  EXPECT_TRUE(screen->GetBottomLineButtons().firstOption) << "no bottom-line background";
  EXPECT_FALSE(screen->GetBottomLineButtons().secondOption) << "no bottom-line caption";
  Run(dynamic_cast<CKP4ButtonControl*>(screen->GetRegionalButtons()[0])->GetCommand());
  EXPECT_EQ(CurrentId(), kSelection);
  EXPECT_EQ(Current()->GetTitle().ToWide(), L"Europe");
}

// "Local 4+3" starts a row of its own, also after a regional row with a free place.
TEST_F(SelectionScreens, LocalStartsARowOfItsOwnBelowTheRegionalGroups) {
  // A third continent fills the regional block's first row of two and leaves a free place beside
  // it in the second, where "Local 4+3" must not go.
  ASSERT_EQ(ChangeCatalogue(CoordSystemTest::Group("GRP_AFRICA", "GRP_CONTINENTS") +
                             CoordSystemTest::Name("GRP_AFRICA", "Africa")),
            SQLITE_OK);
  Open(kCoordinateSystem);
  auto* screen = Shown<CKP4CoordSystemScreen>();
  ASSERT_NE(screen, nullptr);
  const std::vector<CGUIObject*>& regional = screen->GetRegionalButtons();
  ASSERT_EQ(regional.size(), 4u) << "three continents and Local 4+3";
  const CGUIObject* local = screen->GetLocalButton();
  EXPECT_GT(local->GetRelYPos(), regional[2]->GetRelYPos()) << "below the odd last row";
  EXPECT_EQ(local->GetRelXPos(), regional[0]->GetRelXPos()) << "in the first column";
}

// Each block is its own grid: the arrow keys leave one for the other only where the two are
// linked, the last global button onward to the first regional one and "Local 4+3" onward to the
// first global one; without regional groups "Local 4+3" is the regional block's first button.
TEST_F(SelectionScreens, TheBlocksMeetOnlyThroughTheirLinks) {
  // The second pass works on the catalogue the first one left, now without its regional groups, so
  // the order of the two values matters.
  for (const bool regionalGroups : {true, false}) {
    if (!regionalGroups) {
      ASSERT_EQ(ChangeCatalogue("delete from CoordinateSystemGroups where ParentGroup = 'GRP_CONTINENTS';"), SQLITE_OK);
    }
    Open(kCoordinateSystem);
    auto* screen = Shown<CKP4CoordSystemScreen>();
    ASSERT_NE(screen, nullptr);
    const std::vector<CGUIObject*>& global = screen->GetGlobalButtons();
    const std::vector<CGUIObject*>& regional = screen->GetRegionalButtons();
    ASSERT_EQ(global.size(), 10u);
    ASSERT_EQ(regional.size(), regionalGroups ? 3u : 1u) << regionalGroups;
    CGUIObject* local = screen->GetLocalButton();
    // In the second pass the front of the regional block is "Local 4+3" itself, so that one button
    // carries the link back to the last global button and the one onward to the first.
    EXPECT_EQ(global.back()->GetNeighbour(DIR_RIGHT), regional.front()->GetID()) << regionalGroups;
    EXPECT_EQ(regional.front()->GetNeighbour(DIR_LEFT), global.back()->GetID()) << regionalGroups;
    EXPECT_EQ(local->GetNeighbour(DIR_RIGHT), global.front()->GetID()) << regionalGroups;
    // Ten buttons at two a row: 8 and 9 form the last row, directly above the regional block.
    for (CGUIObject* button : {global[8], global[9]}) {
      EXPECT_EQ(button->GetNeighbour(DIR_DOWN), CGUIObject::NEIGHBOUR_NONE) << "down stays in the global block";
    }
    EXPECT_EQ(regional.front()->GetNeighbour(DIR_UP), CGUIObject::NEIGHBOUR_NONE) << "up stays in its block";
    EXPECT_GT(regional.front()->GetRelYPos(), global.back()->GetRelYPos());
  }
}

TEST(ValuesJson, ListsAsArraysAndNothingAsEmptyText) {
  // The text is written as UTF-8: Ü, U+00DC, becomes the two bytes C3 9C.
  EXPECT_EQ(MakeValuesJson({L"a", L"Ü"}), "{\n    \"Values\": [\n        \"a\",\n        \"\xC3\x9C\"\n    ]\n}\n");
  EXPECT_EQ(MakeValuesJson({}), "{\n    \"Values\": \"\"\n}\n");
}

}  // namespace
