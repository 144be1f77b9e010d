/*
 * Drives a CMapController through its view, draw, pick and CoGo modes, with recording fakes as its
 * services. Tests change the mode through the Begin, End and Cancel methods, events or a command,
 * then read the caption, commands and flags the current mode answers with. Each survey action the
 * controller asks for is kept in fakes.made with a log of its calls, so the order of typing,
 * starting, adding and stopping can be compared as a list. The view mode is the hub: the other
 * modes are entered from it and end in it.
 */
#include <gtest/gtest.h>

#include "Localization/Translate.h"
#include "Localization/tests/LanguageFileFixture.h"

#include <stdexcept>
#include <string>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "ControllerTestKit.h"
#include "MapControl/Controller/MapControllerCommandPort.h"

namespace {

using ControllerTest::RecordingServices;
using MapControl::CMapController;

enum class Mode { View, Draw, Pick, CoGo };

// Which of the screen framework's commands a tap gets, with its target where it has one.
std::string KindOf(const CGUICommandPtr& command) {
  // The first cast that succeeds decides the text, so a derived command has to be tried before any
  // base it shares with a later line.
  CGUICommand* raw = command.get();
  if (raw == nullptr) return "none";
  if (dynamic_cast<Commands::SwitchToAddPolyScreenCommand*>(raw) != nullptr) return "add-poly";
  if (auto* menu = dynamic_cast<Commands::SwitchToScreenCommand*>(raw))
    return "switch-command image " + std::to_string(menu->GetImage());
  if (auto* to = dynamic_cast<Commands::SwitchToScreen*>(raw))
    return "switch " + std::to_string(to->GetScreenId()) + " mode " + std::to_string(to->GetMode());
  if (dynamic_cast<Commands::BackScreenCommand*>(raw) != nullptr) return "back";
  return "other";
}

class MapControllerStates : public ::testing::Test {
 protected:
  // Expects the controller in the view mode, since the other modes start only from there;
  // Mode::View does nothing and does not lead back. A failed ASSERT leaves only this helper, not
  // the test that called it.
  void Enter(Mode mode) {
    switch (mode) {
      case Mode::View:
        break;
      case Mode::Draw:
        ASSERT_TRUE(controller.BeginDrawPoly(1));
        break;
      case Mode::Pick:
        controller.BeginPickCoord();
        break;
      case Mode::CoGo:
        controller.BeginCoGo();
        break;
    }
  }
  RecordingServices fakes;
  // Declared after fakes because members are built in order and destroyed in reverse: the services
  // exist before the controller and outlive it.
  CMapController controller{fakes.services};
};

// The expected answers of one mode; the two command fields hold the text KindOf makes, such as
// "switch 195 mode 1".
struct StateRow {
  const char* name;
  Mode mode;
  bool viewMode;
  int modeImage;
  bool drawActive;
  const char* caption;
  const char* mainCommand;
  const char* tapCommand;
};

TEST_F(MapControllerStates, EachModeAnswersWithItsOwnOperations) {
  const StateRow rows[] = {
      {"view", Mode::View, true, 0, false, "Field 7", "switch-command image 885", "switch 195 mode 1"},
      {"draw", Mode::Draw, false, 0, true, "Drawing polygon/polyline \"Shape\"", "add-poly", "add-poly"},
      {"pick", Mode::Pick, false, 0, false, "Pick Coordinates", "back", "back"},
      {"CoGo", Mode::CoGo, false, 798, false, "CoGo", "back", "back"},
  };
  for (const StateRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh objects for each row hide the fixture's, so the count of made actions starts at zero
    // every time.
    RecordingServices fakes;
    CMapController under(fakes.services);
    switch (row.mode) {
      case Mode::View:
        break;
      case Mode::Draw:
        ASSERT_TRUE(under.BeginDrawPoly(1));
        break;
      case Mode::Pick:
        under.BeginPickCoord();
        break;
      case Mode::CoGo:
        under.BeginCoGo();
        break;
    }
    EXPECT_EQ(row.viewMode, under.IsViewMode());
    EXPECT_EQ(row.modeImage, under.GetModeImage());
    EXPECT_EQ(row.drawActive, under.IsDrawPolyActive());
    EXPECT_FALSE(under.DrawPolyHasFirstPoint());
    EXPECT_EQ(row.caption, under.GetCaption().ToUtf8());
    // Held on purpose while the second command is made below: if it were released first, the
    // allocator could reuse its address and the comparison would prove nothing.
    const CGUICommandPtr first = under.GetMainCommand();
    EXPECT_EQ(row.mainCommand, KindOf(first));
    EXPECT_EQ(row.tapCommand, KindOf(under.GetObjectTapCommand()));
    // A new command object on every call: a button and the queue may each hold one.
    EXPECT_NE(first.get(), under.GetMainCommand().get());
    EXPECT_EQ(0, under.GetPointCount());
    // Starting another mode is possible from the view mode only.
    if (row.mode != Mode::View) {
      // From pick, an accepted BeginCoGo would turn the image from 0 to 798. Draw and pick share
      // image 0, so the draw flag is needed to tell those two apart.
      under.BeginCoGo();
      under.BeginPickCoord();
      EXPECT_EQ(row.modeImage, under.GetModeImage());
      EXPECT_EQ(row.drawActive, under.IsDrawPolyActive());
      EXPECT_FALSE(under.IsViewMode());
    }
    // Only the draw mode starts (or keeps) a shape; only one action is ever made for it.
    const bool draws = row.mode == Mode::View || row.mode == Mode::Draw;
    // From view this call makes the first action; from draw it returns true and keeps the one made
    // on entry. Either way one action exists, while pick and CoGo refuse and make none.
    EXPECT_EQ(draws, under.BeginDrawPoly(1));
    EXPECT_EQ(draws ? 1u : 0u, fakes.made.size());
    if (row.mode == Mode::Pick || row.mode == Mode::CoGo) {
      EXPECT_EQ(GUID{}, under.AddPoint(CoordPoint()));
    }
  }
}

TEST_F(MapControllerStates, EventsWithoutATransitionChangeNothing) {
  // Events that end a mode, sent while none is running, and names that fit no transition are
  // ignored without an exception.
  for (const wchar_t* name : {L"Finish", L"Cancel", L"FinishPickCoord", L"Finish CoGo", L"drawpoly", L"Nonsense"})
    controller.OnEvent(MapControl::TEvent(name));
  EXPECT_TRUE(controller.IsViewMode());
  controller.CancelDrawPoly();
  controller.EndDrawPoly(0);
  controller.EndCoGo();
  EXPECT_TRUE(controller.IsViewMode());
  EXPECT_TRUE(fakes.made.empty());

  Enter(Mode::Draw);
  // Sent as a pair: had the draw mode accepted the first, the second would have ended CoGo and
  // left the view mode, and the drawing would be lost.
  controller.OnEvent(MapControl::TEvent(L"CoGo"));
  controller.OnEvent(MapControl::TEvent(L"Finish CoGo"));
  EXPECT_TRUE(controller.IsDrawPolyActive());
  // The draw state is available only while drawing. DrawPolyHasFirstPoint, by contrast, can be
  // asked in every mode and simply answers false.
  EXPECT_THROW(CMapController(fakes.services).GetDrawPolyState(), std::runtime_error);
}

TEST_F(MapControllerStates, AnUnknownKindStartsNoDrawing) {
  // The kind is checked before anything else happens, so a refusal leaves neither a changed mode
  // nor an action behind.
  EXPECT_FALSE(controller.BeginDrawPoly(2));
  EXPECT_TRUE(controller.IsViewMode());
  EXPECT_TRUE(fakes.made.empty());
}

TEST_F(MapControllerStates, DrawingStartsAParcelActionTypedPolylineAndStartedWithTheNilId) {
  Enter(Mode::Draw);
  ASSERT_EQ(std::vector<int>{2}, fakes.madeTypes);
  // The type is set before the start. The shape counts as a polyline while open, which is why
  // closing it as a polygon has to retype it.
  EXPECT_EQ((std::vector<std::string>{"type3", "start-nil"}), fakes.Last()->calls);
  // The second call of the polygon screen keeps the shape.
  EXPECT_TRUE(controller.BeginDrawPoly(1));
  EXPECT_EQ(1u, fakes.made.size());
  EXPECT_EQ(fakes.made.back().get(), controller.GetDrawContext().action.get());
}

// The polygon screen's model keeps a weak link to the drawing's action: alive while the drawing
// holds the action, gone once the next drawing replaced it.
TEST_F(MapControllerStates, ThePolygonModelsLinkLivesAsLongAsTheDrawingsAction) {
  // Made once, before any drawing; it asks the controller at each call, so the same record later
  // finds the new action.
  MapControl::MapControllerDrawingRecord record(controller);
  EXPECT_EQ(nullptr, record.GetSurveyMode()) << "before the first drawing";
  Enter(Mode::Draw);
  const std::weak_ptr<SURVEY::ISurveyAction> link = record.GetSurveyMode();
  ASSERT_FALSE(link.expired());
  EXPECT_EQ(fakes.made.back().get(), link.lock().get());
  // Drops the fake's own strong reference, leaving the controller as the only owner; otherwise the
  // link could not expire at the end.
  fakes.made.clear();
  EXPECT_FALSE(link.expired()) << "the drawing still holds it";
  controller.CancelDrawPoly();
  ASSERT_TRUE(controller.BeginDrawPoly(1));
  EXPECT_TRUE(link.expired());
}

TEST_F(MapControllerStates, ClosingRetypesAndFinishesTheShapeCancellingLeavesIt) {
  struct Row {
    const char* name;
    int closeAs;  // -1: cancel
    std::vector<std::string> after;
  } rows[] = {
      {"polygon", 0, {"type2", "finish"}},
      {"polyline", 1, {"type3", "finish"}},
      {"unknown", 5, {}},
      {"cancel", -1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingServices fakes;
    CMapController under(fakes.services);
    ASSERT_TRUE(under.BeginDrawPoly(1));
    // Removes the calls made by BeginDrawPoly, so the rows list only what closing adds.
    fakes.Last()->calls.clear();
    if (row.closeAs < 0)
      under.CancelDrawPoly();
    else
      under.EndDrawPoly(row.closeAs);
    EXPECT_TRUE(under.IsViewMode());
    // An unknown kind acts like a cancel: the mode ends, but the action is neither retyped nor
    // finished. A polyline is typed again although it already has that type.
    EXPECT_EQ(row.after, fakes.Last()->calls);
    // The action stays until the next drawing replaces it.
    EXPECT_EQ(fakes.made.back().get(), under.GetDrawContext().action.get());
  }
}

TEST_F(MapControllerStates, APointOfTheShapeIsStartedAddedAndStoppedUnderItsOwnId) {
  Enter(Mode::Draw);
  fakes.Last()->calls.clear();
  CoordPoint point;
  point.SetX(10.0).SetY(20.0).SetZ(3.0);
  const GUID id = controller.AddPoint(point);
  EXPECT_NE(GUID{}, id);
  EXPECT_EQ((std::vector<std::string>{"start", "add1", "stop"}), fakes.Last()->calls);
  EXPECT_EQ(1, controller.GetPointCount());
  EXPECT_TRUE(controller.DrawPolyHasFirstPoint());
  // The action now carries the vertex's id, the same one AddPoint returned, rather than the nil id
  // the shape was started with.
  EXPECT_EQ(id, fakes.Last()->GetObjectId());
  CoordPoint second;
  second.SetX(11.0).SetY(21.0).SetZ(4.0);
  EXPECT_NE(id, controller.AddPoint(second));
  EXPECT_EQ(2, controller.GetPointCount());
  EXPECT_TRUE(fakes.messages.empty());
  // The last vertex stored is where a relative point starts from.
  ASSERT_NE(nullptr, controller.GetDrawPolyState().GetLastPoint());
  EXPECT_DOUBLE_EQ(11.0, controller.GetDrawPolyState().GetLastPoint()->coordinate.GetX());
  EXPECT_DOUBLE_EQ(10.0, controller.GetDrawPolyState().GetFirstPoint()->coordinate.GetX());
}

TEST_F(MapControllerStates, ARefusedCoordinateGivesTheNilIdAndAMessageButKeepsTheFirstPoint) {
  fakes.acceptCoordinates = false;
  Enter(Mode::Draw);
  fakes.Last()->calls.clear();
  CoordPoint point;
  point.SetX(1.0).SetY(2.0);
  EXPECT_EQ(GUID{}, controller.AddPoint(point));
  // Not stopped: nothing is stored for a refused coordinate.
  EXPECT_EQ((std::vector<std::string>{"start", "add1"}), fakes.Last()->calls);
  ASSERT_EQ(1u, fakes.messages.size());
  EXPECT_EQ(L"Can't add point to polyline", fakes.messages[0]);
  // The first point is noted before the action accepts it, the last point only after it is stored.
  // So HasFirstPoint means a point was tried; GetPointCount and GetLastPoint tell whether one was
  // stored.
  EXPECT_TRUE(controller.DrawPolyHasFirstPoint());
  ASSERT_NE(nullptr, controller.GetDrawPolyState().GetFirstPoint());
  EXPECT_DOUBLE_EQ(1.0, controller.GetDrawPolyState().GetFirstPoint()->coordinate.GetX());
  EXPECT_EQ(nullptr, controller.GetDrawPolyState().GetLastPoint()) << "nothing was stored";
  EXPECT_EQ(0, controller.GetPointCount());
}

TEST_F(MapControllerStates, AVertexTheActionCouldNotStoreIsNotReportedAsStored) {
  Enter(Mode::Draw);
  // Here the coordinate is accepted and storing fails at the stop; the caller sees the same nil id
  // and single message as for a refusal.
  fakes.Last()->storeOnStop = false;
  EXPECT_EQ(GUID{}, controller.AddPoint(CoordPoint()));
  EXPECT_EQ(1u, fakes.messages.size());
}

TEST_F(MapControllerStates, ReenteringTheDrawModeDropsTheFirstPoint) {
  Enter(Mode::Draw);
  controller.AddPoint(CoordPoint());
  ASSERT_TRUE(controller.DrawPolyHasFirstPoint());
  controller.CancelDrawPoly();
  EXPECT_FALSE(controller.DrawPolyHasFirstPoint());
  Enter(Mode::Draw);
  // The check before re-entry could pass merely because the view mode has no first point; this one
  // shows that the old point was really dropped.
  EXPECT_FALSE(controller.DrawPolyHasFirstPoint());
  EXPECT_EQ(2u, fakes.made.size());
}

TEST_F(MapControllerStates, ARenameReachesTheCaptionAndTheStoredShapeOnlyWhenTheNameChanges) {
  Enter(Mode::Draw);
  fakes.Last()->calls.clear();
  fakes.polyName.SetValue(L"Shape");
  // Told again with the name unchanged (the enabled flag's change is one).
  fakes.polyName.SetEnabled(false);
  EXPECT_TRUE(fakes.Last()->calls.empty());
  fakes.polyName.SetValue(L"Fence 2");
  EXPECT_EQ(std::vector<std::string>{"update"}, fakes.Last()->calls);
  EXPECT_EQ("Drawing polygon/polyline \"Fence 2\"", controller.GetCaption().ToUtf8());
  // The drawing's setting asks the draw state, so the stored shape gets the new name.
  EXPECT_EQ(L"Fence 2", controller.GetDrawContext().action->GetSurveySetting()->GetParcelName());
  controller.EndDrawPoly(0);
  // The context still holds the ended drawing's action, so its setting can be reached, but the
  // name behind it is refused outside the draw mode.
  EXPECT_THROW(controller.GetDrawContext().action->GetSurveySetting()->GetParcelName(), std::runtime_error);
}

// The caption is the translation with the name in its placeholder; a translation whose
// placeholders do not fit the one name is the caption's failure, not a text.
TEST_F(MapControllerStates, TheDrawCaptionFailsOnATranslationThatDoesNotFitTheName) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  // The translation has two placeholders and the caption supplies one name, so %2% stays unfilled.
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Map Screen",
                                                                Entry("Drawing polygon/polyline \\\"%1%\\\"",
                                                                      "Zeichnen %1% von %2%"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  // Entering the mode works with the bad translation; only asking for the caption throws.
  Enter(Mode::Draw);
  EXPECT_THROW(controller.GetCaption(), std::exception);
  // The string provider is shared beyond this test, so the language is set back for the tests that
  // follow.
  GetStringResourceProvider()->SetLanguage(L"");
}

// The refusal's message is shown as it stands, whatever the language file holds for it.
TEST_F(MapControllerStates, TheRefusedCoordinatesMessageIsNotTranslated) {
  using LocalizationTest::Entry;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", "LanguageName: \"Test\"\n" +
                                        LocalizationTest::Group("Map Screen",
                                                                Entry("Can't add point to polyline", "Kein Punkt"))));
  Localization::GetProviderHolder().SetKind(1);
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  fakes.acceptCoordinates = false;
  Enter(Mode::Draw);
  EXPECT_EQ(GUID{}, controller.AddPoint(CoordPoint()));
  GetStringResourceProvider()->SetLanguage(L"");
  ASSERT_EQ(1u, fakes.messages.size());
  // The file above does hold a translation for this very key, so the English text proves that none
  // was looked up.
  EXPECT_EQ(L"Can't add point to polyline", fakes.messages[0]);
}

