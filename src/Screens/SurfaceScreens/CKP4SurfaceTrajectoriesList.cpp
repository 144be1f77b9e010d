// Screen 400 "Trajectories": the trajectories of the current map, read behind a wait message;
// "Get trajectory" turns the selected one's records into one object of the model.
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "MapAccess/DbSpecs.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/ShapesFilterCriteria.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/SurfaceScreens/KitCommands/PointCommands.h"
#include "Screens/SurfaceScreens/SurfaceListScreen.h"
#include "Screens/SurfaceScreens/SurfaceScreensShared.h"

namespace {

using namespace SurfaceScreens;
using _MapAnticorruptionLayer_::ShapeObject;

const wchar_t* const kContext = L"Trajectories";

// ids_ runs parallel to the rows shown: entry i is the uuid of the trajectory whose name stands in
// row i. The button relies on this, because it gets only a row number from the list.
class CKP4SurfaceTrajectoriesList : public SurfaceListScreen {
 public:
  // The callback captures this while the base is still being constructed, before ids_ exists. It
  // must therefore only be stored and run later, on a press, as the base constructor does.
  explicit CKP4SurfaceTrajectoriesList(const ScreenCreateArgs& args)
      : SurfaceListScreen(args, Text(L"Get trajectory", kContext), kQuarter, [this](int row) {
          // No trajectory chosen: there is no shape to read, so nothing happens.
          if (row < 0) return;
          auto* command = new SurfaceCommands::GetPointsFromTrajectoryCommand(ids_[static_cast<size_t>(row)]);
          command->SetOneObject(true);
          CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
        }) {
    bottomLine = BottomLineButtons::MakeBackApply();
  }

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override {
    const eC_String message = TextWithoutHint(L"Reading database...", kContext).Text;
    ReadBehindWait(std::move(dto), [message] { return message; }, [this] { Fill(); }, false);
  }

 private:
  void Fill() {
    // The old ids go first, so a second fill cannot leave them in front of the new ones and shift
    // every row.
    ids_.clear();
    std::vector<std::wstring> names;
    _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
    criteria.objectType = _DB_Specs_::e_Trajectory;
    criteria.currentMapOnly = true;
    criteria.sortMode = 1;
    boost::shared_ptr<std::vector<ShapeObject>> shapes;
    const auto factory = MapAccess::GetMapCommandFactory();
    // A missing factory, a failed read and a null result all end in an empty list under its
    // heading, with no message from here. The pointer is tested last because the read is what sets
    // it.
    if (factory && MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->ReadShapes(&shapes, criteria, false,
                                                                                         false, false)) &&
        shapes) {
      for (const ShapeObject& shape : *shapes) {
        ids_.push_back(shape.ID.Value);
        names.push_back(shape.Name.Value);
      }
    }
    SetRows(TextRows(TextWithoutHint(L"Trajectory Name", kContext).Text, names));
  }

  std::vector<boost::uuids::uuid> ids_;
};

// The variable exists for its initializer, which registers the screen during static
// initialization.
[[maybe_unused]] const bool registered =
    RegisterScreen(kTrajectoriesScreenId, L"Trajectories", &CreateScreen<CKP4SurfaceTrajectoriesList>,
                   ScreenStyles::kSettings, 0);

}  // namespace
