// The shapefile pickers: the folders and usable shapefiles of the current folder (141), the lines
// of one line file (140) and the points of one point file (146). What is picked joins the task at
// once; the add screen that follows shows the result.
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/CurveFileCommands.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/HydroGuidanceScreens/HydroListScreen.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/ShapefileEntityNames.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingIds.h"
#include "Screens/HydroGuidanceScreens/TaskEditing/TaskEditingScreens.h"
#include "Utils/Paths/FolderRoots.h"

namespace {

using namespace HydroTaskEditing;
using HydroGuidanceScreens::HydroListScreen;
using HydroGuidanceScreens::ListLife;
namespace hc = HydroGuidanceCommands;

// A file command that takes the list's picked row when it runs (its own row index lives in
// `Field`).
template <class Base, int Base::*Field>
class PickedFileRow : public Base {
 public:
  explicit PickedFileRow(std::shared_ptr<const ListLife> life) : life_(std::move(life)) {}
  void Do() override {
    if (!life_->alive) return;
    this->*Field = life_->picked;
    Base::Do();
  }

 private:
  std::shared_ptr<const ListLife> life_;
};

using FileRowCommand = PickedFileRow<hc::SelectFileToLoadTracksCommand, &hc::SelectFileToLoadTracksCommand::selectedRow>;
using CurveRowCommand =
    PickedFileRow<hc::SelectCurveToLoadFromFileCommand, &hc::SelectCurveToLoadFromFileCommand::selectedRow>;
using PointRowCommand =
    PickedFileRow<hc::SelectPointToLoadFromFileCommand, &hc::SelectPointToLoadFromFileCommand::pointNumber>;

class CKP4HGListFilesToLoadTrack : public HydroListScreen {
 public:
  explicit CKP4HGListFilesToLoadTrack(const ScreenCreateArgs& args)
      : HydroListScreen(args, L"Select File to load curve", L"Listing files...", L"Source", 0),
        command_(new FileRowCommand(Life())) {
    EnsureEnvironment();
    AddRowButton(L"Select", CGUICommandPtr(command_));
    FinishLayout();
  }
  void OnActivate() override {
    HydroListScreen::OnActivate();
    const bool points = CreateCurveKind() == HydroGuidance::kSpecialPointKind;
    ShowStatusTitle(Label(points ? L"Points Files" : L"Curve Files", L"Select File to load curve").Text.ToWide());
  }
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override {
    command_->ListDirectory();
    return TextRows(command_->displayed);
  }

 private:
  FileRowCommand* command_;
};

class CKP4HGListCurvesInFileToLoadTrack : public HydroListScreen {
 public:
  explicit CKP4HGListCurvesInFileToLoadTrack(const ScreenCreateArgs& args)
      : HydroListScreen(args, L"Select curve in file", L"Listing curves...", L"Curve name", 0),
        command_(new CurveRowCommand(Life())) {
    EnsureEnvironment();
    AddRowButton(L"Select", CGUICommandPtr(command_));
    FinishLayout();
  }
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override {
    command_->shapefilePath = hc::ReadSetting(hc::kChosenFile);
    return TextRows(ShapefileEntityNames(Util::ToHostPathUtf8(command_->shapefilePath), ShapeKind::kLines));
  }

 private:
  CurveRowCommand* command_;
};

class CKP4HGListPointsInFileToLoadSpPoint : public HydroListScreen {
 public:
  explicit CKP4HGListPointsInFileToLoadSpPoint(const ScreenCreateArgs& args)
      : HydroListScreen(args, L"Select Point in File", L"Listing points...", L"Point name", 0),
        command_(new PointRowCommand(Life())) {
    EnsureEnvironment();
    AddRowButton(L"Select", CGUICommandPtr(command_));
    FinishLayout();
  }
  std::vector<HydroGuidanceScreens::ListRow> ListRows() override {
    command_->shapefilePath = hc::ReadSetting(hc::kChosenFile);
    return TextRows(ShapefileEntityNames(Util::ToHostPathUtf8(command_->shapefilePath), ShapeKind::kPoints));
  }

 private:
  PointRowCommand* command_;
};

[[maybe_unused]] const bool curveFiles =
    RegisterScreen(kCurveFiles, L"Select File to load curve", &CreateScreen<CKP4HGListFilesToLoadTrack>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool curvesInFile =
    RegisterScreen(kCurvesInFile, L"Select curve in file", &CreateScreen<CKP4HGListCurvesInFileToLoadTrack>,
                   ScreenStyles::kSettings, 0);
[[maybe_unused]] const bool pointsInFile =
    RegisterScreen(kPointsInFile, L"Select Point in File", &CreateScreen<CKP4HGListPointsInFileToLoadSpPoint>,
                   ScreenStyles::kSettings, 0);

}  // namespace