TEST_F(MapControllerStates, TheViewCaptionKeepsTheLastMapNameRead) {
  EXPECT_EQ("Field 7", controller.GetCaption().ToUtf8());
  // The name read is kept where the screens that open a map keep theirs.
  EXPECT_EQ(L"Field 7", fakes.keptMapName);
  // From here the map name cannot be read and the caption falls back on the kept name, including
  // one that another screen has put there.
  fakes.mapReadable = false;
  EXPECT_EQ("Field 7", controller.GetCaption().ToUtf8());
  fakes.keptMapName = L"Opened elsewhere";
  EXPECT_EQ("Opened elsewhere", controller.GetCaption().ToUtf8());
  RecordingServices unreadable;
  unreadable.mapReadable = false;
  EXPECT_EQ("", CMapController(unreadable.services).GetCaption().ToUtf8());
  // Without a place given, the state keeps the name itself.
  RecordingServices own;
  // With no outside place for the name, the second caption can only come from what this same
  // controller remembered from the first.
  own.services.keptMapName = nullptr;
  CMapController alone(own.services);
  EXPECT_EQ("Field 7", alone.GetCaption().ToUtf8());
  own.mapReadable = false;
  EXPECT_EQ("Field 7", alone.GetCaption().ToUtf8());
}

TEST_F(MapControllerStates, AViewPointIsStoredThroughItsOwnPointAction) {
  CoordPoint point;
  point.SetX(5.0);
  const GUID id = controller.AddPoint(point);
  EXPECT_NE(GUID{}, id);
  // Type 1 here against type 2 for a shape, and the log shows neither a typing call nor a start
  // with the nil id.
  ASSERT_EQ(std::vector<int>{1}, fakes.madeTypes);
  EXPECT_EQ((std::vector<std::string>{"start", "add1", "stop"}), fakes.Last()->calls);
  EXPECT_TRUE(controller.IsViewMode());
  // Not the drawing's action.
  EXPECT_EQ(nullptr, controller.GetDrawContext().action);

  fakes.acceptCoordinates = false;
  EXPECT_EQ(GUID{}, controller.AddPoint(point));
}

