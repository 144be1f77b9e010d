#pragma once
// The screen models the map, point and add-point commands prepare and read, as the program holds
// them: the name editor's names (the two name models) and the keyboard's arguments, the map model, the edit-point, add-
// point, polygon, action and enter-position models of the program's model storage, and the memory
// storage's point list and current map name. GUI thread.

#include <memory>
#include <string>

#include "Commands/MapCommands/MapCommandPorts.h"

namespace SCREEN_MODEL {
class AddPointModel;
}

namespace AppStartup {

class ProgramMapScreenModels : public Commands::IMapScreenModels {
 public:
  // The edited pair is the program's NameAndAbbreviationModel, the pair before editing its
  // OldNameAndAbbreviationModel: the keyboard's converter writes into the first one's texts.
  void SetEditedNames(const std::wstring& name, const std::wstring& abbreviation) override;
  std::wstring GetEditedName() override;
  std::wstring GetEditedAbbreviation() override;
  void SetOldNames(const std::wstring& name, const std::wstring& abbreviation) override;
  std::wstring GetOldName() override;
  void SetNameKeyboardArgs(const CGUICommandPtr& okCommand) override;

  // The values of an added point are not kept: the map model selects by id only.
  void SetSelectedObject(const GUID& id, const std::array<double, 3>& values) override;
  void ClearSelectedObjectId() override;
  GUID GetSelectedObject() override;
  CoordPoint GetCurrentCoordinate() override;

  GUID GetEditPointId() override;
  // The edit-point model's error when the point cannot be read (it then holds the id, reset).
  void SetEditPointId(const GUID& id) override;
  // The stake objects of the action screen belong to the map that was current before.
  void ClearActionScreenObject() override;

  // Empty, and nothing remembered, without the registry's memory storage.
  std::vector<GUID> GetPointIds() override;
  void SetCurrentMapName(const std::wstring& name) override;

  // The commands' record; its values reach the add-point screen's model when the filling
  // command is done with it, and the screen's Apply hands the edited values back to its apply.
  Commands::AddPointModel* GetAddPointModel() override;
  void AddPointModelFilled() override;
  // Read from the add-relative-point screen's model on each call; the filling command's name and
  // origin reach that model when it is done.
  Commands::RelativePointModel& GetRelativePointModel() override;
  void RelativePointModelFilled() override;
  void SetEnterPosition(const Commands::EnterPositionRecord& position) override;
  void SetEnterPositionApplyHandler(std::function<void(const Commands::EnterPositionRecord&)> handler) override;
  CoordPoint LoadCoordinateFromEnterPositionSettings() override;
  void PrepareAddPolyModel(const std::wstring& figureName,
                           const std::shared_ptr<Commands::IDrawingRecord>& record) override;

 private:
  std::shared_ptr<Commands::AddPointModel> addPoint_ = std::make_shared<Commands::AddPointModel>();
  Commands::RelativePointModel relativePoint_;
};

// What the add-point screen's Apply hands to the commands' storing step: the edited name,
// source, position with the id of its system, and the code block.
void CopyAddPointEdits(const SCREEN_MODEL::AddPointModel& edited, Commands::AddPointModel& record);

}  // namespace AppStartup
