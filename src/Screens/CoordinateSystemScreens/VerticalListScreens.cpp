/*
 * Fills two icon lists, height systems and geoids, from the shared compound system model and takes
 * the user's choice back into it. Screen and command hold no link to each other: the list writes
 * the value of the chosen row into the model's chosenRow, and the apply command reads it from
 * there when it runs. A row's value is an index into the model's vector, or -1 for the ellipsoidal
 * height, so the display order is free to differ from the model's.
 */
#include "Screens/CoordinateSystemScreens/VerticalListScreens.h"

#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/CoordSystems/CoordSystemSelection.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/CreateScreenOrNull.h"

using namespace CoordSystemScreens;
using CoordSystems::CompoundSystemModel;

namespace {

CompoundSystemModel& Model() { return CoordSystems::GetCoordSystemMemStorage().GetCompoundSystemModel(); }

const bool registered[] = {RegisterScreen(kHeightSystem, L"Height System", &CreateScreenOrNull<CKP4HeightSystemScreen>, 8, 0),
                           RegisterScreen(kGeoid, L"Geoid", &CreateScreenOrNull<CKP4GeoidScreen>, 8, 0)};

const std::wstring kCurrent = L">>>";
const std::wstring kMember = L"***";

std::function<void(int)> IntoChosenRow() {
  return [](int value) { Model().chosenRow = value; };
}

}  // namespace

CKP4HeightSystemScreen::CKP4HeightSystemScreen(const ScreenCreateArgs& args)
    : IconListScreen(args, IntoChosenRow()) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.SetCommand(CGUICommandPtr(new CKP4HeightSystemBackScreen()));
  BuildList();
  // FillTable indexes the model's lists, so they have to be loaded first.
  Model().EnsureLoaded();
  FillTable();
}

void CKP4HeightSystemScreen::FillTable() {
  const CompoundSystemModel& model = Model();
  const int chosen = model.selectedHeightSystem;
  const ImageResource_t normal = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_ORTHOMETRIC;
  const ImageResource_t selected = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_ORTHOMETRIC;
  std::vector<Row> rows;
  // The current choice goes first because the list picks its first row on filling; Apply without a
  // tap then keeps it. With two systems and 1 chosen the row values are 1, -1, 0.
  if (chosen >= 0 && chosen < static_cast<int>(model.heightSystems.size()))
    rows.push_back({normal, selected, chosen, kCurrent + model.heightSystems[static_cast<std::size_t>(chosen)].name});
  const std::wstring ellipsoidal = Localization::TranslateToWString(L"Ellipsoidal height", L"Height System");
  rows.push_back({normal, selected, -1, chosen == -1 ? kCurrent + ellipsoidal : ellipsoidal});
  for (std::size_t i = 0; i < model.heightSystems.size(); ++i)
    if (static_cast<int>(i) != chosen) rows.push_back({normal, selected, static_cast<int>(i), model.heightSystems[i].name});
  SetRows(std::move(rows));
}

CKP4GeoidScreen::CKP4GeoidScreen(const ScreenCreateArgs& args) : IconListScreen(args, IntoChosenRow()) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.SetCommand(CGUICommandPtr(new CKP4GeoidBackScreen()));
  BuildList();
  Model().EnsureLoaded();
  FillTable();
}

void CKP4GeoidScreen::FillTable() {
  const CompoundSystemModel& model = Model();
  const int chosen = model.selectedGeoid;
  const ImageResource_t normal = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_GEOID;
  const ImageResource_t selected = IMG_CONTROLS_COORDINATESYSTEMS_SMALLICONS_SELECTED_GEOID;
  // The membership flags may be fewer than the geoids; a geoid past their end counts as no member.
  const auto member = [&](std::size_t i) { return i < model.membership.size() && model.membership[i]; };
  std::vector<Row> rows;
  if (chosen >= 0 && chosen < static_cast<int>(model.geoids.size())) {
    rows.push_back({normal, selected, chosen, kCurrent + model.geoids[static_cast<std::size_t>(chosen)].name});
    for (std::size_t i = 0; i < model.geoids.size(); ++i)
      if (member(i) && static_cast<int>(i) != chosen)
        rows.push_back({normal, selected, static_cast<int>(i), kMember + model.geoids[i].name});
  }
  // After a choice above, the members already have their rows, and skipping them here avoids a
  // second one.
  for (std::size_t i = 0; i < model.geoids.size(); ++i)
    if (!member(i)) rows.push_back({normal, selected, static_cast<int>(i), model.geoids[i].name});
  SetRows(std::move(rows));
}

void CKP4HeightSystemBackScreen::Do() {
  // The row goes into the model before the screen changes, so the next screen finds the new
  // choice.
  Model().SelectHeightSystem(Model().chosenRow);
  Commands::BackScreenCommand::Do();
}

void CKP4GeoidBackScreen::Do() {
  Model().SelectGeoid(Model().chosenRow);
  Commands::BackScreenCommand::Do();
}

bool VerticalListScreensRegistered() { return registered[0] && registered[1]; }
