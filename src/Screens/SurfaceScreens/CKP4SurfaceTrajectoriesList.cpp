// Screen 400 "Trajectories": the trajectories of the current map, read behind a wait message;
// "Get trajectory" turns the selected one's records into one object of the model.
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/DbSpecs.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "Controls/Window/CKP4Window.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/SurfaceScreens/SurfaceListScreen.h"
#include "Screens/SurfaceScreens/SurfaceScreenRegistration.h"
#include "Commands/SurfaceCommands/PointCommands.h"

namespace {

using namespace SurfaceScreens;
using _MapAnticorruptionLayer_::ShapeObject;

const wchar_t* const kContext = L"Trajectories";

class CKP4SurfaceTrajectoriesList : public SurfaceListScreen {
 public:
  explicit CKP4SurfaceTrajectoriesList(const ScreenCreateArgs& args)
      : SurfaceListScreen(args, Text(L"Get trajectory", kContext), kQuarter, [this](int row) {
          auto* command = new SurfaceCommands::GetPointsFromTrajectoryCommand(ids_[static_cast<size_t>(row)]);
          command->SetOneObject(true);
          CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
        }) {
    bottomLine = BottomLineRecords::MakeBackApply();
  }

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    saved_ = dto;
    const eC_String message = TextWithoutHint(L"Reading database...", kContext).Text;
    StartWaitOperation([this] { Fill(); }, [message] { ShowWaitMessage(message); }, 0, {});
  }

  bool DoDraw() override {
    const bool drawn = SurfaceListScreen::DoDraw();
    DrawWaitState();
    return drawn;
  }

 private:
  void Fill() {
    ids_.clear();
    BeginRows(TextWithoutHint(L"Trajectory Name", kContext).Text);
    _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
    criteria.ObjectType = _DB_Specs_::e_Trajectory;
    criteria.CurrentMapOnly = true;
    criteria.Ordering = 1;
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    const auto factory = MapAccess::GetMapCommandFactory();
    if (factory && MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, false,
                                                                                         false, false)) &&
        shapes) {
      for (const ShapeObject& shape : *shapes) {
        ids_.push_back(shape.ID.Value);
        AddRow(eC_String(shape.Name.Value));
      }
    }
    EndRows();
    if (CKP4Window* window = GetMainWindow()) CKP4Window::HideMessageBox(window->GetFirstMessageBox());
    SurfaceListScreen::DoInitialize(saved_);
    saved_.reset();
  }

  CKP4BaseScreenDtoPtr saved_;
  std::vector<boost::uuids::uuid> ids_;
};

[[maybe_unused]] const bool registered =
    RegisterSurfaceScreen<CKP4SurfaceTrajectoriesList>(kTrajectoriesScreenId, L"Trajectories");

}  // namespace
