// The map commands' screen models over the program's real models: what a command writes through
// the port is what the screen's model shows, and what the screen hands back reaches the command.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Commands/DelegatedCommand.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/MapCommands/PointCommands.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "MapAccess/IdentifierForms.h"
#include "Platform/kp4_wince/ProgramMapController.h"
#include "Platform/kp4_wince/ProgramMapScreenModels.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Holders/NameAndAbbreviationModel.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Map/MapAddPolyModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "ScreenModel/Points/EnterPositionModel.h"
#include "ScreenModel/Points/KP4MapAddPointRelativeModel.h"

namespace {

using SCREEN_MODEL::GetProgramScreenModel;

// Builds distinct ids that repeat from run to run. The bytes of Data1 differ from one another, for
// example 0x01020308 for seed 4, so a conversion that mixes up the byte order changes the id and
// is noticed.
GUID SomeId(unsigned char seed) {
  GUID id{};
  id.Data1 = 0x01020304u + seed;
  id.Data4[7] = seed;
  return id;
}

TEST(ProgramMapScreenModels, NameEditorsKeyboardWritesTheTypedNamesAndRunsTheCommandsOk) {
  AppStartup::ProgramMapScreenModels models;
  models.SetEditedNames(L"Field 3", L"F3");
  // The old names are a copy taken before the keyboard opens; typing later changes the edited pair
  // alone.
  models.SetOldNames(models.GetEditedName(), models.GetEditedAbbreviation());
  bool ran = false;
  // The command holds a reference to ran, so the flag has to outlive every use of the keyboard's
  // OK command in this test.
  models.SetNameKeyboardArgs(CGUICommandPtr(new Commands::DelegatedCommand([&ran] { ran = true; })));

  KeyboardEditorState& keyboard = GetKeyboardEditorState();
  ASSERT_NE(nullptr, keyboard.converter);
  EXPECT_EQ(L"Keyboard", keyboard.caption);
  // Both names travel through the keyboard as one text with "$" between them: "Field 3" and "F3"
  // become "Field 3$F3", and "North$NTH" is split back into the two edited names. The names are
  // written by SetValueText itself, before OK is pressed.
  EXPECT_EQ(L"Field 3$F3", keyboard.GetValueText());
  keyboard.SetValueText(L"North$NTH");
  EXPECT_EQ(L"North", models.GetEditedName());
  EXPECT_EQ(L"NTH", models.GetEditedAbbreviation());
  EXPECT_EQ(L"Field 3", models.GetOldName()) << "the name before editing stays";
  // The pairs are the program's two name models: a holder of their texts sees the typed names.
  EXPECT_EQ(L"North", *GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>()->GetName());
  EXPECT_EQ(L"NTH", *GetProgramScreenModel<SCREEN_MODEL::NameAndAbbreviationModel>()->GetAbbreviation());
  EXPECT_EQ(L"Field 3", *GetProgramScreenModel<SCREEN_MODEL::OldNameAndAbbreviationModel>()->GetName());
  EXPECT_EQ(L"F3", *GetProgramScreenModel<SCREEN_MODEL::OldNameAndAbbreviationModel>()->GetAbbreviation());
  ASSERT_TRUE(keyboard.okCommand);
  // OK only runs the command handed over above; the typed names were already in place.
  keyboard.okCommand->Do();
  EXPECT_TRUE(ran);
}

TEST(ProgramMapScreenModels, SelectionAndActionObjectsLiveInTheProgramsModels) {
  AppStartup::ProgramMapScreenModels models;
  // Fetched once and read after each call below, which shows that the port writes into this very
  // model and keeps no copy of its own.
  SCREEN_MODEL::MapModel* map = GetProgramScreenModel<SCREEN_MODEL::MapModel>();
  models.SetSelectedObject(SomeId(1), {{1.0, 2.0, 3.0}});
  EXPECT_EQ(SomeId(1), map->selectedObjectId);
  EXPECT_EQ(SomeId(1), models.GetSelectedObject());
  EXPECT_EQ(2.0, map->selectedObjectValues[1]) << "the values the controller gave with the object";
  models.ClearSelectedObjectId();
  EXPECT_EQ(GUID{}, map->selectedObjectId);
  EXPECT_EQ(3.0, map->selectedObjectValues[2]) << "a map change clears the id alone";

  map->currentCoordinate.SetX(10.0).SetY(20.0).SetZ(30.0);
  const CoordPoint current = models.GetCurrentCoordinate();
  EXPECT_EQ(20.0, current.GetY());

  SCREEN_MODEL::CActionScreenModel* action = GetProgramScreenModel<SCREEN_MODEL::CActionScreenModel>();
  // Both ids are filled first, since clearing ids that were already nil would prove nothing.
  action->firstStakeObjectId = SomeId(2);
  action->secondStakeObjectId = SomeId(3);
  models.ClearActionScreenObject();
  EXPECT_EQ(GUID{}, action->firstStakeObjectId);
  EXPECT_EQ(GUID{}, action->secondStakeObjectId);

  // No registry, no memory storage: nothing to step through, and no failure.
  EXPECT_TRUE(models.GetPointIds().empty());
  // Must be harmless without a storage to receive the name; there is no result to check.
  models.SetCurrentMapName(L"Field 3");
}

TEST(ProgramMapScreenModels, EnterPositionTakesTheCommandsPositionAndHandsTheTypedOneBack) {
  AppStartup::ProgramMapScreenModels models;
  SCREEN_MODEL::EnterPositionModel* screen = GetProgramScreenModel<SCREEN_MODEL::EnterPositionModel>();
  Commands::EnterPositionRecord given;
  // The three coordinates fill the screen's fields in order, so 8.25 is expected in second.
  given.coordinates = {{47.5, 8.25, 410.0}};
  given.coordinateSystemId = SomeId(4);
  models.SetEnterPosition(given);
  EXPECT_EQ(8.25, screen->second.GetValue());
  // The screen keeps the id in another form than the command, so the comparison needs the same
  // conversion.
  EXPECT_EQ(_MapAnticorruptionLayer_::ToUuid(SomeId(4)), screen->GetCoordinateSystemId());

  Commands::EnterPositionRecord handed;
  int calls = 0;
  models.SetEnterPositionApplyHandler([&](const Commands::EnterPositionRecord& typed) {
    handed = typed;
    ++calls;
  });
  // Only the first field is edited. The record handed back must combine the typed 46.0 with the
  // 410.0 given earlier, so untouched fields are carried along.
  screen->first.SetValue(46.0);
  ASSERT_TRUE(screen->Apply());
  EXPECT_EQ(1, calls);
  EXPECT_EQ(46.0, handed.coordinates[0]);
  EXPECT_EQ(410.0, handed.coordinates[2]);
  EXPECT_EQ(SomeId(4), handed.coordinateSystemId) << "the id keeps its form both ways";

  // The handler refers to handed and calls, which end with this test; removing it keeps the
  // screen's model from calling into them later.
  models.SetEnterPositionApplyHandler(nullptr);
  EXPECT_FALSE(screen->HasApplyHandler());
}

TEST(ProgramMapScreenModels, AddPointPolygonAndRelativePointCommandsShareTheScreensModels) {
  // The module must stay alive to the end of the test: the controller port used below is withdrawn
  // when it is destroyed.
  KP4AppRegistry::ModulePtr module = AppStartup::CreateProgramMapController();
  Commands::IMapController* controller = Commands::GetMapCommandEnvironment().controller;
  ASSERT_NE(nullptr, controller);
  // The current coordinate is the position the add-point screen starts with; the 6.0 checked below
  // is this Y.
  GetProgramScreenModel<SCREEN_MODEL::MapModel>()->currentCoordinate.SetX(5.0).SetY(6.0).SetZ(7.0);
  // The drawing record proposes the next point name, so it is given a name to go on from before
  // the model is prepared.
  controller->GetDrawingRecord()->SetPointName(L"Pole");

  Commands::PrepareAddPointModel();
  SCREEN_MODEL::AddPointModel* screen = GetProgramScreenModel<SCREEN_MODEL::AddPointModel>();
  // Asking for the proposal again must give the name already on the screen: proposing a name does
  // not use it up.
  EXPECT_EQ(controller->GetDrawingRecord()->ProposeNextPointName(), screen->Name.GetValue());
  // Without this, two empty names would satisfy the comparison above.
  EXPECT_FALSE(screen->Name.GetValue().empty());
  EXPECT_EQ(L"FromCurMap", screen->PositionSource.GetValue());
  EXPECT_EQ(6.0, screen->GetPosition().GetY());
  EXPECT_TRUE(screen->HasApplyAction()) << "the screen's Apply stores through the command";

  // A position in WGS-84 (a surveyed point copied from the list) reaches the storing step with
  // its system's id, which decides whether it is projected into the map's system.
  SCREEN_MODEL::PositionWithSystem surveyed;
  surveyed.first = 47.25;
  surveyed.second = 19.5;
  surveyed.third = 120.0;
  // The screen's position carries the id in storage order, while the command compares it in the
  // plain form. CopyAddPointEdits has to turn it back, which the check on
  // handed.coordinateSystemId confirms.
  surveyed.system = SCREEN_MODEL::Ids::ToStorageOrder(SCREEN_MODEL::Ids::kWgs84Geodetic);
  screen->SetPositionFromSystem(surveyed);
  screen->Comment.SetValue(L"by the gate");
  Commands::AddPointModel handed;
  AppStartup::CopyAddPointEdits(*screen, handed);
  EXPECT_EQ(SCREEN_MODEL::Ids::kWgs84Geodetic, handed.coordinateSystemId);
  EXPECT_EQ(19.5, handed.coordinate.GetY());
  EXPECT_EQ(screen->Name.GetValue(), handed.pointName);
  EXPECT_EQ(L"by the gate", handed.comment) << "the comment typed on the screen is stored with the point";

  // Drawing has to be under way before the polygon model is prepared, since the figure's name and
  // record come from the controller.
  ASSERT_TRUE(controller->StartDraw(1));
  Commands::GetMapCommandEnvironment().models->PrepareAddPolyModel(controller->GetDrawingFigureName(),
                                                                    controller->GetDrawingRecord());
  EXPECT_EQ(controller->GetDrawingFigureName(), GetProgramScreenModel<SCREEN_MODEL::MapAddPolyModel>()->shapeName.GetValue());

  // The relative point: the command's proposal reaches the screen, the screen's edits the command.
  SCREEN_MODEL::KP4MapAddPointRelativeModel* relative =
      GetProgramScreenModel<SCREEN_MODEL::KP4MapAddPointRelativeModel>();
  // The three flags start at the opposite of what is expected, so the checks after Execute pass
  // only if the command sets each one.
  relative->UseLastAddedPoint = false;
  relative->ChosenFromList = true;
  relative->Reinitialise = false;
  Commands::SwitchToAddRelativePointScreen().Execute();
  EXPECT_EQ(controller->GetDrawingRecord()->ProposeNextPointName(), relative->Name.GetValue());
  EXPECT_TRUE(relative->UseLastAddedPoint);
  EXPECT_FALSE(relative->ChosenFromList) << "the origin is the figure's last point, not a chosen object";
  EXPECT_TRUE(relative->Reinitialise) << "the screen starts afresh";
  relative->Name.SetValue(L"Kerb 2");
  relative->Comment.SetValue(L"north side");
  // Read after the edits on the screen: this call is what has to bring the typed name and comment
  // over to the command's model.
  const Commands::RelativePointModel& read = Commands::GetMapCommandEnvironment().models->GetRelativePointModel();
  EXPECT_EQ(L"Kerb 2", read.pointName);
  EXPECT_EQ(L"north side", read.comment);
  // Ends the drawing begun above while the module still exists.
  controller->CancelDraw();
}

}  // namespace