TEST_F(MapControllerStates, PickingEndsByTheTapCommandCoGoOnlyWhenTheMapScreenIsLeft) {
  Enter(Mode::Pick);
  // Fetching the command leaves the mode alone; only running it ends the picking.
  const CGUICommandPtr tap = controller.GetObjectTapCommand();
  EXPECT_FALSE(controller.IsViewMode());
  tap->Do();
  EXPECT_TRUE(controller.IsViewMode());

  Enter(Mode::CoGo);
  controller.GetCoGoState().Selection().taskCode = 4;
  // In CoGo the same kind of back command leaves the mode running, so EndCoGo has to be called.
  // The selection, with task code 4, survives that end.
  controller.GetMainCommand()->Do();
  EXPECT_EQ(798, controller.GetModeImage());
  controller.EndCoGo();
  EXPECT_TRUE(controller.IsViewMode());
  EXPECT_EQ(4, controller.GetCoGoState().Selection().taskCode);
}

TEST(MapSelection, ANewRecordIsEmptyAndACopyIsIndependent) {
  MapControl::MapSelection selection;
  EXPECT_TRUE(selection.first.empty() && selection.second.empty() && selection.third.empty());
  EXPECT_EQ(0, selection.taskCode);
  EXPECT_EQ(0.0, selection.values[4]);
  selection.second.push_back({L"A", CoordPoint()});
  selection.values[0] = 12.5;
  // Emptying the copy's list and zeroing its value must leave the source with one point and 12.5.
  MapControl::MapSelection copy = selection;
  copy.second.clear();
  copy.values[0] = 0;
  EXPECT_EQ(1u, selection.second.size());
  EXPECT_EQ(12.5, selection.values[0]);
}

}  // namespace
